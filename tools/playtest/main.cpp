/*
 * Reads the command line into a Command, runs the one verb that it names and turns the outcome
 * into an exit code. parse gathers the options for all verbs alike; run opens the trace file and
 * hands over to the verb's function, with walk serving both walk and listen. Failures travel up as
 * exceptions to main, which prints them.
 */
#include <fstream>
#include <iostream>

#include "platform/desktop/arguments.h"
#include "shop/shop.h"
#include "tools/playtest/bench.h"
#include "tools/playtest/follower.h"
#include "tools/playtest/listen.h"
#include "tools/playtest/monkey.h"
#include "tools/playtest/photographer.h"
#include "tools/playtest/real.h"
#include "tools/playtest/script.h"

namespace playtest {
namespace {

using platform::UsageError;

// Nothing ties this text to the code: a verb or option changed in parse or run has to be changed
// here by hand.
constexpr const char* help =
    R"(Plays Tumbleroot with no window, as fast as it can; or in a real one, in real time.

usage: playtest walk LEVEL|all [--shots DIR [--every MILLISECONDS]]
       playtest follow LEVEL|all [--shots DIR [--every MILLISECONDS]]
       playtest listen LEVEL|all --out FILE.wav
       playtest monkey LEVEL [--events N]
       playtest script [--scene CLASS] < lines
       playtest bench [--window WxH]
       playtest real LEVEL [--scenes N]

follow:  plays as a small child who does only what the hints show, and looks only at the pictures; it prints
         for each scene the actions that followed a hint, those after which nothing answered, and the touches
         made where no hint showed. all is the ten levels and the shop's sale of each product (or only
         --product N). It fails if a hinted action missed or a scene could not be finished so. --shots
         keeps the window as it was when the finger let go, for each action, and with --every a strip
         of the window while the finger is down.

listen:  walks as walk does, and mixes what the game plays through the desktop game's own mixer, faster than
         real time, into a 16-bit stereo WAV file at 44100 Hz as long as the walk.

bench:   times every scene's frames at 1920x1080, or in the window given, and weighs the memory that the
         ten levels take at 1136x640 and at 3840x2160.

real:    from the loading screen, plays the level, or its first N scenes, in a window by moving and pressing
         the X pointer with xdotool, then leaves the game running to be quit; it says when each scene begins.
         Its settings and sound are the desktop game's. tests/real_window.sh plays it so.

LEVEL:   corn potato egg wool flower milk sugar ketchup cookie honey shop
options: --window WxH  --seed N  --fps N|uneven  --trace FILE  --online  --product N
lines:   down ID X Y | move ID X Y | up ID | cancel ID | back | wait SECONDS | shot FILE | dump | finish
)";

// What the command line asked for, with defaults for what it left out. An empty string means not
// given. The two flags are needed because a product or window left at its default in options looks
// just like one that was chosen.
struct Command {
    std::string verb;
    std::string level;
    std::string scene;
    std::string shots;
    std::string trace;
    std::string out;
    int every = 0;
    int events = 2000;
    bool productGiven = false;
    bool windowGiven = false;
    std::optional<int> scenes;
    Options options;
};

Command parse(platform::Arguments arguments) {
    constexpr int most = std::numeric_limits<int>::max();
    Command command;
    // The verb is read like an option, so --help can stand in its place. Without one the verb is
    // empty, which run answers with a usage error.
    command.verb = arguments.nextOption().value_or("");
    if (command.verb == "walk" || command.verb == "monkey" || command.verb == "real" ||
        command.verb == "follow" || command.verb == "listen")
        command.level = arguments.text();
    // Options are not matched against the verb: one that the verb has no use for is read and has
    // no effect. If an option is repeated, the last value counts.
    while (const auto option = arguments.nextOption()) {
        if (option == "--window") {
            command.options.window = arguments.windowSize();
            command.windowGiven = true;
        } else if (option == "--seed") {
            command.options.seed = arguments.number(0, most);
        } else if (option == "--fps") {
            // 0 stands for uneven frames, which is why a number must be at least 1.
            command.options.fps = arguments.takeIf("uneven") ? 0 : arguments.number(1, 1000);
        } else if (option == "--online") {
            command.options.online = true;
        } else if (option == "--product") {
            command.options.product = arguments.number(1, game::productCount);
            command.productGiven = true;
        } else if (option == "--trace") {
            command.trace = arguments.text();
        } else if (option == "--out") {
            command.out = arguments.text();
        } else if (option == "--scene") {
            command.scene = arguments.text();
        } else if (option == "--shots") {
            command.shots = arguments.text();
        } else if (option == "--every") {
            command.every = arguments.number(1, most);
        } else if (option == "--scenes") {
            command.scenes = arguments.number(1, most);
        } else if (option == "--events") {
            command.events = arguments.number(0, most);
        } else {
            throw UsageError("unknown option " + *option + "; try --help");
        }
    }
    return command;
}

