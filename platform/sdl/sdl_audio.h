#pragma once

#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/services.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/worker.h"

namespace platform {

/// Music is streamed; effects are decoded, as many channels as their files have, before the game can first
/// ask for them: all of them as the music starts, which the game does as it opens. The effects are mixed
/// here, over the music. With no sound device all is silent, and nothing else changes. An effect started
/// several times in one instant sounds once; a stopped one fades out in 10 ms. A new music volume is reached
/// in a glide, not a jump.
///
/// A voice, a sound whose mp3 tag gives its genre as speech, is heard above the rest while its words sound:
/// the other effects give way a little and the music by half, both of them further between 1 and 4 kHz,
/// where the voice's consonants are, and an older voice gives way to a newer one. All is back within a moment
/// of the last word. Every other effect sounds a little different each time, higher or lower and louder or
/// softer, as a real thing would, and not as a machine; the same seed gives the same plays.
class SdlAudio : public engine::Audio {
public:
    /// Milliseconds, from any start.
    using Clock = std::function<Uint64()>;

    explicit SdlAudio(const engine::Files& files, Clock clock = SDL_GetTicks64, uint32_t seed = 0);
    ~SdlAudio() override;

    void loopMusic(const std::string& file) override;
    engine::EffectId playEffect(const std::string& file, bool loop) override;
    void stopEffect(engine::EffectId id) override;
    void stopAllEffects() override;
    void setMusicVolume(double volume) override;
    void setEffectsVolume(double volume) override;

    void setPaused(bool paused);
    bool paused() const;
    /// The music's volume as it was last given to the mixer, from 0 to 128.
    int musicVolumeMixed() const { return musicMixed_; }
    /// Decodes every effect now, as `loopMusic` does for all but the music.
    void decodeAll();
    /// The effects that were started before they had been decoded, since the last call.
    std::vector<std::string> takeWaitedFor();
    /// How many effects sound, those fading out included.
    int playing() const;
    /// The samples that an effect keeps, once decoded: its channels' frames, one after another.
    size_t samplesKept(const std::string& file) const;

    /// Called on the mixer's thread after each buffer has been mixed, with the buffer as it will be heard and
    /// its length in frames, while the mixer is locked. It may call this object, which is then called from
    /// nowhere else.
    std::function<void(const Sint16* samples, int frames)> afterEachBuffer;
    static constexpr int rate = 44100;
    /// How long the music takes to glide from one volume to another.
    static constexpr double glideSeconds = 0.8;
    /// The game's music volumes were chosen beside effects mastered 12 dB quieter than ours. The menus'
    /// volume is lifted four times, which keeps the balance between the two that they gave; a softer one
    /// less, so that the levels' music, at two fifths of it, is heard 5 dB louder than it once was, still
    /// under the effects.
    static constexpr double musicLift = 4;
    static constexpr double menuVolume = 0.05;
    static double musicGain(double volume);
    /// What is left, while a voice's words sound, of the other effects, of the music, of what the two have
    /// between 1 and 4 kHz, where the consonants are, and of an older voice under a newer one.
    static constexpr double effectsUnderAVoice = 0.6;
    static constexpr double underAVoice = 0.5;
    static constexpr double consonantsUnderAVoice = 0.12;
    static constexpr double underANewerVoice = 0.2;
    /// The effects that are not voices are played this much softer than their files: a voice, which must be
    /// understood, stands that much further above them, and a busy scene stays near its loudness.
    static constexpr double othersLevel = 0.94;
    /// How far a play of an effect may be from the file: up or down in semitones, louder or softer in dB.
    static constexpr double pitchSpread = 1.5;
    static constexpr double levelSpread = 2;

private:
    struct Effect;
    struct Play;
    /// A two-pole band-pass, one for each side of the music.
    struct Band {
        std::array<float, 2> held{};
        float step(float x);
    };

    void fadeOut(Play& play);
    static void mixed(void* self, Uint8* stream, int bytes);
    void mixEffects(Sint16* stream, int frames);
    void sound(Play& play, uint64_t newest, int frames);
    void glideMusic(int frames);
    void decodeEvery(const std::string& except);

    const engine::Files& files_;
    const Clock clock_;
    const uint32_t seed_;
    bool open_ = false;
    std::map<std::string, std::shared_ptr<Effect>> effects_;
    std::string musicBytes_;
    Handle<Mix_Music, Mix_FreeMusic> music_;
    engine::EffectId lastId_ = 0;
    static constexpr int most = 48;
    mutable std::mutex mutex_;  // over what follows, shared by the game's thread and the mixer's
    std::vector<Play> plays_;
    std::vector<std::string> waitedFor_;
    float effectsVolume_ = 1;
    bool paused_ = false;
    uint64_t voices_ = 0;
    double musicTarget_ = 1;  // as the game set it
    // On its way there, the glide's ends, and how far along it is (0 to 1): the game's to set until the
    // music plays, and then the mixer's alone.
    double musicVolume_ = 1;
    double glideFrom_ = 1;
    double glideTo_ = 1;
    double glided_ = 1;
    double musicWay_ = 1;  // what is left of the music under a voice
    // The mixer's thread's.
    std::vector<float> mix_;
    std::array<Band, 2> bands_;
    float consonants_ = 1;  // what is left of the rest's 1 to 4 kHz
    bool speaking_ = false;
    std::atomic<bool> musicPlaying_ = false;
    std::atomic<int> musicMixed_ = MIX_MAX_VOLUME;
};

}  // namespace platform
