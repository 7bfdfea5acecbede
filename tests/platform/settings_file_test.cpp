/*
 * Checks how the desktop game's switches are read from a JSON file and saved back, using real
 * files in a scratch folder for nearly every case. A SettingsFile reads its file while it is being
 * constructed, so tests that look for a message start capturing standard error first. Changes go
 * through set and reach the disk by flush, or without one by the time the object is gone, which is
 * why several tests close a block before they look at the file. A save goes to a draft named after
 * the file and the process id, and the tests on drafts build that name themselves. Where a limit
 * on file size is needed, the run happens in a forked child.
 */
#include "platform/desktop/settings_file.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>

#include "tests/support/scratch_folder.h"

namespace platform {
namespace {

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

// As the game's own rule, but shorter: small numbers under the names that it knows.
bool keptHere(const std::string& key, int value) {
    // A key outside these three, or a value other than 0 and 1, is refused and then counts as
    // unset. Since get answers 0 for an unset key, 0 alone does not tell a stored 0 from a missing
    // one; holds does.
    return (key == "SoundOn" || key == "MusicOn" || key == "First_Time") && 0 <= value && value <= 1;
}

SettingsFile settingsIn(const std::filesystem::path& file) { return SettingsFile(file, keptHere); }

// The hard link is a second name for the file that the first flush made. Were the second flush to
// write into that file, old.json would read 0 as well; it still reads 1 because the new name now
// leads to another file.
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
    // In turn: nothing at all, an object cut off after its number, JSON that is not an object, a
    // value of the wrong type, and bytes that are not UTF-8. The second must give 0 although a 1
    // is in sight, as more digits could have followed it.
    for (const char* text : {"", "{\"MusicOn\": 1", "[1]", "{\"MusicOn\": \"yes\"}", "\xff\xfe"}) {
        EXPECT_EQ(settingsIn(folder.write("settings.json", text)).get("MusicOn"), 0) << text;
    }
}

// One bad key must not bring back the music that a parent switched off.
TEST(SettingsFile, EachKeyIsReadOnItsOwn) {
    const ScratchFolder folder;
    const std::string musicOffSoundOn = R"("MusicOn": 0, "SoundOn": 1, "First_Time": 1)";
    // A key that is absent from `read` is expected to answer 0. The large numbers are there for
    // narrowing: 4294967297 is 2^32 + 1, so cut to 32 bits it would be 1 and pass keptHere. The
    // values 1.0 and true are refused too, though either would convert to 1.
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

// Damage costs only the keys that it touches: the switches that a parent left off stay off.
TEST(SettingsFile, AFileThatIsNoLongerJsonKeepsEveryKeyThatCanStillBeRead) {
    const ScratchFolder folder;
    const std::map<std::string, int> all{{"First_Time", 1}, {"MusicOn", 0}, {"SoundOn", 0}};
    const auto allBut = [&](const std::string& lost) {
        std::map<std::string, int> some = all;
        some.erase(lost);
        return some;
    };
    // Each text fails as JSON when taken whole, and the map holds what must still come out of it.
    // Reading stops at the brace that closes the object, so the `{"MusicOn": 1}` after it changes
    // nothing. A later duplicate that cannot be kept, such as `"MusicOn": 7`, does not unseat the
    // 0 read before it.
    const std::pair<std::string, std::map<std::string, int>> cases[]{
        {R"({"First_Time": 1, "MusicOn": 0, "SoundOn": 0,})", all},
        {R"({"First_Time": 1, "MusicOn": 0, "SoundOn": 1e400})", allBut("SoundOn")},
        {R"({"First_Time": 1, "MusicOn": NaN, "SoundOn": 0})", allBut("MusicOn")},
        {R"({"First_Time": 1, "MusicOn": 0, "SoundOn": 0} and then some)", all},
        {R"({"First_Time": 1, "MusicOn": 0, "SoundOn": 0}{"MusicOn": 1})", all},
        {R"({"First_Time": 1, "Mus\qicOn": 1, "MusicOn": 0, "SoundOn": 0})", all},
        {R"({"First_Time": 1, "Note": "a\qb", "MusicOn": 0, "SoundOn": 0})", all},
        {R"({"First_Time": 1, "MusicOn": 0, "Sou)", allBut("SoundOn")},
        // The number that the file ends in may have been longer.
        {R"({"First_Time": 1, "MusicOn": 0, "SoundOn": 0)", allBut("SoundOn")},
        {R"({"First_Time": 1, "MusicOn": 0, "Extra": [0, 1)", allBut("SoundOn")},
        {R"({"First_Time": 1 "MusicOn": 0, , "SoundOn": 0})", all},
        {R"({First_Time: 1, "MusicOn": 0, "SoundOn": 0})", allBut("First_Time")},
        {R"({"First_Time": 1, "MusicOn": 0, "SoundOn": 0, "MusicOn": 7, "SoundOn": NaN})", all},
        // What lies inside another value is not a setting.
        {R"({"Extra": {"MusicOn": 1, "More": [1, "]}"]}, "Note": "\"SoundOn\": 1, ", "First_Time": 1,
            "MusicOn": 0, "SoundOn": 0,})",
         all},
    };
    for (const auto& [text, read] : cases) {
        const auto file = folder.write("settings.json", text);
        CaptureStderr();
        SettingsFile settings = settingsIn(file);
        EXPECT_THAT(GetCapturedStderr(),
                    testing::MatchesRegex("tumbleroot: .*settings.json is damaged, .* kept in "
                                          "settings.json.damaged when .*\n"))
            << text;
        for (const char* key : {"First_Time", "MusicOn", "SoundOn"}) {
            // Both are asked because a MusicOn of 0 that was read and a MusicOn that was lost give
            // the same answer from get.
            EXPECT_EQ(settings.holds(key), read.contains(key)) << key << " in " << text;
            EXPECT_EQ(settings.get(key), read.contains(key) ? read.at(key) : 0) << key << " in " << text;
        }
        // The first save keeps the file as it was beside it; a later one leaves that copy alone.
        settings.set("SoundOn", 1);
        settings.flush();
        EXPECT_EQ(folder.read("settings.json.damaged"), text);
        // Different words are put into the copy so that a second copying would show: it would
        // overwrite them.
        folder.write("settings.json.damaged", "looked at");
        settings.set("SoundOn", 0);
        settings.flush();
        EXPECT_EQ(folder.read("settings.json.damaged"), "looked at");
        // The save holds what was read plus the new switch, and a lost key is not filled in with
        // 0. Where MusicOn was NaN, for example, the file ends as First_Time 1 and SoundOn 0, with
        // no MusicOn.
        std::map<std::string, int> saved = read;
        saved["SoundOn"] = 0;
        EXPECT_EQ(nlohmann::json::parse(folder.read("settings.json")), nlohmann::json(saved)) << text;
        // The cases share one folder, so this copy must go before the next case looks for its own.
        std::filesystem::remove(folder.path / "settings.json.damaged");
    }
}

