#include "platform/sdl/sdl_audio.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <span>

namespace platform {

using engine::AssetError;
using engine::EffectId;

namespace {

constexpr int allChannels = -1;
constexpr int endlessly = -1;
constexpr Uint64 instant = 8;  // milliseconds
// A stopped effect fades out over this many frames, 10 ms, rather than ending in a click. The mixer halts a
// channel only between its buffers, so it goes on in silence until then.
constexpr int fadeFrames = 441;
constexpr int fadedAfter = 30;  // milliseconds

int mixerVolume(double volume) { return std::lround(volume * MIX_MAX_VOLUME); }

// Runs on the mixer's thread, over each buffer of one channel's stereo samples.
void fade(int, void* stream, int bytes, void* framesLeft) {
    int& left = *static_cast<int*>(framesLeft);
    const std::span samples(static_cast<Sint16*>(stream), bytes / sizeof(Sint16));
    for (size_t i = 0; i + 1 < samples.size(); i += 2, left = std::max(left - 1, 0)) {
        samples[i] = samples[i] * left / fadeFrames;
        samples[i + 1] = samples[i + 1] * left / fadeFrames;
    }
}

}  // namespace

struct SdlAudio::Effect : Job {
    Effect(const engine::Files& files, std::string name) : files(files), name(std::move(name)) {}

    void work() override {
        const std::string bytes = files.read(name);
        // The mixer does not close a stream too short to tell its format, so we close it ourselves.
        const Handle<SDL_RWops, SDL_RWclose> stream(streamOf(bytes));
        chunk.reset(Mix_LoadWAV_RW(stream.get(), false));
        if (!chunk) throw AssetError(name, Mix_GetError());
    }

    const engine::Files& files;
    const std::string name;
    Handle<Mix_Chunk, Mix_FreeChunk> chunk;
    // Its latest start that was not a loop.
    EffectId id = 0;
    Uint64 startedAt = 0;
};

SdlAudio::SdlAudio(const engine::Files& files) : files_(files) {
    for (const std::string& name : files.names()) {
        if (name.ends_with(".mp3") || name.ends_with(".ogg"))
            effects_[name] = std::make_shared<Effect>(files, name);
    }
    // No format changes allowed: SDL then resamples the mix, not each loop on its own.
    open_ = Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0) == 0;
    if (!open_) {
        std::cerr << "tumbleroot: playing without sound: " << SDL_GetError() << std::endl;
        return;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    Mix_AllocateChannels(channels);
}

SdlAudio::~SdlAudio() {
    decoder_.reset();
    effects_.clear();
    music_.reset();
    if (open_) Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::loopMusic(const std::string& file) {
    music_.reset();
    musicBytes_ = files_.read(file);
    if (!open_) return;
    music_.reset(Mix_LoadMUS_RW(streamOf(musicBytes_), true));
    if (!music_) throw AssetError(file, Mix_GetError());
    Mix_PlayMusic(music_.get(), endlessly);

    // Only now do we know which of the sounds is the long one, not to be decoded whole.
    decoder_.emplace(1);
    for (const auto& [name, effect] : effects_) {
        if (name != file) decoder_->add(effect);
    }
}

EffectId SdlAudio::playEffect(const std::string& file, bool loop) {
    const auto found = effects_.find(file);
    if (found == effects_.end()) throw AssetError(file, "no such sound");
    if (!open_) return ++lastId_;

    Effect& effect = *found->second;
    if (!loop && SDL_GetTicks64() - effect.startedAt < instant && channelOf(effect.id)) return effect.id;
    ++lastId_;
    if (!effect.done()) waitedFor_.push_back(file);
    effect.finish();
    const int channel = Mix_PlayChannel(allChannels, effect.chunk.get(), loop ? endlessly : 0);
    if (channel >= 0) lastOnChannel_[channel] = lastId_;
    if (!loop) {
        effect.id = lastId_;
        effect.startedAt = SDL_GetTicks64();
    }
    return lastId_;
}

std::optional<int> SdlAudio::channelOf(EffectId id) const {
    const int channel = std::ranges::find(lastOnChannel_, id) - lastOnChannel_.begin();
    if (id == 0 || channel == std::ssize(lastOnChannel_) || !Mix_Playing(channel)) return std::nullopt;
    return channel;
}

void SdlAudio::stopEffect(EffectId id) {
    if (const std::optional<int> channel = channelOf(id)) fadeOut(*channel);
}

void SdlAudio::stopAllEffects() {
    for (int channel = 0; channel < channels; ++channel) {
        if (channelOf(lastOnChannel_[channel])) fadeOut(channel);
    }
}

// To the game the effect has ended at once.
void SdlAudio::fadeOut(int channel) {
    lastOnChannel_[channel] = 0;
    framesLeft_[channel] = fadeFrames;
    Mix_RegisterEffect(channel, fade, nullptr, &framesLeft_[channel]);
    Mix_ExpireChannel(channel, fadedAfter);
}

void SdlAudio::setMusicVolume(double volume) {
    if (open_) Mix_VolumeMusic(mixerVolume(volume));
}

void SdlAudio::setEffectsVolume(double volume) {
    if (open_) Mix_Volume(allChannels, mixerVolume(volume));
}

void SdlAudio::setPaused(bool paused) {
    if (!open_) return;
    if (paused) {
        Mix_Pause(allChannels);
        Mix_PauseMusic();
    } else {
        Mix_Resume(allChannels);
        Mix_ResumeMusic();
    }
}

}  // namespace platform
