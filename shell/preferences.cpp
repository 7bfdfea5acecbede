/*
 * Checks a key and its value against the fixed set that may be stored, and refuses everything
 * else.
 */
#include "shell/preferences.h"

#include <charconv>

namespace game {

bool isKeptSetting(const std::string& key, int value) {
    for (const char* flag : {"First_Time", "SoundOn", "MusicOn", "Replace_Time"}) {
        if (key == flag) return value == 0 || value == 1;
    }
    const std::string_view unlock = "Unlock_";
    if (!key.starts_with(unlock)) return false;
    int number = 0;
    const char* end = key.data() + key.size();
    const auto [stop, error] = std::from_chars(key.data() + unlock.size(), end, number);
    // The rest of the key must be digits throughout with no leading zero: "Unlock_7" with 1007
    // passes, "Unlock_07" does not.
    const bool plainNumber = error == std::errc() && stop == end && key[unlock.size()] != '0';
    return plainNumber && 2 <= number && number <= 50 && value == 1000 + number;
}

}  // namespace game
