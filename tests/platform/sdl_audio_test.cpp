#include "platform/sdl/sdl_audio.h"

#include <gmock/gmock.h>

#include <set>
#include <span>

#include "platform/desktop/asset_folder.h"
#include "tests/support/scratch_folder.h"

namespace platform {
namespace {

constexpr const char* loop = "BucketWater.mp3";

struct Sound : testing::Test {
    Sound() { useDriver("dummy"); }
    static void useDriver(const char* name) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, name, SDL_HINT_OVERRIDE);
    }
    // A stopped effect plays on, fading, for a buffer or two.
    static int playingOnceFaded(const SdlAudio& audio) {
        SDL_Delay(150);
        return audio.playing();
    }
    AssetFolder files;
};

TEST_F(Sound, AnOldIdNeverStopsANewEffect) {
    SdlAudio audio(files);
    const engine::EffectId old = audio.playEffect(loop, true);
    audio.stopEffect(old);
    for (int i = 0; i < 32; ++i) EXPECT_GT(audio.playEffect(loop, true), old);
    audio.stopEffect(old);
    audio.stopEffect(0);
    EXPECT_EQ(playingOnceFaded(audio), 32);
    audio.stopAllEffects();
    EXPECT_EQ(playingOnceFaded(audio), 0);
}

TEST_F(Sound, AnEffectStartedManyTimesAtOnceDoesNotPileUp) {
    SdlAudio audio(files);
    for (int i = 0; i < 9; ++i) audio.playEffect("add_water.mp3", false);
    EXPECT_LE(audio.playing(), 2);  // a busy machine may split the instant
    audio.stopAllEffects();
    audio.playEffect("add_water.mp3", false);
    EXPECT_EQ(playingOnceFaded(audio), 1);
}

// The loudest sample of each millisecond of a stereo mix.
std::vector<int> loudnessByMillisecond(const std::string& mix) {
    const std::span samples(reinterpret_cast<const Sint16*>(mix.data()), mix.size() / sizeof(Sint16));
    std::vector<int> loudest;
    for (size_t i = 0; i < samples.size(); ++i) {
        if (i % 88 == 0) loudest.push_back(0);
        loudest.back() = std::max(loudest.back(), std::abs(int(samples[i])));
    }
    return loudest;
}

TEST_F(Sound, AStoppedLoopFadesOutRatherThanClicksAndItsChannelPlaysTheNextInFull) {
    const ScratchFolder folder;
    setenv("SDL_DISKAUDIOFILE", (folder.path / "mix.raw").c_str(), 1);
    useDriver("disk");
    {
        SdlAudio audio(files);
        for (int round = 0; round < 2; ++round) {
            const engine::EffectId first = audio.playEffect(loop, true);
            SDL_Delay(300);
            audio.stopEffect(first);
            SDL_Delay(200);
            audio.playEffect(loop, true);
            SDL_Delay(300);
            audio.stopAllEffects();
            SDL_Delay(200);
        }
    }
    const std::vector<int> loudness = loudnessByMillisecond(folder.read("mix.raw"));
    int stops = 0;
    for (size_t ms = 250; ms < loudness.size(); ++ms) {
        if (loudness[ms] != 0 || loudness[ms - 1] == 0) continue;
        ++stops;
        const int before = *std::max_element(&loudness[ms - 250], &loudness[ms - 20]);
        EXPECT_GT(before, 1000) << "at " << ms << " ms";
        EXPECT_LT(loudness[ms - 1], before / 10) << "at " << ms << " ms";
    }
    EXPECT_EQ(stops, 4);
}

TEST_F(Sound, AnEffectThatHadToBeDecodedOnTheSpotIsNamedOnce) {
    SdlAudio audio(files);  // no music yet, so nothing is decoded ahead
    audio.playEffect(loop, false);
    audio.playEffect(loop, true);
    EXPECT_THAT(audio.takeWaitedFor(), testing::ElementsAre(loop));
    audio.playEffect(loop, false);
    EXPECT_THAT(audio.takeWaitedFor(), testing::IsEmpty());
}

TEST_F(Sound, VolumesAreRounded) {
    SdlAudio audio(files);
    audio.setMusicVolume(0.02);
    EXPECT_EQ(Mix_VolumeMusic(-1), 18);  // 5 dB more than four times
    EXPECT_EQ(audio.musicVolumeMixed(), 18);
}

// The music's volume as the mixer has it, from 0 to 128, once the mixer has had time to move it.
int musicVolumeAfter(int milliseconds, const SdlAudio& audio) {
    SDL_Delay(milliseconds);
    return audio.musicVolumeMixed();
}

