#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>

#include "platform/desktop/asset_folder.h"
#include "platform/sdl/sdl_audio.h"

namespace playtest {

/// The desktop game's own mixer, on SDL's disk driver, mixing as fast as it can but in step with the game's
/// clock: what the game asks at a moment is heard from the first buffer that starts at or after it, and each
/// buffer is mixed only once the game has passed its start, and so can ask nothing more for it. Calls are
/// made on the game's thread and carried out on the mixer's.
class Recorder : public engine::Audio {
public:
    /// `now` is the game's clock, in seconds.
    Recorder(const std::filesystem::path& wav, std::function<double()> now, uint32_t seed);
    /// Writes the mix, as long as the game has played, as 16-bit stereo.
    ~Recorder() override;

    /// Mixes up to the game's present, and waits for it.
    void catchUp();

    void loopMusic(const std::string& file) override;
    engine::EffectId playEffect(const std::string& file, bool loop) override;
    void stopEffect(engine::EffectId id) override;
    void stopAllEffects() override;
    void setMusicVolume(double volume) override;
    void setEffectsVolume(double volume) override;

private:
    struct Call {
        double time;
        int64_t frame;
        std::function<void()> work;
    };

    void ask(std::function<void()> work);
    void afterBuffer(const Sint16* samples, int frames);  // on the mixer's thread

    const platform::AssetFolder files_;
    const std::filesystem::path wav_;
    const std::filesystem::path raw_;
    const std::function<double()> now_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Call> calls_;
    int64_t mixed_ = 0;       // frames, since the game began
    bool recording_ = false;  // not while the sounds are decoded, before the game begins
    std::ofstream raw_out_;
    int64_t gameFrames_ = 0;  // the game's time, in frames: what the mixer may mix up to
    bool finished_ = false;   // it mixes on freely, and touches the mixer no more
    bool stilled_ = false;    // the mixer's thread has seen that it is finished
    Uint64 callTime_ = 0;     // milliseconds, the clock of the mixer's own
    engine::EffectId lastId_ = 0;
    std::vector<engine::EffectId> mixerIds_;  // by ours, from 1; the mixer's thread's alone
    std::optional<platform::SdlAudio> mixer_;
};

}  // namespace playtest