// Wherever a write was cut short, what came before the cut holds, and nothing reads as other than it was.
TEST(SettingsFile, AFileCutAnywhereKeepsEachKeyBeforeTheCut) {
    const ScratchFolder folder;
    const std::map<std::string, int> all{{"First_Time", 1}, {"MusicOn", 0}, {"SoundOn", 1}};
    {
        // The text to be cut is written by SettingsFile itself, so the cuts fall in the layout
        // that real saves have. The block ends before the file is read, as there is no flush here.
        SettingsFile settings = settingsIn(folder.path / "whole.json");
        for (const auto& [key, value] : all) settings.set(key, value);
    }
    const std::string text = folder.read("whole.json");
    // The cut stops one short of the full length, so the file always lacks at least its last
    // character.
    for (size_t cut = 0; cut < text.size(); ++cut) {
        CaptureStderr();
        const SettingsFile settings = settingsIn(folder.write("settings.json", text.substr(0, cut)));
        // What was said is dropped, but the capture still has to end in each round: googletest
        // allows just one capture of standard error at a time.
        GetCapturedStderr();
        for (const auto& [key, value] : all) {
            // This relies on the saved layout having one space after the colon. `"First_Time": 1`
            // is 15 characters, so if it starts at p, a cut at p + 15 ends on the digit, which
            // could be the start of 10, and the key is not held. From p + 16 on, it is.
            const std::string member = "\"" + key + "\": " + std::to_string(value);
            // Its value is known to be whole once the character after it is there.
            const bool before = cut > text.find(member) + member.size();
            EXPECT_EQ(settings.holds(key), before) << key << " cut at " << cut;
            EXPECT_EQ(settings.get(key), before ? value : 0) << key << " cut at " << cut;
        }
    }
}