// Whether the music's volume comes to this within so long; a busy machine may mix late.
bool musicVolumeReaches(int volume, int milliseconds, const SdlAudio& audio) {
    for (int waited = 0; waited < milliseconds && audio.musicVolumeMixed() != volume; waited += 10)
        SDL_Delay(10);
    return audio.musicVolumeMixed() == volume;
}

// Before the music plays, a new volume is taken at once, whenever the mixer's thread comes between two
// buffers.
TEST_F(Sound, AVolumeSetWhileTheMixerRunsIsTakenWhole) {
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);  // each buffer as soon as the last one is mixed
    useDriver("disk");
    {
        SdlAudio audio(files);
        int wrong = 0;
        for (int set = 0; set < 20000; ++set) {
            const auto [volume, mixed] = set % 2 ? std::pair{0.02, 18} : std::pair{0.05, 26};
            audio.setMusicVolume(volume);
            wrong += audio.musicVolumeMixed() != mixed || Mix_VolumeMusic(-1) != mixed;
        }
        EXPECT_EQ(wrong, 0);
        audio.loopMusic("MainBgSound.mp3");
        EXPECT_EQ(musicVolumeAfter(100, audio), 18);
    }
    unsetenv("SDL_DISKAUDIODELAY");
}

TEST_F(Sound, TheMusicGlidesToANewVolumeInsteadOfJumping) {
    SdlAudio audio(files);
    audio.setMusicVolume(0.05);
    audio.loopMusic("MainBgSound.mp3");
    EXPECT_EQ(musicVolumeAfter(100, audio), 26);
    audio.setMusicVolume(0.02);
    std::set<int> passed;
    for (int waited = 0; waited < 3000 && audio.musicVolumeMixed() != 18; waited += 5) {
        passed.insert(audio.musicVolumeMixed());
        SDL_Delay(5);
    }
    EXPECT_EQ(audio.musicVolumeMixed(), 18);
    EXPECT_THAT(passed, testing::Each(testing::AllOf(testing::Le(26), testing::Gt(18))));
    EXPECT_GE(passed.size(), 5u);  // of the 7 steps on the way
}

TEST_F(Sound, TheMusicMakesWayForAVoiceAndComesBackAfterIt) {
    SdlAudio audio(files);
    audio.setMusicVolume(0.05);
    audio.loopMusic("MainBgSound.mp3");
    audio.playEffect("Tap_Button.mp3", false);  // not a voice
    EXPECT_EQ(musicVolumeAfter(100, audio), 26);
    audio.playEffect("Appriciation_perfect.mp3", false);
    // Softer, by 4 dB or more, for as long as the words sound, but never below half of its level: the rest of
    // the way is made where the consonants are.
    const int underTheVoice = std::lround(26 * SdlAudio::underAVoice);
    EXPECT_LE(underTheVoice, 16);
    EXPECT_GE(underTheVoice, 13);
    EXPECT_TRUE(musicVolumeReaches(underTheVoice, 500, audio));
    EXPECT_TRUE(musicVolumeReaches(26, 3000, audio));
}

TEST_F(Sound, AnEffectKeepsAsManyChannelsAsItsFileHas) {
    SdlAudio audio(files);
    EXPECT_EQ(audio.samplesKept("Tap_Button.mp3"), 0u);  // not decoded yet
    audio.decodeAll();
    EXPECT_EQ(audio.samplesKept("Tap_Button.mp3"), 6615u);  // 0.15 s, one channel
}

TEST_F(Sound, StartingTheMusicDecodesEveryEffectBeforeTheGameCanAskForOne) {
    SdlAudio audio(files);
    audio.loopMusic("MainBgSound.mp3");
    EXPECT_EQ(audio.samplesKept("MainBgSound.mp3"), 0u);  // streamed
    for (const char* effect : {loop, "Tap_Button.mp3", "Appriciation_perfect.mp3"})
        audio.playEffect(effect, false);
    EXPECT_THAT(audio.takeWaitedFor(), testing::IsEmpty());
}

TEST_F(Sound, WithNoDeviceTheGamePlaysOnInSilence) {
    useDriver("none");
    SdlAudio audio(files);
    audio.loopMusic("MainBgSound.mp3");
    audio.setPaused(true);
    EXPECT_NE(audio.playEffect(loop, true), 0);
}

TEST_F(Sound, AMissingOrBrokenSoundIsNamed) {
    const ScratchFolder folder;
    folder.write("broken.mp3", "not a sound");
    const AssetFolder scratch(folder.path);
    SdlAudio audio(scratch);
    for (const char* name : {"broken.mp3", "missing.mp3"}) {
        EXPECT_THAT([&] { audio.playEffect(name, false); },
                    testing::ThrowsMessage<engine::AssetError>(testing::HasSubstr(name)));
    }
}

}  // namespace
}  // namespace platform
