#pragma once

#include <SDL_mixer.h>

#include <array>
#include <map>
#include <utility>
#include <vector>

#include "engine/services.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/worker.h"

namespace platform {

/// Music is streamed; effects are decoded in the background from the start. With no sound device all is
/// silent, and nothing else changes. An effect started several times in one instant sounds once; a stopped
/// one fades out in 10 ms.
class SdlAudio : public engine::Audio {
public:
    explicit SdlAudio(const engine::Files& files);
    ~SdlAudio() override;

    void loopMusic(const std::string& file) override;
    engine::EffectId playEffect(const std::string& file, bool loop) override;
    void stopEffect(engine::EffectId id) override;
    void stopAllEffects() override;
    void setMusicVolume(double volume) override;
    void setEffectsVolume(double volume) override;

    void setPaused(bool paused);
    /// The effects that were started before they had been decoded, since the last call.
    std::vector<std::string> takeWaitedFor() { return std::exchange(waitedFor_, {}); }

private:
    struct Effect;

    /// None once it has ended.
    std::optional<int> channelOf(engine::EffectId id) const;
    void fadeOut(int channel);

    const engine::Files& files_;
    bool open_ = false;
    std::map<std::string, std::shared_ptr<Effect>> effects_;
    std::string musicBytes_;
    Handle<Mix_Music, Mix_FreeMusic> music_;
    engine::EffectId lastId_ = 0;
    static constexpr int channels = 48;
    std::array<engine::EffectId, channels> lastOnChannel_{};
    std::array<int, channels> framesLeft_{};  // of a channel's fade, counted down by the mixer
    std::vector<std::string> waitedFor_;
    std::optional<Workers> decoder_;
};

}  // namespace platform
