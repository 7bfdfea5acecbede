/*
 * Runs the built programs through the shell as a user would, and judges them by exit status, error
 * output and the files they leave. Every command runs in the test's scratch folder, where its
 * output and errors are caught.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

struct CommandLine : testing::Test {
    /// Runs in a scratch folder, with the built programs on the path, and answers the exit status.
    int run(const std::string& command) const {
        // The brackets make the redirections cover the whole command, pipes included. The settings
        // folder is the scratch folder, so a run does not touch the user's own. A command can
        // still override these variables by setting them in front of the program.
        const std::string line =
            "cd " + folder.path.string() + " && programs=" + programs.string() +
            " && export XDG_CONFIG_HOME=$PWD PATH=$programs:$PATH SDL_AUDIODRIVER=dummy && (" + command +
            ") >output 2>errors";
        const int status = std::system(line.c_str());
        // system() answers a wait status, from which the exit code has to be taken out.
        return WEXITSTATUS(status);
    }

    // The folder of the running test program, so the other programs must be built beside it.
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    ScratchFolder folder;
};

TEST_F(CommandLine, WhatCannotBeDoneIsSaidInOneLine) {
    // Status 2 stands for wrong arguments, and 1 for a run that fails later.
    const std::tuple<const char*, int, const char*> cases[]{
        {"tumbleroot --windw", 2, "--windw"},
        {"tumbleroot --window 12", 2, "1136x640"},
        {"tumbleroot --window", 2, "needs a value"},
        {"tumbleroot --shop 11", 2, "--shop"},
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=/ tumbleroot", 1,
         "no display"},
        {"SDL_VIDEODRIVER=dummy tumbleroot", 1, "OpenGL"},
        {"echo jump | playtest script", 1, "line 1"},
    };
    for (const auto& [command, status, complaint] : cases) {
        EXPECT_EQ(run(command), status) << command;
        // MatchesRegex has to match the whole text, so a second line of errors fails.
        EXPECT_THAT(folder.read("errors"),
                    testing::AllOf(testing::HasSubstr(complaint), testing::MatchesRegex("[^\n]*\n")))
            << command;
    }
}

TEST_F(CommandLine, APlayWithoutSoundIsToldWhyInOneLine) {
    for (const char* driver : {"nonesuch", "disk SDL_DISKAUDIOFILE=/proc/mix.raw"}) {
        run(std::string("SDL_AUDIODRIVER=") + driver + " SDL_VIDEODRIVER=dummy tumbleroot");
        const std::string errors = folder.read("errors");
        // Only the first line counts, since the run goes on without sound and then fails for want
        // of OpenGL.
        EXPECT_THAT(errors.substr(0, errors.find('\n') + 1),
                    testing::MatchesRegex("tumbleroot: playing without sound: [^\n]+\n"))
            << driver;
    }
    EXPECT_EQ(run("SDL_VIDEODRIVER=dummy tumbleroot"), 1);
    EXPECT_THAT(folder.read("errors"), testing::Not(testing::HasSubstr("sound")));
}

TEST_F(CommandLine, AMissingOrBrokenAssetIsNamed) {
    // The assets are copied as symbolic links, so rm takes away a link and leaves the built
    // picture alone.
    ASSERT_EQ(run("cp $programs/tumbleroot . && cp -rs $programs/assets . && rm assets/LD_BG.png"), 0);
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(run("SDL_VIDEODRIVER=offscreen ./tumbleroot"), 1);
        EXPECT_THAT(folder.read("errors"), testing::HasSubstr("LD_BG.png"));
        // Prepares the second round, in which the file exists but cannot be decoded.
        folder.write("assets/LD_BG.png", "not a picture");
    }
}

TEST_F(CommandLine, AWalksInputReplaysToTheSameTrace) {
    ASSERT_EQ(run("playtest walk corn --seed 5 --trace walk"), 0);
    std::ostringstream script;
    // The default six digits could round a long wait to a different frame.
    script.precision(12);
    int frame = 0;
    std::istringstream lines(folder.read("walk"));
    for (std::string line; std::getline(lines, line);) {
        const auto event = nlohmann::json::parse(line);
        // Waits count from the previous event: frame 90 after frame 60 gives 30 / 60 = 0.5
        // seconds.
        script << "wait " << (int(event["frame"]) - frame) / 60.0 << '\n' << event.value("line", "") << '\n';
        frame = event["frame"];
    }
    folder.write("script", script.str());
    ASSERT_EQ(run("playtest script --scene CornMaking_View --seed 5 --trace replay < script"), 0);
    EXPECT_TRUE(folder.read("replay") == folder.read("walk"));
}

}  // namespace
