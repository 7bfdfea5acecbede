/*
 * Checks which pairs of key and value isKeptSetting accepts.
 */
#include "shell/preferences.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(Preferences, OnlyWhatTheGameWritesIsKept) {
    // An unlock key needs a plain number from 2 to 50 and the value 1000 plus that number:
    // "Unlock_7" with 1007 would fit, but 1008, "07" and "7x" do not.
    const struct {
        const char* key;
        int value;
        bool kept;
    } cases[]{
        {"SoundOn", 1, true},      {"MusicOn", 0, true},       {"First_Time", 1, true},
        {"Replace_Time", 1, true}, {"SoundOn", 2, false},      {"MusicOn", -1, false},
        {"Unlock_2", 1002, true},  {"Unlock_50", 1050, true},  {"Unlock_51", 1051, false},
        {"Unlock_1", 1001, false}, {"Unlock_7", 1008, false},  {"Unlock_07", 1007, false},
        {"Unlock_", 1000, false},  {"Unlock_7x", 1007, false}, {"Colour", 0, false},
        {"soundon", 1, false},
    };
    for (const auto& [key, value, kept] : cases)
        EXPECT_EQ(isKeptSetting(key, value), kept) << key << " " << value;
}

}  // namespace
}  // namespace game
