#pragma once

#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "engine/services.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/worker.h"

namespace platform {

/// Music is streamed; effects are decoded in the background from the start. With no sound device all is
/// silent, and nothing else changes. An effect started several times in one instant sounds once; a stopped
/// one fades out in 10 ms. A new music volume is reached in a glide, not a jump.
///
/// A voice, a sound whose mp3 tag gives its genre as speech, is heard above the rest: while one speaks, the
/// other effects and the music make way for it, and so does an older voice for a newer one. An effect started
/// again soon after itself lands each time a little softer or duller, as a real thing would, and not as a
/// machine.
class SdlAudio : public engine::Audio {
public:
    /// Milliseconds, from any start.
    using Clock = std::function<Uint64()>;

    explicit SdlAudio(const engine::Files& files, Clock clock = SDL_GetTicks64);
    ~SdlAudio() override;

    void loopMusic(const std::string& file) override;
    engine::EffectId playEffect(const std::string& file, bool loop) override;
    void stopEffect(engine::EffectId id) override;
    void stopAllEffects() override;
    void setMusicVolume(double volume) override;
    void setEffectsVolume(double volume) override;

    void setPaused(bool paused);
    /// The music's volume as it was last given to the mixer, from 0 to 128.
    int musicVolumeMixed() const { return musicMixed_; }
    /// Decodes every effect now, on this thread, as the mixer's thread cannot while it is locked.
    void decodeAll();
    /// The effects that were started before they had been decoded, since the last call.
    std::vector<std::string> takeWaitedFor() { return std::exchange(waitedFor_, {}); }

    /// Called on the mixer's thread after each buffer has been mixed, with the buffer's length in frames,
    /// while the mixer is locked. It may call this object, which is then called from nowhere else.
    std::function<void(int frames)> afterEachBuffer;
    static constexpr int rate = 44100;
    /// How long the music takes to glide from one volume to another.
    static constexpr double glideSeconds = 0.8;
    /// The game's music volumes were chosen beside effects mastered 12 dB quieter than ours; this keeps the
    /// balance between the two that they gave.
    static constexpr double musicLift = 4;
    /// What is left of the music under a voice, of the other effects, and of an older voice under a
    /// newer one. The effects make way as far as an older voice does: a clatter or a chime under a word
    /// masks it as much as another word does. The music, softer and steadier, goes on beneath, never below
    /// half of its loudness in a level.
    static constexpr double underAVoice = 0.6;
    static constexpr double effectsUnderAVoice = 0.2;
    static constexpr double underANewerVoice = 0.2;

private:
    struct Effect;
    /// What the mixer's thread keeps of the effect on a channel, to make way for a voice.
    struct Way {
        std::atomic<uint64_t> voice = 0;  // which voice it is, counting from 1, or 0 for the other effects
        std::atomic<bool> starting = false;
        float gain = 1;
        float target = 1;
        // Of a quick repeat: how strong, and how bright (1, or less for a low-pass over the frames).
        float level = 1;
        float brightness = 1;
        std::array<float, 2> dulled{};
    };

    /// None once it has ended.
    std::optional<int> channelOf(engine::EffectId id) const;
    void fadeOut(int channel);
    static void mixed(void* self, Uint8* stream, int bytes);
    static void makeWay(int channel, void* stream, int bytes, void* way);
    void glideMusic(int frames);
    void aimWays();

    const engine::Files& files_;
    const Clock clock_;
    bool open_ = false;
    std::map<std::string, std::shared_ptr<Effect>> effects_;
    std::string musicBytes_;
    Handle<Mix_Music, Mix_FreeMusic> music_;
    engine::EffectId lastId_ = 0;
    static constexpr int channels = 48;
    std::array<engine::EffectId, channels> lastOnChannel_{};
    std::array<int, channels> framesLeft_{};  // of a channel's fade, counted down by the mixer
    std::array<Way, channels> ways_;
    uint64_t voices_ = 0;
    uint32_t repeats_ = 0;
    // The mixer's thread's.
    double musicWay_ = 1;
    bool speaking_ = false;
    std::vector<std::string> waitedFor_;
    std::atomic<double> musicTarget_ = 1;  // as the game set it
    // On its way there, the glide's ends, and how far along it is (0 to 1). The mixer's thread's alone once
    // the music plays.
    double musicVolume_ = 1;
    double glideFrom_ = 1;
    double glideTo_ = 1;
    double glided_ = 1;
    std::atomic<bool> musicPlaying_ = false;
    std::atomic<int> musicMixed_ = MIX_MAX_VOLUME;
    std::optional<Workers> decoder_;
};

}  // namespace platform
