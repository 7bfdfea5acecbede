/*
 * Drives the buttons, popups and back key of one activity scene by tapping pictures, then checks
 * flags, volumes, scene names and recorded Java calls. Each test opens the scene afresh, and the
 * waits between its taps are part of what it checks, since some expectations hold only for a
 * fraction of a second.
 */
#include "tests/support/play.h"

namespace playtest {
namespace {

using namespace game;

struct ControlPanel : testing::Test, Play {
    ControlPanel() : Play("CornMaking_View") { wait(2); }
    void press(std::string_view picture, double then = 1) {
        tap(at(picture));
        wait(then);
    }
    /// Whether the last word on the box advertisement was to show it.
    bool boxAdShows() const {
        // The last matching call decides; with no such call the answer is false.
        bool shows = false;
        for (const JavaCall& call : javaCalls) {
            if (call.method == "showRectangleBanner" || call.method == "rectangleBannerHide")
                shows = call.method.starts_with("show");
        }
        return shows;
    }
    // Stops about a second before the scene hands over by itself: the last test finds the next
    // scene 1.1 seconds later.
    void playToTheLastSecond() {
        walker.playUntil([&] { return view.seen("LS_Light"); });
        wait(3);
    }
};

TEST_F(ControlPanel, TheSwitchesAreRememberedAndSetTheVolumes) {
    press("BT_SETTING");
    press("BT_ON");
    // The first press has changed one switch's picture, so the same name now finds the other
    // switch.
    press("BT_ON");
    EXPECT_EQ(std::pair(effectsVolume, musicVolume), std::pair(0.001, 0.0));
    EXPECT_FALSE(settings().get("SoundOn") || settings().get("MusicOn"));
    press("BT_OFF");
    press("BT_OFF");
    EXPECT_EQ(std::pair(effectsVolume, musicVolume), std::pair(1.0, 0.02));
    press("BT_RESUME");
    EXPECT_FALSE(PopupOpen || boxAdShows());
}

TEST_F(ControlPanel, APopupStaysModalUntilItsBackdropHasFaded) {
    const std::tuple<const char*, const char*, double> closings[]{
        {"BT_SETTING", "BT_CLOSE", 0.65}, {"BT_SETTING", "BT_RESUME", 0.65}, {"BT_Level", "BT_NO", 0.5}};
    for (const auto& [opener, closer, modalFor] : closings) {
        SCOPED_TRACE(closer);
        press(opener);
        ASSERT_TRUE(PopupOpen && boxAdShows());
        tap(at(closer));
        // Looks on both sides of the limit: with 0.65 the popup must still hold after 0.6 seconds
        // and be gone after 0.7.
        wait(modalFor - 0.05);
        EXPECT_TRUE(PopupOpen && boxAdShows());
        wait(0.1);
        EXPECT_FALSE(PopupOpen || boxAdShows());
        wait(1);
    }
}

TEST_F(ControlPanel, AnyKeyBlocksTheBackKeyForTwoSeconds) {
    director().keyDown('a');
    wait(1.9);
    back();
    EXPECT_FALSE(PopupOpen);
    wait(0.1);
    back();
    EXPECT_TRUE(PopupOpen);
    EXPECT_EQ(logLines.back(), "Key with keycode 6 released");
}

TEST_F(ControlPanel, TheBackKeyIsIgnoredWhileTheSettingsClose) {
    press("BT_SETTING");
    press("BT_CLOSE", 0.6);
    // Only 0.6 of the 0.65 modal seconds have passed. The key press must be dropped, not kept
    // until the popup has gone.
    back();
    wait(1);
    EXPECT_FALSE(view.seen("BT_EXIT_POPUP"));
}

TEST_F(ControlPanel, AfterHomeNoPopupOpens) {
    press("BT_SETTING");
    press("BT_HOME", 0.7);
    back();
    press("BT_Level", 0.05);
    EXPECT_FALSE(PopupOpen);
    wait(1);
    EXPECT_EQ(sceneName(), "MainScreen");
}

TEST_F(ControlPanel, YesLeavesALevelButQuitsFromTheTitle) {
    tap({50, 345});  // where the pictureless "previous" sprite stands
    press("BT_Level");
    press("BT_YES", 0.5);
    EXPECT_EQ(sceneName(), "LevelScreen");
    wait(2);
    back();
    wait(1);
    back();
    wait(1);
    press("BT_YES", 0.5);
    EXPECT_TRUE(director().ended());
}

TEST_F(ControlPanel, YesJustBeforeTheSceneEndsTakesThePlaceOfItsHandOver) {
    playToTheLastSecond();
    back();
    wait(0.7);
    // Left alone, the scene would have handed over within 1.1 seconds of the back key. Here 0.7 +
    // 0.45 = 1.15 seconds have passed and it still stands, so the change that Yes asked for, due
    // 0.5 seconds after the tap, has replaced the scene's own.
    press("BT_YES", 0.45);
    EXPECT_EQ(sceneName(), "CornMaking_View");
    wait(0.05);
    EXPECT_EQ(sceneName(), "LevelScreen");
}

TEST_F(ControlPanel, ASceneThatEndsUnderAPopupClearsUpAfterIt) {
    playToTheLastSecond();
    back();
    EXPECT_TRUE(boxAdShows());
    wait(1.1);
    EXPECT_EQ(sceneName(), "LevelScreen");
    EXPECT_FALSE(PopupOpen || boxAdShows());
}

}  // namespace
}  // namespace playtest
