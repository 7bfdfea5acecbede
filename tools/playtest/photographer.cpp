/*
 * Collects the frames that the walker's watcher sees during a stage and, when the stage changes or
 * finish is called, saves one picked from them. The frames are kept as draw lists, and only the
 * chosen ones are made into pictures.
 */
#include "tools/playtest/photographer.h"

namespace playtest {
namespace {

constexpr double lookInterval = 0.1;
constexpr size_t looksBeforeTheEnd = 12;  // the stars are out, and the next scene has not begun

}  // namespace

Photographer::Photographer(Session& session, Walker& walker, std::filesystem::path folder, double every)
    : session_(session), walker_(walker), folder_(std::move(folder)), every_(every), stage_(walker.stage()) {
    walker.watcher = [this] { watch(); };
}

void Photographer::watch() {
    if (walker_.stage() != stage_) finish();
    if (session_.time() < nextLook_) return;
    nextLook_ = session_.time() + (every_ > 0 ? every_ : lookInterval);
    // With a fixed interval each frame is saved at once and none collected, so finish has nothing
    // to save.
    if (every_ > 0) return save("step" + std::to_string(stage_.second), director().frame());

    const View view;
    if (view.toolInHand() || (view.activity() && view.carried().busy() && view.sees(view.carried()))) {
        working_.push_back(looks_.size());
    }
    looks_.push_back(director().frame());
}

void Photographer::finish() {
    const bool sceneOver = walker_.stage().first != stage_.first;
    const bool finale = sceneOver && looks_.size() > looksBeforeTheEnd;
    // A scene may end within its last step.
    if (!working_.empty() || (!finale && !looks_.empty())) {
        // Of 21 looks with a tool at work it takes the 13th of those; with no such look among 30,
        // look 20 counted from 0.
        save("step" + std::to_string(stage_.second),
             looks_[working_.empty() ? looks_.size() * 2 / 3 : working_[working_.size() * 4 / 7]]);
    }
    if (finale) save("finale", looks_[looks_.size() - looksBeforeTheEnd]);
    looks_.clear();
    working_.clear();
    stage_ = walker_.stage();
}

void Photographer::save(const std::string& label, const DrawList& quads) {
    // Pads to three digits: the seventh picture gives 1007 and so 007.
    const std::string number = std::to_string(1000 + ++saved_).substr(1);
    session_.shot(folder_ / (number + "_" + stage_.first + "_" + label + ".png"), quads);
}

}  // namespace playtest
