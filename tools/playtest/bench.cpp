#include "tools/playtest/bench.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <iomanip>
#include <numeric>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <thread>
#include <utility>

#include "platform/sdl/sdl_audio.h"
#include "shell/routes.h"
#include "tools/playtest/walker.h"

namespace playtest {
namespace {

using Clock = std::chrono::steady_clock;

// What the game is held to, and where.
constexpr Size usualDrawingWindow{1920, 1080};
constexpr Size memoryWindow{1136, 640};
constexpr Size largestWindow{3840, 2160};  // which shows the sharp pictures
constexpr double firstFrameTarget = 300;   // ms from the start of the process
constexpr double openTarget = 100;
constexpr double logicTarget = 0.1;
constexpr double frameTarget = 16;
constexpr double overBackdropsTarget = 1.5;
// Where an animal fills the view, its own drawing costs more than the backdrops behind it: the milking
// close-up draws at over twice their cost, and well inside a frame. Such a scene is held to the frame's
// target.
constexpr std::string_view closeUps[]{"MilkMaking3_View"};
constexpr double memoryTarget = 200;                // MiB
constexpr double largestWindowsMemoryTarget = 400;  // MiB, with the sharp pictures
// A second round's peak differs from the first's by a MiB or so from run to run, with the decoders' timing.
constexpr double secondRoundSlack = 2;  // MiB

constexpr int framesBetweenSamples = 40;
// A player needs a second before anything can be touched, and the decoders have that long too.
constexpr auto settlingTime = std::chrono::milliseconds(500);

double millisecondsOf(const auto& work) {
    const Clock::time_point start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double mean(const std::vector<double>& values) {
    return values.empty() ? 0 : std::reduce(values.begin(), values.end()) / values.size();
}

// From the kernel's record of when the process began, to the hundredth of a second.
double millisecondsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string line;
    std::getline(stat, line);
    // The name, in brackets, may hold spaces; the start is the 20th field after it.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    for (int i = 0; i < 20; ++i) fields >> field;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double started = std::stod(field) / sysconf(_SC_CLK_TCK);
    return (now.tv_sec + now.tv_nsec / 1e9 - started) * 1000;
}

// The most the process has had resident since it began or since `forgetPeakMemory`.
double peakMebibytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

bool forgetPeakMemory() { return bool(std::ofstream("/proc/self/clear_refs") << "5" << std::flush); }

// A whole picture as large as the stage, not a part of an atlas nor a picture drawn by the game itself.
bool isBackdrop(const Quad& quad) {
    return quad.picture && std::holds_alternative<Picture::File>(quad.picture->content) &&
           quad.source.width == 1 && quad.source.height == 1 && quad.picture->size.width >= stageSize.width &&
           quad.picture->size.height >= stageSize.height && quad.opacity == 255 &&
           quad.picture->name != "Black_Screen.png";
}

struct Costs {
    std::string scene;
    double open = 0;
    std::vector<double> logic, draw, backdrops;
    double worst = 0;
    std::set<const Picture*> shown;
    std::vector<std::string> waitedFor;
};

class Bench {
public:
    enum Drawing { EveryFrame, Samples };

    Bench(const Options& options, Size window, Drawing drawing)
        : session_(resized(options, window)), everyFrame_(drawing == EveryFrame) {
        session_.renderer();
        // The session plays no sound itself: the speaker plays what it is asked to, on a device that is
        // silent, so that decoding and mixing cost what they do in the game.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        speaker_.emplace(services().files).loopMusic("MainBgSound.mp3");
        walker_.watcher = [this] { measureFrame(); };
    }

    /// From the launch, through the ten levels.
    void playLevels() {
        beginScene(millisecondsOf([this] { session_.launch(); }));
        walker_.playToLevelScreen();
        for (int level = 1; level <= game::levelCount; ++level) {
            if (game::firstSceneOf(level)) walker_.playLevel(level);
        }
    }

    /// Through the shop, to the level screen.
    void playShop() {
        beginScene(millisecondsOf([this] { session_.open(firstSceneOf("shop")); }));
        walker_.playToLevelScreen();
    }

    std::vector<Costs> takeCosts() { return std::exchange(scenes_, {}); }

    /// When the first launch first showed something.
    double firstFrame() const { return firstFrame_.value_or(0); }

private:
    static Options resized(Options options, Size window) {
        options.window = window;
        return options;
    }

    double draw(const DrawList& quads) {
        return millisecondsOf([&] {
            session_.renderer().draw(quads);
            session_.renderer().waitUntilDrawn();
        });
    }

