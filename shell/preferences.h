#pragma once

#include "shell/globals.h"

namespace game {

constexpr double menuMusicVolume = 0.05;
constexpr double playMusicVolume = 0.02;

inline void remember(const std::string& key, bool value) {
    settings().set(key, value);
    settings().flush();
}

inline void applyMusicSwitch(double volumeWhenOn) {
    audio().setMusicVolume(settings().get("MusicOn") ? volumeWhenOn : 0);
}
inline void applySoundSwitch() { audio().setEffectsVolume(settings().get("SoundOn") ? 1 : 0.001); }

}  // namespace game
