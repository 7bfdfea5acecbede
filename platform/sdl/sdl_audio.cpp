#include "platform/sdl/sdl_audio.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <numbers>
#include <span>

namespace platform {

using engine::AssetError;
using engine::EffectId;

namespace {

constexpr int endlessly = -1;
constexpr Uint64 instant = 8;  // milliseconds
// A stopped effect fades out over this many frames, 10 ms, rather than ending in a click.
constexpr int fadeFrames = 441;
// A voice's words are where it comes within 40 dB of its loudest; the rest give way a little before them.
constexpr int quietest = 100;
constexpr int wayAhead = 441;

int mixerVolume(double volume) { return std::lround(volume * MIX_MAX_VOLUME); }

// How fast a gain goes down to make way for a voice, and up again after it, in each frame: back to within
// 0.2 dB of where it was 0.15 s after the words.
const float makingWay = 1 - std::exp(-1 / (0.015f * SdlAudio::rate));
const float comingBack = 1 - std::exp(-1 / (0.035f * SdlAudio::rate));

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

// A number from 0 to 1 for the nth play of a sound, spread evenly over the plays and never near the last one.
double spread(uint32_t start, uint64_t nth, double step) {
    return std::fmod(start / 4294967296.0 + double(nth) * step, 1.0);
}

uint32_t hashed(const std::string& name, uint32_t seed) {
    uint32_t hash = 2166136261u ^ seed;
    for (const char c : name) hash = (hash ^ uint8_t(c)) * 16777619u;
    return hash;
}

// Constant peak gain, centred on 2 kHz and wide enough that all of 1 to 4 kHz gives way, its ends by half.
struct BandShape {
    float b0, a1, a2;
};
const BandShape bandShape = [] {
    const double w = 2 * std::numbers::pi * 2000 / SdlAudio::rate;
    const double alpha = std::sin(w) / (2 * 0.4);
    return BandShape{float(alpha / (1 + alpha)), float(-2 * std::cos(w) / (1 + alpha)),
                     float((1 - alpha) / (1 + alpha))};
}();

}  // namespace

struct SdlAudio::Effect : Job {
    Effect(const engine::Files& files, std::string name) : files(files), name(std::move(name)) {}

    // The mixer gives us the device's two channels; a file that has one keeps one.
    void work() override {
        const std::string bytes = files.read(name);
        // The mixer does not close a stream too short to tell its format, so we close it ourselves.
        const Handle<SDL_RWops, SDL_RWclose> stream(streamOf(bytes));
        const Handle<Mix_Chunk, Mix_FreeChunk> chunk(Mix_LoadWAV_RW(stream.get(), false));
        if (!chunk) throw AssetError(name, "is not a sound", Mix_GetError());
        const std::span stereo(reinterpret_cast<const Sint16*>(chunk->abuf), chunk->alen / sizeof(Sint16));
        bool mono = true;
        for (size_t i = 0; mono && i + 1 < stereo.size(); i += 2) mono = stereo[i] == stereo[i + 1];
        channels = mono ? 1 : 2;
        if (mono) {
            samples.reserve(stereo.size() / 2);
            for (size_t i = 0; i < stereo.size(); i += 2) samples.push_back(stereo[i]);
        } else {
            samples.assign(stereo.begin(), stereo.end());
        }
        voice = saysItIsSpeech(bytes);
        if (voice) findWords();
    }

    void findWords() {
        int loudest = 0;
        for (const Sint16 sample : samples) loudest = std::max(loudest, std::abs(int(sample)));
        const auto loud = [&](Sint16 sample) { return std::abs(int(sample)) * quietest > loudest; };
        const auto first = std::ranges::find_if(samples, loud);
        const auto last = std::ranges::find_if(samples.rbegin(), samples.rend(), loud);
        wordsFrom = int(first - samples.begin()) / channels;
        wordsTo = int(samples.rend() - last) / channels;
    }

    int frames() const { return int(samples.size()) / channels; }

    const engine::Files& files;
    const std::string name;
    std::vector<Sint16> samples;
    int channels = 1;
    bool voice = false;
    bool read = false;  // with no device
    int wordsFrom = 0;  // frames
    int wordsTo = 0;
    uint32_t variety = 0;
    uint64_t plays = 0;
    // Its latest start that was not a loop.
    EffectId id = 0;
    Uint64 startedAt = 0;
};

struct SdlAudio::Play {
    EffectId id;
    std::shared_ptr<const Effect> effect;
    bool loop;
    double at = 0;    // frames into the effect
    double step = 1;  // frames a frame: higher or lower
    float level = 1;
    uint64_t voice = 0;  // which voice it is, counting from 1, or 0 for the other effects
    float gain = 1;      // as it gives way to a voice
    bool started = false;
    int fading = -1;  // frames left of its fade, once stopped

