/*
 * Runs the game on a clock of its own and records what it does. Time moves only in frame, which
 * works out the frame's length, advances the director and then traces the step; input goes to the
 * director between frames, and pictures are drawn only for a shot. The engine is given the session
 * itself as its audio, Java and system, so the game's calls come back here, to be kept in lists,
 * mostly traced as JSON lines and, for sound, passed on to a speaker if there is one.
 */
#include "tools/playtest/session.h"

#include <SDL_image.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <ostream>

#include "app/app.h"
#include "shop/shop.h"
#include "tools/playtest/view.h"

namespace playtest {
namespace {

using Json = nlohmann::ordered_json;

void write(std::ostream* trace, int frame, const char* event, const Json& fields) {
    if (!trace) return;
    Json line{{"frame", frame}, {"event", event}};
    // A field called "frame" or "event" would overwrite the one set above. The dump replaces
    // invalid UTF-8, where the default would throw.
    line.update(fields);
    *trace << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

Json toJson(const JavaValue& value) {
    return std::visit(
        []<class T>(const T& held) -> Json {
            if constexpr (std::same_as<T, std::monostate>) {
                return nullptr;
            } else {
                return held;
            }
        },
        value);
}

// Goes depth first, parents before children. Only sprites are listed, but depth counts every node:
// a sprite in a plain node under the layer has depth 2. The x and y are relative to the parent,
// the box is on the stage.
void describe(const Node& node, int depth, Json& list) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        const Rect box = node.toStage().hull(node.bounds());
        list.push_back({{"picture", sprite->pictureName()},
                        {"x", node.position().x},
                        {"y", node.position().y},
                        {"depth", depth},
                        {"visible", node.showing()},
                        {"opacity", node.opacity()},
                        {"box", {box.x, box.y, box.width, box.height}}});
    }
    for (const auto& child : node.children()) describe(*child, depth + 1, list);
}

}  // namespace

/// Opens no view and decodes no picture until something is to be drawn; but a missing file is missed at once.
class Session::LateRenderer : public platform::SdlRenderer {
public:
    LateRenderer(const platform::AssetFolder& files, Size size, size_t pictureBudget)
        : SdlRenderer(files, {.size = size, .offscreen = true, .pictureBudget = pictureBudget}),
          folder_(files.path()),
          size_(size) {}

    // Only remembers the attributes, for reallyOpen.
    void openView(const std::string&, const ContextAttributes& attributes) override {
        attributes_ = attributes;
    }
    // Answers from the stored size, so the game can lay itself out before a view exists.
    Size viewSize() const override { return size_; }
    void preload(const PictureRef& picture) override {
        if (!exists(folder_ / picture->name)) throw AssetError(picture->name, "is missing");
        if (hasView()) SdlRenderer::preload(picture);
    }
    void reallyOpen() {
        // Names the base class because the override above would open nothing.
        if (!hasView()) SdlRenderer::openView("playtest", attributes_);
    }

private:
    std::filesystem::path folder_;
    Size size_;
    // Used if a view is needed before the game has called openView.
    ContextAttributes attributes_{8, 8, 8, 8, 24, 8, 0};
};

// Members are built in the order the class declares them, so the files, settings and renderer must
// stay declared ahead of the engine that is handed them.
Session::Session(const Options& options)
    : options_(options),
      renderer_(std::make_unique<LateRenderer>(files_, options.window, options.pictureBudget)),
      engine_({files_, *renderer_, *this, settings_, *this, *this}, options.seed),
      frameTimes_(options.seed) {
    // Without this entry, call finds no answer and returns nothing.
    if (options.online) javaAnswers["isConnectedToInternet"] = true;
    engine_.sceneCreated = [this](const std::string& className) {
        // The scene that this one replaces may have changed its step in the same moment.
        traceStepChange();
        // Must follow traceStepChange, which does nothing once this is null. Clearing it also
        // makes the new scene's first frame trace its step, even if the step number is the same or
        // the scene lies at the old one's address.
        tracedScene_ = nullptr;
        write(options_.trace, frames_, "scene", {{"class", className}});
    };
    // As in a new process.
    game::First_Time_Enter = game::PopupOpen = false;
    // These are globals, so an earlier session in this process may have left other values in them.
    game::BANNER_CALL = true;
    game::Second_CNT = 0;
    game::TEMP_LEVEL_INDEX = 1;
}

