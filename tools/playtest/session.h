#pragma once

#include <chrono>
#include <filesystem>
#include <iosfwd>
#include <map>
#include <set>

#include "engine/engine.h"
#include "platform/desktop/asset_folder.h"
#include "platform/sdl/sdl_renderer.h"
#include "tools/playtest/playable.h"

namespace playtest {

using namespace engine;

struct Options {
    Size window = stageSize;
    int seed = 1;
    int fps = 60;  ///< 0 is uneven: every frame takes from 2 to 50 ms.
    bool online = false;
    int product = 1;  ///< What the shop's customer wants.
    std::ostream* trace = nullptr;
    /// Hears all that the game asks of its sound, in the order it asks, besides the session.
    Audio* speaker = nullptr;
    size_t pictureBudget = platform::SdlRenderer::Options{}.pictureBudget;
};

/// The real game on the real assets, with no window, no sound card and empty settings. Time passes only when
/// it is told to, and the same options and input give the same run. One at a time.
class Session : public Playable, private Audio, private Java, private System {
public:
    struct Sound {
        std::string file;
        bool loop;
        bool stopped = false;
    };
    struct JavaCall {
        std::string method;
        std::vector<JavaValue> arguments;
    };

    explicit Session(const Options& options = {});
    ~Session() override;

    /// Starts the game as a player would, at the loading screen.
    void launch();
    /// Starts it at a scene of this class instead, or goes there.
    void open(const std::string& className);
    /// Starts it at a scene that is not in the game, which a test makes itself.
    void open(const SceneMaker& scene) { start(scene); }

    void frame() override;
    /// Rounded to whole frames.
    void wait(double seconds);

    // Input takes no time. Points are on the stage.
    void down(int finger, Vec2 point) override;
    void move(int finger, Vec2 point) override;
    void up(int finger) override;
    void cancel(int finger);
    void back();
    void tap(Vec2 point);
    const std::map<int, Vec2>& fingersDown() const override { return fingers_; }

    void shot(const std::filesystem::path& file) { shot(file, director().frame()); }
    void shot(const std::filesystem::path& file, const DrawList& quads);
    /// Writes every sprite into the trace.
    void dump();

    const Options& options() const { return options_; }
    double time() const override { return seconds(time_); }
    /// What the last frame's logic took on the wall clock.
    double lastFrameMilliseconds() const { return lastFrameCost_.count(); }
    std::string sceneName() const override;
    uint32_t seed() const override { return options_.seed; }
    /// Opens the offscreen view if that has not been needed yet.
    platform::SdlRenderer& renderer();

    // What the game has done to its surroundings.
    std::vector<Sound> sounds;  ///< An effect's id is its place here, from 1.
    std::vector<JavaCall> javaCalls;
    std::vector<std::string> logLines;
    std::vector<std::string> openedUrls;
    double musicVolume = 1;
    double effectsVolume = 1;
    int timesPlayed(const std::string& file) const;

    /// What Java methods answer, by name; the others are not found.
    std::map<std::string, JavaValue> javaAnswers;

private:
    class LateRenderer;

    void start(SceneMaker opening);
    void traceInput(const std::string& verb, int finger, std::optional<Vec2> point = {});
    /// Step_No, in a scene's first frame and whenever it has changed.
    void traceStep();
    /// Only a change, of the scene already traced: one that has not yet had its first frame waits for it.
    void traceStepChange();
    void requireSound(const std::string& file);

    void loopMusic(const std::string& file) override;
    EffectId playEffect(const std::string& file, bool loop) override;
    void stopEffect(EffectId id) override;
    void stopAllEffects() override;
    void setMusicVolume(double volume) override;
    void setEffectsVolume(double volume) override;
    std::optional<JavaValue> call(const JavaMethod& method, const std::vector<JavaValue>& arguments) override;
    void log(const std::string&, const std::string& line) override { logLines.push_back(line); }
    void openUrl(const std::string& address) override { openedUrls.push_back(address); }

    const Options options_;
    platform::AssetFolder files_;
    Settings settings_;
    std::unique_ptr<LateRenderer> renderer_;
    Engine engine_;
    Random frameTimes_;
    int frames_ = 0;
    Micros time_ = 0;
    std::chrono::duration<double, std::milli> lastFrameCost_{};
    std::map<int, Vec2> fingers_;
    std::set<std::string> soundsFound_;
    std::vector<EffectId> speakerIds_;  ///< The speaker's id for each of ours.
    std::optional<int> tracedStep_;
    const Scene* tracedScene_ = nullptr;
};

}  // namespace playtest
