#include "tools/playtest/bench.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <iomanip>
#include <numeric>
#include <ostream>
#include <utility>

#include "platform/sdl/sdl_audio.h"
#include "shell/routes.h"
#include "tools/playtest/walker.h"

namespace playtest {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int framesBetweenSamples = 40;
// A player needs a second before anything can be touched, and the decoders have that long too.
constexpr auto settlingTime = std::chrono::milliseconds(500);

double millisecondsOf(const auto& work) {
    const Clock::time_point start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double mean(const std::vector<double>& values) {
    return std::reduce(values.begin(), values.end()) / values.size();
}

double peakMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

bool isBackdrop(const Quad& quad) {
    return quad.picture && quad.picture->size.width >= stageSize.width &&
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
    explicit Bench(const Options& options) : session_(options) {
        session_.renderer();
        // The session plays no sound, but the game's would take memory.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        speaker_.emplace(services().files).loopMusic("MainBgSound.mp3");
        walker_.watcher = [this] { measureFrame(); };
    }

    std::vector<Costs> playEverything() {
        beginScene(millisecondsOf([this] { session_.launch(); }));
        walker_.playToLevelScreen();
        for (int level = 1; level <= game::levelCount; ++level) {
            if (game::firstSceneOf(level)) walker_.playLevel(level);
        }
        beginScene(millisecondsOf([this] { session_.open(firstSceneOf("shop")); }));
        walker_.playToLevelScreen();
        return std::exchange(scenes_, {});
    }

private:
    double draw(const DrawList& quads) {
        return millisecondsOf([&] {
            session_.renderer().draw(quads);
            session_.renderer().waitUntilDrawn();
        });
    }

    void beginScene(double buildTime) {
        DrawList alone;
        director().runningScene()->draw(alone, {});
        scenes_.emplace_back().scene = session_.sceneName();
        scenes_.back().open = buildTime + draw(alone);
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

    // Draws a sample of the frames, and every one that brings a new picture.
    void measureFrame() {
        const double logic = session_.lastFrameMilliseconds();
        if (session_.sceneName() != scenes_.back().scene) return changeScene(logic);
        Costs& costs = scenes_.back();
        costs.logic.push_back(logic);
        if (director().inTransition()) {
            if (costs.logic.size() % 10 == 1) draw(director().frame());
            return;
        }

        DrawList quads;
        const double listing = millisecondsOf([&] { quads = director().frame(); });
        bool news = false;
        for (const Quad& quad : quads) news |= costs.shown.insert(quad.picture.get()).second;
        const bool sampled = costs.logic.size() % framesBetweenSamples == 0;
        if (!news && !sampled) return;

        const double drawing = listing + draw(quads);
        costs.worst = std::max(costs.worst, logic + drawing);
        std::ranges::copy(session_.renderer().waitedFor(), std::back_inserter(costs.waitedFor));
        if (!sampled) return;
        costs.draw.push_back(drawing);
        std::erase_if(quads, std::not_fn(isBackdrop));
        costs.backdrops.push_back(draw(quads));
    }

    Session session_;
    std::optional<platform::SdlAudio> speaker_;
    Walker walker_{session_};
    std::vector<Costs> scenes_;
    std::optional<size_t> covered_;
};

}  // namespace

void runBench(const Options& options, std::ostream& out) {
    Bench bench(options);
    out << "ms                            open     logic      draw backdrops     worst  waited for\n"
        << std::fixed;
    std::set<std::string> listed;
    for (const Costs& costs : bench.playEverything()) {
        if (costs.draw.empty() || !listed.insert(costs.scene).second) continue;
        out << std::left << std::setw(24) << costs.scene << std::right << std::setprecision(3);
        for (const double value :
             {costs.open, mean(costs.logic), mean(costs.draw), mean(costs.backdrops), costs.worst}) {
            out << std::setw(10) << value;
        }
        for (const std::string& picture : costs.waitedFor) out << "  " << picture;
        out << std::endl;
    }
    out << std::setprecision(1) << "peak memory: " << peakMebibytes() << " MiB" << std::endl;
    bench.playEverything();
    out << "after a second round: " << peakMebibytes() << " MiB\n";
}

}  // namespace playtest