    bool speaks() const {
        return voice && fading < 0 && at + wayAhead >= effect->wordsFrom && at < effect->wordsTo;
    }
};

float SdlAudio::Band::step(float x) {
    const float y = bandShape.b0 * x + held[0];
    held[0] = held[1] - bandShape.a1 * y;
    held[1] = -bandShape.b0 * x - bandShape.a2 * y;
    return y;
}

SdlAudio::SdlAudio(const engine::Files& files, Clock clock, uint32_t seed)
    : files_(files), clock_(std::move(clock)), seed_(seed) {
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
    Mix_AllocateChannels(0);
    Mix_SetPostMix(&SdlAudio::mixed, this);
}

SdlAudio::~SdlAudio() {
    if (open_) Mix_SetPostMix(nullptr, nullptr);
    plays_.clear();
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
    decodeEvery(file);
}

// As the game waits for it: the mixer's decoders are not to be run on two threads at once.
void SdlAudio::decodeEvery(const std::string& except) {
    for (const auto& [name, effect] : effects_) {
        if (name != except) effect->attempt();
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
    const bool decoded = effect.done();
    effect.finish();
    const std::scoped_lock lock(mutex_);
    if (!decoded) waitedFor_.push_back(file);
    const Uint64 now = clock_();
    const bool again = std::ranges::any_of(
        plays_, [&](const Play& play) { return play.id == effect.id && play.fading < 0; });
    if (!loop && now - effect.startedAt < instant && again) return effect.id;
    ++lastId_;
    if (!loop) {
        effect.id = lastId_;
        effect.startedAt = now;
    }
    if (plays_.size() >= most) return lastId_;
    Play& play = plays_.emplace_back(Play{.id = lastId_, .effect = found->second, .loop = loop});
    if (effect.voice) {
        play.voice = ++voices_;
    } else {
        if (effect.plays == 0) effect.variety = hashed(file, seed_);
        const uint64_t nth = effect.plays++;
        const double pitch = pitchSpread * (2 * spread(effect.variety, nth, 0.6180339887) - 1);
        const double level = levelSpread * (2 * spread(effect.variety * 7u, nth, 0.4142135624) - 1);
        play.step = std::exp2(pitch / 12);
        play.level = float(std::pow(10, level / 20));
    }
    return lastId_;
}

void SdlAudio::stopEffect(EffectId id) {
    const std::scoped_lock lock(mutex_);
    for (Play& play : plays_) {
        if (play.id == id && id != 0) fadeOut(play);
    }
}

void SdlAudio::stopAllEffects() {
    const std::scoped_lock lock(mutex_);
    for (Play& play : plays_) fadeOut(play);
}

// To the game the effect has ended at once.
void SdlAudio::fadeOut(Play& play) {
    if (play.fading < 0) play.fading = fadeFrames;
}

// Given to the mixer outside the lock: the mixer's thread holds the device's own lock as it takes ours.
void SdlAudio::setMusicVolume(double volume) {
    int mixed = 0;
    {
        const std::scoped_lock lock(mutex_);
        musicTarget_ = volume;
        if (!open_ || musicPlaying_) return;
        musicVolume_ = glideFrom_ = glideTo_ = volume;
        mixed = musicMixed_ = mixerVolume(musicGain(volume) * musicWay_);
    }
    Mix_VolumeMusic(mixed);
}

double SdlAudio::musicGain(double volume) {
    return std::min(musicLift * menuVolume * std::pow(std::max(volume, 0.0) / menuVolume, 0.4), 1.0);
}

void SdlAudio::setEffectsVolume(double volume) {
    const std::scoped_lock lock(mutex_);
    effectsVolume_ = float(volume);
}

void SdlAudio::mixed(void* self, Uint8* stream, int bytes) {
    auto& audio = *static_cast<SdlAudio*>(self);
    const int frames = bytes / int(2 * sizeof(Sint16));
    audio.mixEffects(reinterpret_cast<Sint16*>(stream), frames);
    audio.glideMusic(frames);
    if (audio.afterEachBuffer) audio.afterEachBuffer(reinterpret_cast<const Sint16*>(stream), frames);
}

// Over the music that the mixer has put in the stream. The newest voice whose words sound is heard in full,
// and all else gives way to it.
void SdlAudio::mixEffects(Sint16* stream, int frames) {
    const std::scoped_lock lock(mutex_);
    uint64_t newest = 0;
    for (const Play& play : plays_) {
        if (play.speaks()) newest = std::max(newest, play.voice);
    }
    speaking_ = newest != 0;

    mix_.assign(stream, stream + 2 * frames);
    if (!paused_) {
        for (Play& play : plays_) {
            if (!play.voice) sound(play, newest, frames);
        }
    }
    // What the music and the other effects have between 1 and 4 kHz gives way to the voice's consonants.
    const float consonants = speaking_ ? float(consonantsUnderAVoice) : 1;
    const float speed = consonants < consonants_ ? makingWay : comingBack;
    for (int i = 0; i < frames; ++i) {
        consonants_ += (consonants - consonants_) * speed;
        for (int side = 0; side < 2; ++side) {
            float& sample = mix_[2 * i + side];
            sample -= (1 - consonants_) * bands_[side].step(sample);
        }
    }
    if (!paused_) {
        for (Play& play : plays_) {
            if (play.voice) sound(play, newest, frames);
        }
        std::erase_if(plays_, [](const Play& play) {
            const int length = play.effect->frames();
            return play.fading == 0 || length == 0 || (!play.loop && play.at >= length);
        });
    }
    for (int i = 0; i < 2 * frames; ++i)
        stream[i] = Sint16(std::lround(std::clamp(mix_[i], -32768.0f, 32767.0f)));
}

// Adds the next `frames` of a play to the mix, as far as it gives way to the newest voice.
void SdlAudio::sound(Play& play, uint64_t newest, int frames) {
    const float target = !newest || play.voice == newest ? 1
                         : play.voice                    ? float(underANewerVoice)
                                                         : float(effectsUnderAVoice);
    if (!play.started) play.gain = target;
    play.started = true;
    const Effect& effect = *play.effect;
    const int length = effect.frames();
    if (length == 0) return;
    const int channels = effect.channels;
    const float way = target < play.gain ? makingWay : comingBack;
    const float level = play.level * effectsVolume_ * (play.voice ? 1 : float(othersLevel));
    for (int i = 0; i < frames && play.fading != 0; ++i) {
        if (play.at >= length) {
            if (!play.loop) break;
            play.at -= length;
        }
        play.gain += (target - play.gain) * way;
        const int whole = int(play.at);
        const float part = float(play.at - whole);
        const int after = whole + 1 < length ? whole + 1 : play.loop ? 0 : whole;
        float faded = level * play.gain;
        if (play.fading > 0) faded *= float(play.fading--) / fadeFrames;
        for (int side = 0; side < 2; ++side) {
            const int channel = std::min(side, channels - 1);
            const float a = effect.samples[whole * channels + channel];
            const float b = effect.samples[after * channels + channel];
            mix_[2 * i + side] += (a + (b - a) * part) * faded;
        }
        play.at += play.step;
    }
}

// Evenly in loudness, as the ear hears it, from where it was to where it is going, in the same time however
// far. Nothing is taken as 40 dB below the other end, so that a fade to it or from it is heard all the way.
void SdlAudio::glideMusic(int frames) {
    const std::scoped_lock lock(mutex_);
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
    // Within the lock, so that it never comes after a volume that the game has set since.
    musicMixed_ = mixerVolume(musicGain(musicVolume_) * musicWay_);
    Mix_VolumeMusic(musicMixed_);
}

void SdlAudio::decodeAll() { decodeEvery(""); }

std::vector<std::string> SdlAudio::takeWaitedFor() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(waitedFor_, {});
}

int SdlAudio::playing() const {
    const std::scoped_lock lock(mutex_);
    return int(plays_.size());
}

size_t SdlAudio::samplesKept(const std::string& file) const {
    const auto found = effects_.find(file);
    return found != effects_.end() && found->second->done() ? found->second->samples.size() : 0;
}

bool SdlAudio::paused() const {
    const std::scoped_lock lock(mutex_);
    return paused_;
}

void SdlAudio::setPaused(bool paused) {
    if (!open_) return;
    {
        const std::scoped_lock lock(mutex_);
        paused_ = paused;
    }
    if (paused) {
        Mix_PauseMusic();
    } else {
        Mix_ResumeMusic();
    }
}

}  // namespace platform