// Defined here because destroying the renderer needs LateRenderer's full definition.
Session::~Session() = default;

void Session::launch() { start(game::Loading_Screen::createScene); }

void Session::open(const std::string& className) {
    const auto scene = std::ranges::find(game::allScenes(), className, &game::SceneEntry::className);
    if (scene == game::allScenes().end()) throw std::runtime_error("there is no scene " + className);
    // An unknown class has thrown by now, so the globals change only for a scene that exists.
    game::Selected_Level = scene->level == game::inTheShop ? options_.product : scene->level;
    game::First_Time_Enter = className != "Loading_Screen";
    start(scene->make);
}

void Session::start(SceneMaker opening) {
    game::tumbleroot_app_init(std::move(opening)).didFinishLaunching();
    director().settle();
}

std::string Session::sceneName() const {
    return director().runningScene() ? director().runningScene()->name() : "";
}

void Session::frame() {
    ++frames_;
    // At a fixed rate the end comes from the frame count, not from adding up rounded lengths, so
    // rounding errors do not pile up: at 60 a second, frame 60 ends at one second. Uneven lengths
    // are in microseconds and come from the seeded generator, so they repeat too.
    const Micros end = options_.fps == 0 ? time_ + frameTimes_.between(2'000, 50'000)
                                         : micros(double(frames_) / options_.fps);
    const Micros length = end - time_;
    time_ = end;
    // The wall clock is only measured here; it never feeds back into the game's time.
    const auto start = std::chrono::steady_clock::now();
    director().advance(length);
    lastFrameCost_ = std::chrono::steady_clock::now() - start;
    traceStep();
}

void Session::wait(double seconds) {
    // Half a frame's allowance rounds to the nearest frame. From time 0 at 60 a second, 0.02 s
    // runs one frame and 0.03 s two, while 0.008 s runs none. Uneven frames have no allowance and
    // go on until the end is reached or passed.
    const Micros halfAFrame = options_.fps == 0 ? 0 : micros(0.5 / options_.fps);
    for (const Micros end = time_ + micros(seconds); time_ + halfAFrame < end;) frame();
}

void Session::traceStep() {
    const game::ActivityScene* scene = View().activity();
    if (!scene || (tracedScene_ == director().runningScene() && tracedStep_ == scene->stepNumber())) return;
    tracedScene_ = director().runningScene();
    tracedStep_ = scene->stepNumber();
    write(options_.trace, frames_, "step", {{"value", *tracedStep_}});
}

void Session::traceStepChange() {
    if (tracedScene_ && tracedScene_ == director().runningScene()) traceStep();
}

// Writes the input in the syntax that runScript reads, so traced lines can be played back. Json
// prints a double with enough digits to read back the same value, where std::to_string would stop
// at six decimals.
void Session::traceInput(const std::string& verb, int finger, std::optional<Vec2> point) {
    if (!options_.trace) return;
    std::string line = verb + " " + std::to_string(finger);
    if (point) line += " " + Json(point->x).dump() + " " + Json(point->y).dump();
    write(options_.trace, frames_, "input", {{"line", line}});
}

void Session::down(int finger, Vec2 point) {
    // Traced before the director hears of it, so the input stands ahead of whatever it causes.
    traceInput("down", finger, point);
    director().touchDown(finger, fingers_[finger] = point);
    traceStepChange();
}

void Session::move(int finger, Vec2 point) {
    traceInput("move", finger, point);
    // A move of a finger that is not down is traced but goes no further.
    if (fingers_.contains(finger)) director().touchMove(finger, fingers_[finger] = point);
    traceStepChange();
}

void Session::up(int finger) {
    traceInput("up", finger);
    // The finger leaves the map before the game hears of it, and is lifted at its last known
    // point.
    if (const auto lifted = fingers_.extract(finger)) director().touchUp(finger, lifted.mapped());
    traceStepChange();
}

