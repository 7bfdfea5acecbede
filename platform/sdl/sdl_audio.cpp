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
constexpr Uint64 soonAfter = 500;
// A stopped effect fades out over this many frames, 10 ms, rather than ending in a click. The mixer halts a
// channel only between its buffers, so it goes on in silence until then.
constexpr int fadeFrames = 441;
constexpr int fadedAfter = 30;  // milliseconds

int mixerVolume(double volume) { return std::lround(volume * MIX_MAX_VOLUME); }

// How fast a gain goes down to make way for a voice, and up again after it, in each frame.
const float makingWay = 1 - std::exp(-1 / (0.015f * SdlAudio::rate));
const float comingBack = 1 - std::exp(-1 / (0.2f * SdlAudio::rate));

uint32_t bigEndian(const std::string& bytes, size_t at, int bitsPerByte) {
    uint32_t number = 0;
    for (size_t i = at; i < at + 4; ++i) number = number << bitsPerByte | uint8_t(bytes[i]);
    return number;
}

// Whether an mp3's ID3v2 tag gives its genre as speech, by name or by number.
bool saysItIsSpeech(const std::string& bytes) {
    if (bytes.size() < 10 || bytes.compare(0, 3, "ID3") != 0) return false;
    const int version = bytes[3];
    const size_t end = std::min<size_t>(bytes.size(), 10 + bigEndian(bytes, 6, 7));
    for (size_t at = 10; at + 11 <= end && bytes[at] != '\0';) {
        const size_t size = bigEndian(bytes, at + 4, version >= 4 ? 7 : 8);
        if (bytes.compare(at, 4, "TCON") == 0) {
            const std::string genre = bytes.substr(at + 11, std::min(size, end - at - 10) - 1);
            return genre.starts_with("Speech") || genre.starts_with("(101)") || genre.starts_with("101");
        }
        at += 10 + size;
    }
    return false;
}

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
        if (!chunk) throw AssetError(name, "is not a sound", Mix_GetError());
        voice = saysItIsSpeech(bytes);
    }

    const engine::Files& files;
    const std::string name;
    Handle<Mix_Chunk, Mix_FreeChunk> chunk;
    bool voice = false;
    bool read = false;  // with no device
    // Its latest start that was not a loop.
    EffectId id = 0;
    Uint64 startedAt = 0;
};

SdlAudio::SdlAudio(const engine::Files& files, Clock clock) : files_(files), clock_(std::move(clock)) {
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
    Mix_SetPostMix(&SdlAudio::mixed, this);
}

SdlAudio::~SdlAudio() {
    if (open_) Mix_SetPostMix(nullptr, nullptr);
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
    if (!music_) throw AssetError(file, "is not a sound", Mix_GetError());
    Mix_PlayMusic(music_.get(), endlessly);
    musicPlaying_ = true;

    // Only now do we know which of the sounds is the long one, not to be decoded whole.
    decoder_.emplace(1);
    for (const auto& [name, effect] : effects_) {
        if (name != file) decoder_->add(effect);
    }
}