TEST(SettingsFile, AWholeFileIsNeitherToldOfNorKept) {
    const ScratchFolder folder;
    const auto file = folder.write("settings.json", R"({"First_Time": 1, "MusicOn": 0})");
    CaptureStderr();
    {
        SettingsFile settings = settingsIn(file);
        settings.set("MusicOn", 1);
    }
    EXPECT_EQ(GetCapturedStderr(), "");
    EXPECT_FALSE(exists(folder.path / "settings.json.damaged"));
}

// The text is valid JSON here, so it is the rule in keptHere that turns Colour and Extra away.
// They vanish from the saved file, and the copy beside it is the one place where they remain.
TEST(SettingsFile, WhatWasNotKeptIsNotWrittenBackButKeptAside) {
    const ScratchFolder folder;
    const std::string text = R"({"MusicOn": 0, "Colour": "blue", "Extra": 7})";
    const auto file = folder.write("settings.json", text);
    CaptureStderr();
    {
        SettingsFile settings = settingsIn(file);
        settings.set("SoundOn", 1);
    }
    EXPECT_THAT(GetCapturedStderr(),
                testing::HasSubstr("settings.json holds settings that the game could not "
                                   "have written; the others count as unset"));
    EXPECT_EQ(nlohmann::json::parse(folder.read("settings.json")),
              nlohmann::json::parse(R"({"MusicOn": 0, "SoundOn": 1})"));
    EXPECT_EQ(folder.read("settings.json.damaged"), text);
}

// Each of these would be read in full, or not at all: a pipe waits for a writer that never comes. Only the
// large one, a plain file, is replaced when the settings are saved, and it is kept aside first.
TEST(SettingsFile, AFileThatCannotBeSettingsIsPassedOverWithALine) {
    const ScratchFolder folder;
    // The filler alone is as long as the limit, so the whole is surely over it. MusicOn stands
    // first with a 1, so that reading just the beginning of the file would give itself away by
    // answering 1 instead of 0.
    const std::string largeText =
        R"({"MusicOn": 1, "Extra": ")" + std::string(SettingsFile::largest, 'x') + "\"}";
    const auto large = folder.write("large/settings.json", largeText);
    create_directories(folder.path / "pipe");
    const auto pipe = folder.path / "pipe/settings.json";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    create_directories(folder.path / "folder/settings.json");
    const auto device = folder.path / "device/settings.json";
    create_directories(device.parent_path());
    // Opened through the link, the device yields zeros without end, so a reader that waits for the
    // end of the file would not come back.
    create_symlink("/dev/zero", device);

    for (const auto& [file, problem] : {std::pair{large, "is larger than 64 KiB"},
                                        {pipe, "is not a plain file"},
                                        {folder.path / "folder/settings.json", "is not a plain file"},
                                        {device, "is not a plain file"}}) {
        CaptureStderr();
        // The run has a thread of its own so that the test can stop waiting after ten seconds and
        // report it. It changes the switch twice, and the second change is left for the end of the
        // object to save.
        auto reading = std::async(std::launch::async, [&] {
            SettingsFile settings = settingsIn(file);
            const int music = settings.get("MusicOn");
            settings.set("MusicOn", 0);
            settings.flush();
            settings.set("MusicOn", 1);
            return music;
        });
        if (reading.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            // Opening the write end wakes a reader that is blocked on the pipe, and closing it
            // gives that reader an end of file, so that the get below can return. With O_NONBLOCK
            // the open fails at once if nobody is reading, where it would otherwise wait itself.
            close(open(file.c_str(), O_WRONLY | O_NONBLOCK));  // lets a reader that waits on the pipe go
            ADD_FAILURE() << file << " was waited on";
        }
        EXPECT_EQ(reading.get(), 0) << file;
        const std::string passedOver =
            "tumbleroot: " + file.string() + " " + problem + ", so no settings are read from it\n";
        if (file == large) {
            // The whole output is compared, so the save that replaces the large file must add no
            // line of its own.
            EXPECT_EQ(GetCapturedStderr(), passedOver);
            EXPECT_EQ(folder.read("large/settings.json.damaged"), largeText);
            EXPECT_EQ(nlohmann::json::parse(folder.read("large/settings.json")),
                      nlohmann::json({{"MusicOn", 1}}));
        } else {
            // Two changes could not be saved, yet the line about saving is expected once.
            EXPECT_EQ(GetCapturedStderr(), passedOver + "tumbleroot: the settings cannot be saved in " +
                                               file.string() +
                                               " (it is not a plain file), so a switch holds only until the "
                                               "game ends\n");
        }
    }
    EXPECT_TRUE(is_fifo(pipe));
    EXPECT_TRUE(is_directory(folder.path / "folder/settings.json"));
}