void Session::cancel(int finger) {
    traceInput("cancel", finger);
    fingers_.erase(finger);
    director().touchCancel(finger);
    traceStepChange();
}

void Session::back() {
    write(options_.trace, frames_, "input", {{"line", "back"}});
    director().keyDown(backKey);
    traceStepChange();
}

void Session::tap(Vec2 point) {
    // Has a number of its own so that a tap can happen while other fingers are held. Both halves
    // fall between the same two frames.
    constexpr int spareFinger = 9;
    down(spareFinger, point);
    up(spareFinger);
}

platform::SdlRenderer& Session::renderer() {
    renderer_->reallyOpen();
    return *renderer_;
}

void Session::shot(const std::filesystem::path& file, const DrawList& quads) {
    // Draws first, since readBack fetches what has been drawn.
    renderer().draw(quads);
    if (file.has_parent_path()) create_directories(file.parent_path());
    if (IMG_SavePNG(renderer().readBack().get(), file.c_str()) != 0)
        throw std::runtime_error("cannot write " + file.string());
}

void Session::dump() {
    Json nodes = Json::array();
    // With no running scene the dump is still written, with an empty list.
    if (const Scene* scene = director().runningScene()) describe(scene->layer(), 0, nodes);
    write(options_.trace, frames_, "dump", {{"nodes", nodes}});
}

void Session::requireSound(const std::string& file) {
    // Reads a file only at its first request and drops the contents.
    if (soundsFound_.insert(file).second) files_.read(file);
}

void Session::loopMusic(const std::string& file) {
    requireSound(file);
    if (options_.speaker) options_.speaker->loopMusic(file);
}

EffectId Session::playEffect(const std::string& file, bool loop) {
    requireSound(file);
    sounds.push_back({file, loop});
    // The size after the push, so the first effect is 1 and 0 is never given out. Removing entries
    // from sounds would break the ids.
    const auto id = EffectId(sounds.size());
    write(options_.trace, frames_, "sound", {{"file", file}, {"loop", loop}, {"id", id}});
    // Grows in step with sounds, because the speaker cannot change during a session; stopEffect
    // relies on the two sharing an index.
    if (options_.speaker) speakerIds_.push_back(options_.speaker->playEffect(file, loop));
    return id;
}

void Session::stopEffect(EffectId id) {
    write(options_.trace, frames_, "stop", {{"id", id}});
    // Id 0 is traced but stops nothing; an id that was never given out makes at() throw.
    if (id == 0) return;
    sounds.at(id - 1).stopped = true;
    if (options_.speaker) options_.speaker->stopEffect(speakerIds_.at(id - 1));
}

void Session::stopAllEffects() {
    write(options_.trace, frames_, "stop all", Json::object());
    // Entries are marked, not removed, so ids stay valid and timesPlayed still counts them.
    for (Sound& sound : sounds) sound.stopped = true;
    if (options_.speaker) options_.speaker->stopAllEffects();
}

void Session::setMusicVolume(double volume) {
    write(options_.trace, frames_, "volume", {{"music", volume}});
    musicVolume = volume;
    if (options_.speaker) options_.speaker->setMusicVolume(volume);
}

void Session::setEffectsVolume(double volume) {
    write(options_.trace, frames_, "volume", {{"effects", volume}});
    effectsVolume = volume;
    if (options_.speaker) options_.speaker->setEffectsVolume(volume);
}

int Session::timesPlayed(const std::string& file) const {
    return std::ranges::count(sounds, file, &Sound::file);
}

std::optional<JavaValue> Session::call(const JavaMethod& method, const std::vector<JavaValue>& arguments) {
    Json list = Json::array();
    for (const JavaValue& argument : arguments) list.push_back(toJson(argument));
    write(options_.trace, frames_, "java", {{"method", method.name}, {"args", list}});
    javaCalls.push_back({method.name, arguments});
    // Looked up at each call, so a test can change the answers during a run. The call is recorded
    // whether or not there is an answer.
    if (!javaAnswers.contains(method.name)) return std::nullopt;
    return javaAnswers.at(method.name);
}

}  // namespace playtest