EffectId SdlAudio::playEffect(const std::string& file, bool loop) {
    const auto found = effects_.find(file);
    if (found == effects_.end()) throw AssetError(file, "is missing", "no such sound");
    if (!open_) {
        // Nothing is decoded with no device to hear it, but a damaged file is still found where it is needed.
        if (!std::exchange(found->second->read, true)) files_.read(file);
        return ++lastId_;
    }

    Effect& effect = *found->second;
    const Uint64 since = clock_() - effect.startedAt;
    if (!loop && since < instant && channelOf(effect.id)) return effect.id;
    ++lastId_;
    if (!effect.done()) waitedFor_.push_back(file);
    effect.finish();
    // Chosen first, so that the channel makes way for a voice from its first buffer on.
    int channel = Mix_GroupAvailable(allChannels);
    if (channel >= 0) {
        Way& way = ways_[channel];
        way.voice = effect.voice ? ++voices_ : 0;
        way.level = way.brightness = 1;
        if (!loop && effect.startedAt != 0 && since < soonAfter) {
            // Spread evenly, and never the same twice running.
            const double spread = std::fmod(++repeats_ * 0.6180339887, 1.0);
            way.level = float(0.55 + 0.45 * spread);
            way.brightness = float(0.3 + 0.7 * std::fmod(spread * 2.3, 1.0));
        }
        way.dulled = {};
        way.starting = true;
        Mix_RegisterEffect(channel, &SdlAudio::makeWay, nullptr, &ways_[channel]);
        channel = Mix_PlayChannel(channel, effect.chunk.get(), loop ? endlessly : 0);
    }
    if (channel >= 0) lastOnChannel_[channel] = lastId_;
    if (!loop) {
        effect.id = lastId_;
        effect.startedAt = clock_();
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
    musicTarget_ = volume;
    if (!open_ || musicPlaying_) return;
    musicVolume_ = glideFrom_ = glideTo_ = volume;
    musicMixed_ = mixerVolume(std::min(volume * musicLift, 1.0));
    Mix_VolumeMusic(musicMixed_);
}

void SdlAudio::setEffectsVolume(double volume) {
    if (open_) Mix_Volume(allChannels, mixerVolume(volume));
}

void SdlAudio::mixed(void* self, Uint8*, int bytes) {
    auto& audio = *static_cast<SdlAudio*>(self);
    const int frames = bytes / int(2 * sizeof(Sint16));
    audio.aimWays();
    audio.glideMusic(frames);
    if (audio.afterEachBuffer) audio.afterEachBuffer(frames);
}

// Evenly in loudness, as the ear hears it, from where it was to where it is going, in the same time however
// far. Nothing is taken as 40 dB below the other end, so that a fade to it or from it is heard all the way.
void SdlAudio::glideMusic(int frames) {
    const double target = musicTarget_;
    if (target != glideTo_) {
        glideFrom_ = musicVolume_;
        glideTo_ = target;
        glided_ = 0;
    }
    if (musicVolume_ != target) {
        glided_ = std::min(glided_ + frames / (glideSeconds * rate), 1.0);
        const double floor = 0.01 * std::max(glideFrom_, target);
        const double from = std::log(std::max(glideFrom_, floor));
        const double to = std::log(std::max(target, floor));
        musicVolume_ = glided_ == 1 ? target : std::exp(from + (to - from) * glided_);
    }
    const double way = speaking_ ? underAVoice : 1;
    musicWay_ += (way - musicWay_) * (1 - std::pow(1 - (way < musicWay_ ? makingWay : comingBack), frames));
    musicMixed_ = mixerVolume(std::min(musicVolume_ * musicLift, 1.0) * musicWay_);
    Mix_VolumeMusic(musicMixed_);
}

// For the next buffer: the newest voice speaking is heard in full, and all else makes way for it.
void SdlAudio::aimWays() {
    uint64_t newest = 0;
    for (int channel = 0; channel < channels; ++channel) {
        if (Mix_Playing(channel)) newest = std::max<uint64_t>(newest, ways_[channel].voice);
    }
    speaking_ = newest != 0;
    for (Way& way : ways_) {
        const uint64_t voice = way.voice;
        way.target = !newest || voice == newest ? 1 : voice ? underANewerVoice : effectsUnderAVoice;
    }
}

void SdlAudio::makeWay(int, void* stream, int bytes, void* data) {
    Way& way = *static_cast<Way*>(data);
    if (way.starting.exchange(false)) way.gain = way.target;
    const std::span samples(static_cast<Sint16*>(stream), bytes / sizeof(Sint16));
    if (way.gain == 1 && way.target == 1 && way.level == 1 && way.brightness == 1) return;
    const float speed = way.target < way.gain ? makingWay : comingBack;
    for (size_t i = 0; i + 1 < samples.size(); i += 2) {
        way.gain += (way.target - way.gain) * speed;
        for (size_t side = 0; side < 2; ++side) {
            float& dulled = way.dulled[side];
            dulled += (samples[i + side] - dulled) * way.brightness;
            samples[i + side] = Sint16(std::lround(dulled * way.gain * way.level));
        }
    }
    if (std::abs(way.gain - way.target) < 1e-4f) way.gain = way.target;
}

void SdlAudio::decodeAll() {
    for (const auto& [name, effect] : effects_) effect->attempt();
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