// Gives the id of a process that is no longer running. The wait matters: until it is collected, an
// ended child keeps its entry in the process table and would still count as there. _exit leaves
// out the exit handlers and buffered output that the child inherited from the test.
pid_t endedProcess() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

TEST(SettingsFile, TheDraftsOfKilledRunsAreRemovedAtStart) {
    const ScratchFolder folder;
    const std::string killed = "settings.json." + std::to_string(endedProcess());
    // The parent of this process serves as a run that is still going. Its draft must stay, as must
    // a name whose ending is not a number and a numbered file that belongs to something else.
    const std::string running = "settings.json." + std::to_string(getppid());
    for (const std::string& name :
         {killed, running, std::string("settings.json.old"), std::string("notes.1")})
        folder.write(name, "{");
    // Constructing the object is enough to clear the drafts; nothing is set or flushed.
    settingsIn(folder.path / "settings.json");
    EXPECT_FALSE(exists(folder.path / killed));
    for (const char* kept : {"settings.json.old", "notes.1"}) EXPECT_TRUE(exists(folder.path / kept)) << kept;
    EXPECT_TRUE(exists(folder.path / running));
}

/// What a run says on standard error, in a process of its own that may write files of `largest` bytes at
/// the most, and whether it answered that all went as it should.
std::pair<std::string, bool> inAChild(const std::function<bool()>& run, rlim_t largest = RLIM_INFINITY) {
    int ends[2];
    if (pipe(ends) != 0) return {"no pipe", false};
    const pid_t child = fork();
    if (child == 0) {
        // From here on, what the child says goes into the pipe. The size limit set below also
        // holds for the child alone, so the test's own process can go on writing files.
        dup2(ends[1], STDERR_FILENO);
        close(ends[0]);
        signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails rather than ending the process
        const rlimit limit{largest, largest};
        setrlimit(RLIMIT_FSIZE, &limit);
        // The result of run travels as the exit status. Whatever run created locally has been
        // destroyed by then, so the saves made at its end are included.
        _exit(run() ? 0 : 1);
    }
    // The parent has to give up its own write end, or the read below would never meet the end of
    // the pipe once the child is gone.
    close(ends[1]);
    std::string said;
    char buffer[512];
    // Reading comes before waitpid: a child that filled the pipe would block until somebody read
    // from it, while the parent waited for it to end.
    for (ssize_t got = 0; (got = read(ends[0], buffer, sizeof buffer)) > 0;) said.append(buffer, size_t(got));
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // A child that a signal ended counts as failed, whatever it had said.
    return {said, WIFEXITED(status) && WEXITSTATUS(status) == 0};
}

