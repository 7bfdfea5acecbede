#pragma once

#include "shell/globals.h"

namespace game {

constexpr double menuMusicVolume = 0.05;
constexpr double playMusicVolume = 0.02;

/// Whether the game could have stored this value under this key: the switches and flags are 0 or 1, and the
/// shop's progress keys "Unlock_2" to "Unlock_50" hold 1000 and their number. A stored file may hold only
/// these.
bool isKeptSetting(const std::string& key, int value);

inline void remember(const std::string& key, bool value) {
    settings().set(key, value);
    settings().flush();
}

inline void applyMusicSwitch(double volumeWhenOn) {
    audio().setMusicVolume(settings().get("MusicOn") ? volumeWhenOn : 0);
}
inline void applySoundSwitch() { audio().setEffectsVolume(settings().get("SoundOn") ? 1 : 0.001); }

}  // namespace game
