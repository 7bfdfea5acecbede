/*
 * Records the game's sound by letting two threads take turns under one mutex and one condition
 * variable. The game's thread queues its calls with their time, and catchUp raises gameFrames_;
 * the mixer's thread, in afterBuffer, writes a buffer to a raw file, waits until the game has
 * passed its end and then carries out the calls that are due. The destructor ends these turns
 * before it makes the raw file into a WAV.
 */
#include "tools/playtest/listen.h"

#include <chrono>
#include <fstream>

namespace playtest {
namespace {

using platform::SdlAudio;

// Lowest byte first, as WAV wants it: 44100, which is 0xAC44, in four bytes gives 44 AC 00 00.
void put(std::ostream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(char(value >> (8 * i) & 0xff));
}

// A frame is two samples of two bytes, so reading frames * 4 bytes cuts off what was mixed past
// the game's end. If the raw file is shorter, the sizes in the header follow what was read.
void writeWav(const std::filesystem::path& raw, const std::filesystem::path& wav, int64_t frames) {
    std::ifstream in(raw, std::ios::binary);
    std::string samples(frames * 4, '\0');
    in.read(samples.data(), std::streamsize(samples.size()));
    samples.resize(in.gcount());
    std::ofstream out(wav, std::ios::binary);
    const auto bytes = uint32_t(samples.size());
    out << "RIFF";
    put(out, 36 + bytes, 4);
    out << "WAVEfmt ";
    put(out, 16, 4);
    put(out, 1, 2);  // whole numbers
    put(out, 2, 2);
    put(out, SdlAudio::rate, 4);
    put(out, SdlAudio::rate * 4, 4);
    put(out, 4, 2);
    put(out, 16, 2);
    out << "data";
    put(out, bytes, 4);
    out.write(samples.data(), std::streamsize(samples.size()));
    if (!out) throw std::runtime_error("cannot write " + wav.string());
}

}  // namespace

Recorder::Recorder(const std::filesystem::path& wav, std::function<double()> now, uint32_t seed)
    : wav_(wav), raw_(std::filesystem::path(wav) += ".raw"), now_(std::move(now)) {
    // The mix is taken as the mixer hands it over, buffer by buffer, rather than as the driver writes it.
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
    mixer_.emplace(
        files_, [this] { return callTime_; }, seed);
    mixer_->afterEachBuffer = [this](const Sint16* samples, int frames) { afterBuffer(samples, frames); };
    mixer_->decodeAll();
    raw_out_.open(raw_, std::ios::binary);
    const std::scoped_lock lock(mutex_);
    // Buffers mixed before this were neither written nor counted, so frame 0 is the start of the
    // next one. The raw file must be open by now.
    recording_ = true;
}

Recorder::~Recorder() {
    int64_t frames = 0;
    {
        const std::scoped_lock lock(mutex_);
        frames = gameFrames_;
        finished_ = true;
    }
    changed_.notify_all();
    {
        // Until the mixer's thread is past any call that it was making, the mixer must stay.
        std::unique_lock lock(mutex_);
        // The limit keeps the destructor from waiting for ever if no further buffer comes.
        changed_.wait_for(lock, std::chrono::seconds(5), [&] { return stilled_; });
    }
    mixer_.reset();
    raw_out_.close();
    writeWav(raw_, wav_, frames);
    std::filesystem::remove(raw_);
}

void Recorder::catchUp() {
    std::unique_lock lock(mutex_);
    gameFrames_ = std::llround(now_() * SdlAudio::rate);
    changed_.notify_all();
    // At 0.5 s the game is at frame 22050; with buffers of 1024 frames the mixer would stop at
    // 22528, the first end of a buffer at or past it.
    changed_.wait(lock, [&] { return mixed_ >= gameFrames_; });
}

void Recorder::afterBuffer(const Sint16* samples, int frames) {
    std::deque<Call> due;
    {
        std::unique_lock lock(mutex_);
        if (!recording_ || stilled_) return;
        raw_out_.write(reinterpret_cast<const char*>(samples), std::streamsize(frames) * 4);
        mixed_ += frames;
        changed_.notify_all();
        // Between its frames the game may still ask for more at the moment that it has come to.
        changed_.wait(lock, [&] { return finished_ || gameFrames_ > mixed_; });
        if (finished_) {  // what would come after the end is not heard
            stilled_ = true;
            changed_.notify_all();
            return;
        }
        while (!calls_.empty() && calls_.front().frame <= mixed_) {
            due.push_back(std::move(calls_.front()));
            calls_.pop_front();
        }
    }
    // The calls were moved out so that they run without the lock, each with the mixer's clock set
    // to the moment it was asked.
    for (Call& call : due) {
        callTime_ = std::llround(call.time * 1000);
        call.work();
    }
}

void Recorder::ask(std::function<void()> work) {
    const std::scoped_lock lock(mutex_);
    const double now = now_();
    calls_.push_back({now, std::llround(now * SdlAudio::rate), std::move(work)});
}

void Recorder::loopMusic(const std::string& file) {
    ask([=, this] { mixer_->loopMusic(file); });
}

engine::EffectId Recorder::playEffect(const std::string& file, bool loop) {
    ask([=, this] { mixerIds_.push_back(mixer_->playEffect(file, loop)); });
    // The id is given before the mixer has made its own. As calls keep their order, the third
    // effect's id, 3, finds the mixer's at index 2.
    return ++lastId_;
}

void Recorder::stopEffect(engine::EffectId id) {
    if (id != 0) ask([=, this] { mixer_->stopEffect(mixerIds_.at(id - 1)); });
}

void Recorder::stopAllEffects() {
    ask([this] { mixer_->stopAllEffects(); });
}

void Recorder::setMusicVolume(double volume) {
    ask([=, this] { mixer_->setMusicVolume(volume); });
}

void Recorder::setEffectsVolume(double volume) {
    ask([=, this] { mixer_->setEffectsVolume(volume); });
}

}  // namespace playtest