// The game plays on with the switch in memory, and says once that it will not last.
TEST(SettingsFile, ASaveThatFailsSaysSoOnce) {
    const ScratchFolder folder;
    folder.write("taken/tumbleroot", "a file where the folder would be");
    create_directories(folder.path / "full");
    // Before each save, a folder that is not empty stands at its draft's name, where nothing can take it
    // away.
    const auto blocks = [&] {
        // This runs inside the child, so getpid gives the child's id, which is the one in its
        // draft's name.
        create_directories(folder.path / ("blocked/settings.json." + std::to_string(getpid())) / "in it");
    };
    // `problem` is placed inside a regular expression, so it may hold a pattern, and an empty one
    // accepts whatever reason is given. `largest` is the limit in bytes on files that the child
    // writes.
    const struct {
        std::filesystem::path file;
        std::function<void()> before;
        std::string problem;
        rlim_t largest;
    } cases[]{
        {"/proc/tumbleroot/settings.json", [] {}, "", RLIM_INFINITY},
        {folder.path / "taken/tumbleroot/settings.json", [] {},
         (folder.path / "taken/tumbleroot").string() + " is not a folder", RLIM_INFINITY},
        // The draft finds no room for more than a few bytes.
        {folder.path / "full/settings.json", [] {}, std::strerror(EFBIG), 8},
        {folder.path / "blocked/settings.json", blocks, "settings.json.[0-9]+ is in the way", RLIM_INFINITY},
    };
    for (const auto& [file, before, problem, largest] : cases) {
        const auto [said, held] = inAChild(
            [&] {
                SettingsFile settings = settingsIn(file);
                // Each value differs from the one before it, so there is something new to save in
                // every round. The last is 1, which get must still answer although no save
                // succeeded.
                for (const int music : {1, 0, 1}) {
                    before();
                    settings.set("MusicOn", music);
                    settings.flush();
                }
                return settings.get("MusicOn") == 1;
            },
            largest);
        EXPECT_TRUE(held) << file;
        EXPECT_THAT(said, testing::MatchesRegex("tumbleroot: the settings cannot be saved in " +
                                                file.string() + " \\(.*" + problem +
                                                ".*\\), so a switch holds only until the game ends\n"))
            << file;
        EXPECT_FALSE(exists(file)) << file;
    }
    EXPECT_TRUE(is_empty(folder.path / "full")) << "a draft is left";
}

// Whatever stands at the name of a save's draft, left there or planted, is put aside, and the save is written
// to a file of its own: never through a link, to the file that it leads to.
TEST(SettingsFile, ASaveIsWrittenToANewFileWhateverStandsAtItsDraftsName) {
    const ScratchFolder folder;
    const auto file = folder.path / "config/settings.json";
    const auto draft = folder.path / ("config/settings.json." + std::to_string(getpid()));
    const auto elsewhere = folder.write("elsewhere.json", "kept");
    const auto nowhere = folder.path / "nowhere.json";
    const std::pair<const char*, std::function<void()>> cases[]{
        {"a link to another file", [&] { create_symlink(elsewhere, draft); }},
        {"a link to a file that is not there", [&] { create_symlink(nowhere, draft); }},
        {"a link to the folder", [&] { create_symlink(folder.path, draft); }},
        {"a draft left there", [&] { std::ofstream(draft) << R"({"MusicOn": 7})"; }},
    };
    create_directories(file.parent_path());
    int music = 0;
    for (const auto& [name, plant] : cases) {
        SettingsFile settings = settingsIn(file);
        // The values go 1, 0, 1, 0 over the four cases, so each save differs from what the
        // previous case left in the file. A save that silently did nothing would be caught when
        // the file is read back.
        plant();  // after the start, which removes a draft of its own
        music = 1 - music;
        settings.set("MusicOn", music);
        CaptureStderr();
        settings.flush();
        EXPECT_EQ(GetCapturedStderr(), "") << name;
        EXPECT_EQ(settingsIn(file).get("MusicOn"), music) << name;
        EXPECT_FALSE(is_symlink(file)) << name;
        // symlink_status looks at the link itself. A plain exists follows it, and would report a
        // leftover link to nowhere.json as absent.
        EXPECT_FALSE(exists(symlink_status(draft))) << name;
    }
    EXPECT_EQ(folder.read("elsewhere.json"), "kept");
    EXPECT_FALSE(exists(nowhere));
}

