#include "platform/sdl/sdl_audio.h"

#include <gmock/gmock.h>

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
    AssetFolder files;
};

TEST_F(Sound, AnOldIdNeverStopsANewEffect) {
    SdlAudio audio(files);
    const engine::EffectId old = audio.playEffect(loop, true);
    audio.stopEffect(old);
    for (int i = 0; i < 32; ++i) EXPECT_GT(audio.playEffect(loop, true), old);
    audio.stopEffect(old);
    audio.stopEffect(0);
    EXPECT_EQ(Mix_Playing(-1), 32);
    audio.stopAllEffects();
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(Sound, AnEffectStartedManyTimesAtOnceDoesNotPileUp) {
    SdlAudio audio(files);
    for (int i = 0; i < 9; ++i) audio.playEffect("add_water.mp3", false);
    EXPECT_LE(Mix_Playing(-1), 2);  // a busy machine may split the instant
    audio.stopAllEffects();
    audio.playEffect("add_water.mp3", false);
    EXPECT_EQ(Mix_Playing(-1), 1);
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
    EXPECT_EQ(Mix_VolumeMusic(-1), 3);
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