    // The first frame that shows the new scene, whether it slides in or not, is part of opening it.
    void beginScene(double buildTime) {
        scenes_.emplace_back().scene = session_.sceneName();
        scenes_.back().open = buildTime + draw(director().frame());
        echoSounds();
        speaker_->takeWaitedFor();  // what opening waits for is in its time, and allowed
        if (!firstFrame_) firstFrame_ = millisecondsSinceProcessStart();
        std::this_thread::sleep_for(settlingTime);
    }

    // A scene that is covered and comes back keeps its one row.
    void changeScene(double buildTime) {
        if (director().hasCoveredScene()) {
            if (!covered_) covered_ = scenes_.size() - 1;
        } else if (covered_) {
            std::swap(scenes_[*covered_], scenes_.back());
            return covered_.reset();
        }
        beginScene(buildTime);
    }

    // Has the speaker start and stop what the game did.
    void echoSounds() {
        const std::vector<Session::Sound>& sounds = session_.sounds;
        for (; echoed_ < sounds.size(); ++echoed_) {
            const EffectId id = speaker_->playEffect(sounds[echoed_].file, sounds[echoed_].loop);
            if (sounds[echoed_].loop) loops_.emplace_back(echoed_, id);
        }
        std::erase_if(loops_, [&](const auto& loop) {
            if (sounds[loop.first].stopped) speaker_->stopEffect(loop.second);
            return sounds[loop.first].stopped;
        });
    }

    void noteSoundWaits(Costs& costs) {
        echoSounds();
        std::ranges::copy(speaker_->takeWaitedFor(), std::back_inserter(costs.waitedFor));
    }

    // Shows every frame as the game's window does, but for one in every few, which shows the backdrops alone
    // instead: drawn after the frame's logic, they cost what they would in the game. A frame that would look
    // as the last one is not drawn again by the game, which only keeps up with its pictures then; it is timed
    // so here too, for drawing it all the same would time work that no child waits for. A round that only
    // weighs memory draws a sample of the frames, and each that brings a new picture or changes the scene; in
    // the others the renderer lets pictures go and gets them ready as the game's does, so that what it holds
    // does not depend on how fast the machine is.
    void measureFrame() {
        const double logic = session_.lastFrameMilliseconds();
        if (session_.sceneName() != scenes_.back().scene) return changeScene(logic);
        Costs& costs = scenes_.back();
        costs.logic.push_back(logic);

        DrawList quads;
        const double listing = millisecondsOf([&] { quads = director().frame(); });
        bool news = false;
        for (const Quad& quad : quads) news |= costs.shown.insert(quad.picture.get()).second;
        const bool inTransition = director().inTransition();
        const bool sampled = costs.logic.size() % framesBetweenSamples == 0;
        if (everyFrame_ && sampled && !news && !inTransition) {
            std::erase_if(quads, std::not_fn(isBackdrop));
            costs.backdrops.push_back(millisecondsOf([&] {
                session_.renderer().drawAlone(quads);
                session_.renderer().waitUntilDrawn();
            }));
            return noteSoundWaits(costs);
        }
        if (!everyFrame_ && !news && !sampled && !inTransition) {
            session_.renderer().keepUp();
            return noteSoundWaits(costs);
        }

        bool drawn = true;
        const double drawing = listing + (everyFrame_ ? show(quads, drawn) : draw(quads));
        costs.worst = std::max(costs.worst, logic + drawing);
        if (drawn) std::ranges::copy(session_.renderer().waitedFor(), std::back_inserter(costs.waitedFor));
        noteSoundWaits(costs);
        if (drawn && !inTransition) costs.draw.push_back(drawing);
    }

    // As the game's window shows a frame: answers whether it was drawn.
    double show(const DrawList& quads, bool& drawn) {
        return millisecondsOf([&] {
            drawn = session_.renderer().show(quads);
            if (drawn) session_.renderer().waitUntilDrawn();
        });
    }