// A file that the game makes is for its user alone, and one that it replaces keeps its mode, whatever the
// umask.
TEST(SettingsFile, ASavedFileHasTheModeOfTheOneThatItReplaces) {
    const ScratchFolder folder;
    const auto file = folder.path / "settings.json";
    // `before` is the mode of the file already there, or nothing if there is none. With no file
    // and a umask of 022, the usual creation mode of 0666 would give 0644, but 0600 is expected.
    // From 0644 under 077, creation alone would leave 0600, so the old mode has to be put back in
    // spite of the umask.
    const struct {
        std::optional<mode_t> before;
        mode_t mask;
        mode_t after;
    } cases[]{
        {std::nullopt, 022, 0600}, {std::nullopt, 0, 0600}, {0600, 0, 0600},
        {0640, 022, 0640},         {0644, 077, 0644},       {0400, 022, 0400},
    };
    for (const auto& [before, mask, after] : cases) {
        // A file left by the previous case would pass its mode on to this one.
        std::filesystem::remove(file);
        if (before) {
            folder.write("settings.json", "{}");
            chmod(file.c_str(), *before);
        }
        const mode_t usual = umask(mask);
        {
            SettingsFile settings = settingsIn(file);
            settings.set("MusicOn", 1);
        }
        // The umask belongs to the whole process, so it is put back before the ASSERT below, which
        // can leave the test early.
        umask(usual);
        struct stat facts {};
        ASSERT_EQ(stat(file.c_str(), &facts), 0);
        // The mask drops the bits that tell the file's type and keeps the permission bits, along
        // with set-user-id, set-group-id and sticky.
        EXPECT_EQ(facts.st_mode & 07777, after)
            << std::oct << "from " << before.value_or(0) << " under a umask of " << mask;
    }
}

TEST(SettingsFile, ALinkIsWrittenThroughToItsTarget) {
    const ScratchFolder folder;
    folder.write("dotfiles/settings.json", R"({"MusicOn": 0})");
    const auto link = folder.path / "config/settings.json";
    create_directories(link.parent_path());
    create_symlink("../dotfiles/settings.json", link);
    const auto dangling = folder.path / "config/new.json";
    // A relative link is resolved from the folder that it lies in, so this leads to
    // dotfiles/later/new.json. Neither that file nor its folder exists yet, and the save has to
    // make both.
    create_symlink("../dotfiles/later/new.json", dangling);
    for (const auto& file : {link, dangling}) {
        SettingsFile settings = settingsIn(file);
        settings.set("SoundOn", 1);
        settings.flush();
        EXPECT_TRUE(is_symlink(file)) << file;
    }
    // MusicOn came from the target through the link, and the save wrote it back there together
    // with the new switch.
    EXPECT_EQ(nlohmann::json::parse(folder.read("dotfiles/settings.json")),
              nlohmann::json::parse(R"({"MusicOn": 0, "SoundOn": 1})"));
    EXPECT_EQ(nlohmann::json::parse(folder.read("dotfiles/later/new.json")),
              nlohmann::json::parse(R"({"SoundOn": 1})"));
}

// A relative folder would be taken from wherever the game happened to be started.
TEST(SettingsFile, ARelativeConfigFolderIsIgnored) {
    const ScratchFolder folder;
    setenv("HOME", (folder.path / "home").c_str(), true);
    // The relative value falls back to .config under HOME, while the absolute one is used as it
    // stands; the checks below find one file for each.
    for (const std::string& config : {std::string("relative"), (folder.path / "config").string()}) {
        setenv("XDG_CONFIG_HOME", config.c_str(), true);
        // Given just the rule, the object finds its place from the environment, so both variables
        // have to be set before it is constructed.
        SettingsFile settings(keptHere);
        settings.set("MusicOn", 1);
    }
    EXPECT_TRUE(exists(folder.path / "home/.config/tumbleroot/settings.json"));
    EXPECT_TRUE(exists(folder.path / "config/tumbleroot/settings.json"));
    EXPECT_FALSE(std::filesystem::exists("relative"));
}

}  // namespace
}  // namespace platform
