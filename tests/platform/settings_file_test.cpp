#include "platform/desktop/settings_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <future>
#include <nlohmann/json.hpp>

#include "tests/support/scratch_folder.h"

namespace platform {
namespace {

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

// As the game's own rule, but shorter: small numbers under the names that it knows.
bool keptHere(const std::string& key, int value) {
    return (key == "SoundOn" || key == "MusicOn" || key == "First_Time") && 0 <= value && value <= 1;
}

SettingsFile settingsIn(const std::filesystem::path& file) { return SettingsFile(file, keptHere); }

TEST(SettingsFile, AFlushReplacesTheFileWithoutWritingIntoIt) {
    const ScratchFolder folder;
    SettingsFile settings = settingsIn(folder.path / "new/settings.json");
    settings.set("MusicOn", 1);
    settings.flush();
    create_hard_link(folder.path / "new/settings.json", folder.path / "old.json");
    settings.set("MusicOn", 0);
    settings.flush();
    EXPECT_EQ(settingsIn(folder.path / "old.json").get("MusicOn"), 1);
    EXPECT_EQ(settingsIn(folder.path / "new/settings.json").get("MusicOn"), 0);
}

TEST(SettingsFile, ADamagedFileReadsAsUnset) {
    const ScratchFolder folder;
    for (const char* text : {"", "{\"MusicOn\": 1", "[1]", "{\"MusicOn\": \"yes\"}", "\xff\xfe"}) {
        EXPECT_EQ(settingsIn(folder.write("settings.json", text)).get("MusicOn"), 0) << text;
    }
}

// One bad key must not bring back the music that a parent switched off.
TEST(SettingsFile, EachKeyIsReadOnItsOwn) {
    const ScratchFolder folder;
    const std::string musicOffSoundOn = R"("MusicOn": 0, "SoundOn": 1, "First_Time": 1)";
    const struct {
        std::string text;
        std::map<std::string, int> read;
    } cases[]{
        {"{" + musicOffSoundOn + "}", {{"MusicOn", 0}, {"SoundOn", 1}, {"First_Time", 1}}},
        {R"({"Colour": "blue", )" + musicOffSoundOn + "}",
         {{"MusicOn", 0}, {"SoundOn", 1}, {"First_Time", 1}}},
        {R"({"MusicOn": 0, "SoundOn": "yes", "First_Time": 1})", {{"MusicOn", 0}, {"First_Time", 1}}},
        {R"({"MusicOn": 0, "SoundOn": 1e30, "First_Time": 1})", {{"MusicOn", 0}, {"First_Time", 1}}},
        {R"({"MusicOn": 0, "SoundOn": 1.0, "First_Time": 1})", {{"MusicOn", 0}, {"First_Time", 1}}},
        {R"({"MusicOn": 0, "SoundOn": true, "First_Time": 1})", {{"MusicOn", 0}, {"First_Time", 1}}},
        {R"({"MusicOn": 0, "SoundOn": 4294967297, "First_Time": 1})", {{"MusicOn", 0}, {"First_Time", 1}}},
        {R"({"MusicOn": 0, "SoundOn": 18446744073709551615, "First_Time": 1})",
         {{"MusicOn", 0}, {"First_Time", 1}}},
        {R"({"MusicOn": 0, "SoundOn": -2147483648, "First_Time": 1})", {{"MusicOn", 0}, {"First_Time", 1}}},
        {R"({"MusicOn": 0, "SoundOn": 2, "First_Time": 1})", {{"MusicOn", 0}, {"First_Time", 1}}},
        {R"({"MusicOn": 0, "SoundOn": null, "First_Time": 1})", {{"MusicOn", 0}, {"First_Time", 1}}},
        {R"({"MusicOn": 0, "SoundOn": [1], "First_Time": 1})", {{"MusicOn", 0}, {"First_Time", 1}}},
        {R"({"MusicOn": 0, "First_Time": 1})", {{"MusicOn", 0}, {"First_Time", 1}}},
    };
    for (const auto& [text, read] : cases) {
        const SettingsFile settings = settingsIn(folder.write("settings.json", text));
        for (const char* key : {"MusicOn", "SoundOn", "First_Time", "Colour"}) {
            EXPECT_EQ(settings.get(key), read.contains(key) ? read.at(key) : 0) << key << " in " << text;
        }
    }
}

TEST(SettingsFile, WhatWasNotKeptIsNotWrittenBack) {
    const ScratchFolder folder;
    const auto file = folder.write("settings.json", R"({"MusicOn": 0, "Colour": "blue", "Extra": 7})");
    {
        SettingsFile settings = settingsIn(file);
        settings.set("SoundOn", 1);
    }
    EXPECT_EQ(nlohmann::json::parse(folder.read("settings.json")),
              nlohmann::json::parse(R"({"MusicOn": 0, "SoundOn": 1})"));
}

// Each of these would be read in full, or not at all: a pipe waits for a writer that never comes.
TEST(SettingsFile, AFileThatCannotBeSettingsIsPassedOverWithALine) {
    const ScratchFolder folder;
    const auto large =
        folder.write("large/settings.json",
                     R"({"MusicOn": 1, "Extra": ")" + std::string(SettingsFile::largest, 'x') + "\"}");
    create_directories(folder.path / "pipe");
    const auto pipe = folder.path / "pipe/settings.json";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    create_directories(folder.path / "folder/settings.json");
    const auto device = folder.path / "device/settings.json";
    create_directories(device.parent_path());
    create_symlink("/dev/zero", device);

    for (const auto& [file, problem] : {std::pair{large, "is larger than 64 KiB"},
                                        {pipe, "is not a plain file"},
                                        {folder.path / "folder/settings.json", "is not a plain file"},
                                        {device, "is not a plain file"}}) {
        CaptureStderr();
        auto reading = std::async(std::launch::async, [&] { return settingsIn(file).get("MusicOn"); });
        if (reading.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            close(open(file.c_str(), O_WRONLY | O_NONBLOCK));  // lets a reader that waits on the pipe go
            ADD_FAILURE() << file << " was waited on";
        }
        EXPECT_EQ(reading.get(), 0) << file;
        EXPECT_EQ(GetCapturedStderr(),
                  "tumbleroot: " + file.string() + " " + problem + ", so no settings are read from it\n");
    }
}

pid_t endedProcess() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

TEST(SettingsFile, TheDraftsOfKilledRunsAreRemovedAtStart) {
    const ScratchFolder folder;
    const std::string killed = "settings.json." + std::to_string(endedProcess());
    const std::string running = "settings.json." + std::to_string(getppid());
    for (const std::string& name :
         {killed, running, std::string("settings.json.old"), std::string("notes.1")})
        folder.write(name, "{");
    settingsIn(folder.path / "settings.json");
    EXPECT_FALSE(exists(folder.path / killed));
    for (const char* kept : {"settings.json.old", "notes.1"}) EXPECT_TRUE(exists(folder.path / kept)) << kept;
    EXPECT_TRUE(exists(folder.path / running));
}

TEST(SettingsFile, AFolderThatCannotBeWrittenDoesNotStopPlay) {
    SettingsFile settings = settingsIn("/proc/tumbleroot/settings.json");
    settings.set("SoundOn", 1);
    settings.flush();
    EXPECT_EQ(settings.get("SoundOn"), 1);
}

}  // namespace
}  // namespace platform
