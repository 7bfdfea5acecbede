/*
 * Keeps the id of each kind of sound apart, so that the end of a drag can stop them all.
 */
#include "levels/common/tool_sounds.h"

#include <utility>

namespace game {

void ToolSounds::play(const std::string& file) { Rub_Sound_Id = playSound(file); }

void ToolSounds::rub(const std::string& file, double pause) {
    // The delay run on Sound_Gate below is the pause itself: while it lasts, a new rub is dropped
    // and the old one sounds on.
    if (Sound_Gate->busy()) return;
    if (rubId_) stopSound(rubId_);
    rubId_ = playSound(file);
    Sound_Gate->run(delay(pause));
}

void ToolSounds::stop() {
    Sound_Gate->stopActions();
    for (EffectId* kept : {&Rub_Sound_Id, &rubId_}) {
        if (*kept) stopSound(std::exchange(*kept, 0));
    }
    loop_.stop();
}

}  // namespace game