void walk(const Command& command) {
    const Session* playing = nullptr;
    // Declared before the session, so it is destroyed after it: the session can still use its
    // speaker while it closes, and only then is the file written.
    std::optional<Recorder> recorder;
    Options options = command.options;
    if (command.verb == "listen") {
        if (command.out.empty()) throw UsageError("say where the mix goes with --out FILE.wav");
        recorder.emplace(
            command.out, [&] { return playing ? playing->time() : 0; }, options.seed);
        options.speaker = &*recorder;
    }
    Session session(options);
    playing = &session;
    Walker walker(session);
    if (recorder) walker.watcher = [&] { recorder->catchUp(); };
    if (command.level == "all") {
        // all begins where the game itself begins, and the levels are then played from the level
        // screen; a single level is opened straight at its first scene.
        session.launch();
    } else {
        session.open(firstSceneOf(command.level));
    }
    std::optional<Photographer> photographer;
    // The option is in whole milliseconds and the photographer counts in seconds, so 250 becomes
    // 0.25. Left out, it is 0, which asks for pictures by step instead.
    if (!command.shots.empty()) photographer.emplace(session, walker, command.shots, command.every / 1000.0);

    walker.playToLevelScreen();
    // For a single level the condition fails at once, as the call before has already played it to
    // its end.
    for (int level = 1; command.level == "all" && level <= game::levelCount; ++level) walker.playLevel(level);
    // The last step is followed by no other whose start would save its picture, so it is saved
    // here.
    if (photographer) photographer->finish();
    std::cout << command.level << ": finished after " << int(session.time()) << " s of play\n";
    playing = nullptr;  // what the game asks as it closes is past the end of the mix
}

/// Answers whether every hinted action was answered and every scene finished.
bool follow(const Command& command) {
    std::vector<std::string> levels(std::begin(levelNames), std::end(levelNames));
    if (command.level != "all") levels = {command.level};
    if (command.level == "all" || command.level == "shop") {
        if (command.level == "all") levels.push_back("shop");
    }
    int missed = 0;
    int unfinished = 0;
    for (const std::string& level : levels) {
        const bool shop = level == "shop";
        // The shop is played once for each product from 1 to productCount, or with --product 3
        // from 3 to 3, which is once. For any other level last equals first, so it too is played
        // once, with the product that the options hold.
        const int first = shop && !command.productGiven ? 1 : command.options.product;
        const int last = shop && !command.productGiven ? game::productCount : first;
        for (int product = first; product <= (shop ? last : first); ++product) {
            Options options = command.options;
            options.product = product;
            const auto reports = followLevel(options, level, command.shots, command.every / 1000.0);
            print(std::cout, shop ? "shop " + std::to_string(product) : level, reports);
            for (const SceneReport& report : reports) {
                missed += report.missed;
                // A scene that stopped while no hint was showing does not count here, so it does
                // not make the run fail. Only one given up although a hint was there does.
                unfinished += !report.finished && !report.stoppedWithoutHint;
            }
        }
    }
    std::cout << command.level << ": " << missed << " hinted actions missed, " << unfinished
              << " scenes given up at a hint\n";
    return missed == 0 && unfinished == 0;
}

void script(const Command& command) {
    Session session(command.options);
    // Without --scene the script starts where the game does, and its lines have to find their own
    // way from there.
    if (command.scene.empty()) {
        session.launch();
    } else {
        session.open(command.scene);
    }
    runScript(session, std::cin);
}

/// Answers whether the verb's check held.
bool run(Command command) {
    // The options only point to this stream, so it lives here, outside the branches, until the
    // verb is done. The command is taken by value so that the pointer can be put into it.
    std::ofstream trace;
    if (!command.trace.empty()) {
        trace.open(command.trace);
        // Checked before anything is played, so that a wrong path is told at once and not after a
        // long run.
        if (!trace) throw std::runtime_error("cannot write " + command.trace);
        command.options.trace = &trace;
    }
    if (command.verb == "walk" || command.verb == "listen") {
        walk(command);
    } else if (command.verb == "follow") {
        // follow alone answers with a result of its own. The other verbs report failure by
        // throwing, so reaching the end of this function means success.
        return follow(command);
    } else if (command.verb == "monkey") {
        runMonkey(command.options, command.level, command.events);
        // Reached only if runMonkey returned, as it throws when the level can no longer be
        // finished.
        std::cout << command.level << ": can still be finished after " << command.events << " events\n";
    } else if (command.verb == "script") {
        script(command);
    } else if (command.verb == "real") {
        playForReal(command.level, command.scenes, command.options.window, command.options.seed, std::cout);
    } else if (command.verb == "bench") {
        // The default window is held back, so that the bench can tell it from a size that was
        // asked for.
        runBench(command.options, command.windowGiven ? std::optional(command.options.window) : std::nullopt,
                 std::cout);
    } else if (command.verb == "--help") {
        std::cout << help;
    } else {
        throw UsageError("say walk, follow, listen, monkey, script, bench or real; try --help");
    }
    return true;
}

}  // namespace
}  // namespace playtest

// The try covers the whole body, so mistakes found by parse are caught as well as failures during
// play. The exit code is 0 if the check held, 1 if it did not or something failed, and 2 for a
// wrong command line.
int main(int argc, char** argv) try {
    return playtest::run(playtest::parse({argc, argv})) ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    // Cast as a pointer, an error of another kind gives null here; cast as a reference it would
    // throw again.
    return dynamic_cast<const platform::UsageError*>(&error) ? 2 : 1;
}
