#include "platform/desktop/settings_file.h"

#include <gtest/gtest.h>

#include "tests/support/scratch_folder.h"

namespace platform {
namespace {

TEST(SettingsFile, AFlushReplacesTheFileWithoutWritingIntoIt) {
    const ScratchFolder folder;
    SettingsFile settings(folder.path / "new/settings.json");
    settings.set("MusicOn", 1);
    settings.flush();
    create_hard_link(folder.path / "new/settings.json", folder.path / "old.json");
    settings.set("MusicOn", 2);
    settings.flush();
    EXPECT_EQ(SettingsFile(folder.path / "old.json").get("MusicOn"), 1);
    EXPECT_EQ(SettingsFile(folder.path / "new/settings.json").get("MusicOn"), 2);
}

TEST(SettingsFile, ADamagedFileReadsAsUnset) {
    const ScratchFolder folder;
    for (const char* text : {"", "{\"MusicOn\": 1", "[1]", "{\"MusicOn\": \"yes\"}", "\xff\xfe"}) {
        EXPECT_EQ(SettingsFile(folder.write("settings.json", text)).get("MusicOn"), 0) << text;
    }
}

TEST(SettingsFile, AFolderThatCannotBeWrittenDoesNotStopPlay) {
    SettingsFile settings("/proc/tumbleroot/settings.json");
    settings.set("SoundOn", 1);
    settings.flush();
    EXPECT_EQ(settings.get("SoundOn"), 1);
}

}  // namespace
}  // namespace platform