    Session session_;
    const bool everyFrame_;
    std::optional<platform::SdlAudio> speaker_;
    Walker walker_{session_};
    std::vector<Costs> scenes_;
    std::optional<size_t> covered_;
    size_t echoed_ = 0;
    std::vector<std::pair<size_t, EffectId>> loops_;
    std::optional<double> firstFrame_;
};

// A figure, marked where it misses its target.
struct Figure {
    double value;
    bool missed;
};

std::ostream& operator<<(std::ostream& out, const Figure& figure) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(figure.value < 1 ? 3 : 1) << figure.value
         << (figure.missed ? "!" : " ");
    return out << std::setw(11) << text.str();
}

// After the rounds at the small window have let go of what they held. None if the peak cannot be reset here.
std::optional<double> largestWindowsPeak(const Options& options) {
    if (!forgetPeakMemory()) return {};
    Bench bench(options, largestWindow, Bench::Samples);
    bench.playLevels();
    bench.takeCosts();
    return peakMebibytes();
}

void printLargestWindowsPeak(std::optional<double> peak, std::ostream& out) {
    out << "at " << int(largestWindow.width) << "x" << int(largestWindow.height);
    if (!peak) {
        out << ", the peak cannot be told apart from the rounds before\n";
    } else {
        out << ", peak memory through all ten levels: " << Figure{*peak, *peak >= largestWindowsMemoryTarget}
            << " MiB  (target <" << largestWindowsMemoryTarget << ", pictures twice as dense)\n";
    }
}

}  // namespace

void runBench(const Options& options, std::optional<Size> drawingWindow, std::ostream& out) {
    const Size drawn = drawingWindow.value_or(usualDrawingWindow);
    double firstFrame = 0;
    std::vector<double> peaks;
    {
        Bench bench(options, memoryWindow, Bench::Samples);
        // What the bench notes of each frame is let go after each round: it is not the game's memory.
        bench.playLevels();
        bench.takeCosts();
        firstFrame = bench.firstFrame();
        peaks.push_back(peakMebibytes());
        const bool forgotten = forgetPeakMemory();
        bench.playLevels();
        bench.takeCosts();
        peaks.push_back(forgotten ? peakMebibytes() : 0);
        forgetPeakMemory();
        bench.playShop();
        peaks.push_back(forgotten ? peakMebibytes() : 0);
    }
    const std::optional<double> largestPeak = largestWindowsPeak(options);

    out << std::fixed << std::setprecision(1)
        << "first frame after launch: " << Figure{firstFrame, firstFrame > firstFrameTarget}
        << " ms   (target " << firstFrameTarget << ")\n";
    out << "at " << int(drawn.width) << "x" << int(drawn.height)
        << ", ms             open      logic       draw  backdrops  draw/back      worst  waited for\n"
        << "target                    <=" << openTarget << "     <" << logicTarget << "     <=" << frameTarget
        << "              <=" << overBackdropsTarget << "     <=" << frameTarget << "  nothing\n";
    std::set<std::string> listed;
    Bench drawing(options, drawn, Bench::EveryFrame);
    drawing.playLevels();
    drawing.playShop();
    for (const Costs& costs : drawing.takeCosts()) {
        if (costs.draw.empty() || !listed.insert(costs.scene).second) continue;
        const double draw = mean(costs.draw), backdrops = mean(costs.backdrops), logic = mean(costs.logic);
        const double ratio = backdrops > 0 ? draw / backdrops : 0;
        const bool closeUp = std::ranges::find(closeUps, costs.scene) != std::end(closeUps);
        out << std::left << std::setw(24) << costs.scene << std::right
            << Figure{costs.open, costs.open > openTarget} << Figure{logic, logic >= logicTarget}
            << Figure{draw, draw > frameTarget} << Figure{backdrops, false}
            << Figure{ratio, !closeUp && ratio > overBackdropsTarget}
            << Figure{costs.worst, costs.worst > frameTarget};
        if (closeUp) out << "  (a close-up: held to " << frameTarget << " ms a frame, not to its backdrops)";
        for (const std::string& file : costs.waitedFor) out << "  " << file << "!";
        out << std::endl;
    }

    out << "at " << int(memoryWindow.width) << "x" << int(memoryWindow.height)
        << ", peak memory through all ten levels: " << Figure{peaks[0], peaks[0] >= memoryTarget}
        << " MiB  (target <" << memoryTarget << ")\n";
    if (peaks[1] == 0) {
        out << "a second round's peak cannot be told apart: the process's peak cannot be reset here\n";
    } else {
        out << "peak memory in a second round:                    "
            << Figure{peaks[1], peaks[1] > peaks[0] + secondRoundSlack}
            << " MiB  (target <=" << peaks[0] + secondRoundSlack << ", the first's and " << secondRoundSlack
            << ")\n"
            << "peak memory in the shop, after them:              "
            << Figure{peaks[2], peaks[2] >= memoryTarget} << " MiB\n";
    }
    printLargestWindowsPeak(largestPeak, out);
}

}  // namespace playtest
