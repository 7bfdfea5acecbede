/*
 * Drives whole screens through simulated sessions, from launch and loading to the title, the level
 * choice and the calls to the Java side. A Session opens a scene and records volumes, log lines
 * and Java calls; Play adds a view of the nodes and input such as taps and the back key. Time
 * moves only by waiting, so the checks sit just before and just after a change. Values such as
 * Second_CNT, Selected_Level and BANNER_CALL are globals, which the tests set after opening a
 * session and before the step that reads them.
 */
#include "app/app.h"
#include "shell/bridge_class.h"
#include "shell/level_screen.h"
#include "shell/pomerel.h"
#include "tests/support/play.h"

namespace playtest {
namespace {

using namespace game;

TEST(Launch, FitsTheStageToTheWindow) {
    // At 1920x1080 the stage of 1136x640 is stretched by 1.690141 across and 1.6875 up. The larger
    // factor is brought down to the smaller: 1.6875 / 1.690141 = 0.998438 for x. The gap is half
    // the extra width in stage units, (1920 / 1.6875 - 1136) / 2 = 0.8889. A window narrower in
    // shape than the stage, like 2048x1536, corrects y instead and has no gap.
    const std::tuple<Size, double, double, double> cases[]{{{1136, 640}, 1, 1, 0},
                                                           {{1920, 1080}, 0.998438, 1, 0.8889},
                                                           {{2340, 1080}, 0.819231, 1, 125.3333},
                                                           {{2048, 1536}, 1, 0.751174, 0}};
    for (const auto& [window, scaleX, scaleY, gap] : cases) {
        // The session is a temporary and ends with this statement; the results are read from
        // globals that outlive it.
        Session({.window = window}).launch();
        EXPECT_NEAR(Max_ScaleX, scaleX, 1e-6);
        EXPECT_NEAR(Max_ScaleY, scaleY, 1e-6);
        EXPECT_NEAR(Max_Gap_WIDTH, gap, 1e-4);
    }
}

// A start that finds "First_Time" unset, as after damage to it, leaves alone the switches that it finds.
TEST(Launch, SwitchesSoundAndMusicOnOnlyTheFirstTime) {
    // With "First_Time" set, a missing switch counts as off. Without it, or with it stored as 0,
    // only the missing switches are turned on: a stored "MusicOn" of 0 stays silent while the
    // effects get their full volume. Effects that are off play at 0.001, not at 0.
    const struct {
        std::map<std::string, int> stored;
        double music, effects;
    } cases[]{
        {{}, 0.05, 1},
        {{{"First_Time", 1}}, 0, 0.001},
        {{{"First_Time", 1}, {"SoundOn", 1}}, 0, 1},
        {{{"MusicOn", 0}, {"SoundOn", 0}}, 0, 0.001},
        {{{"MusicOn", 0}}, 0, 1},
        {{{"First_Time", 0}, {"SoundOn", 0}}, 0.05, 0.001},
    };
    for (const auto& [stored, music, effects] : cases) {
        Session session;
        for (const auto& [key, value] : stored) settings().set(key, value);
        session.launch();
        EXPECT_EQ(session.musicVolume, music) << testing::PrintToString(stored);
        EXPECT_EQ(session.effectsVolume, effects) << testing::PrintToString(stored);
        EXPECT_EQ(settings().get("First_Time"), 1);
        session.wait(3);
        EXPECT_EQ(session.sceneName(), "MainScreen");
    }
}

TEST(Launch, TheMusicIsSofterUnderAPanelThanOnTheMenus) {
    const std::tuple<const char*, bool, double> cases[]{
        {"CornMaking_View", true, 0.02}, {"MainScreen", true, 0.05}, {"LevelScreen", true, 0.05},
        {"CornMaking_View", false, 0},   {"MainScreen", false, 0},   {"LevelScreen", false, 0}};
    for (const auto& [scene, musicOn, volume] : cases) {
        Session session;
        settings().set("First_Time", true);
        settings().set("MusicOn", musicOn);
        session.open(scene);
        EXPECT_EQ(session.musicVolume, volume) << scene;
    }
}

TEST(Launch, TheTimeSinceTheLastAdvertStopsAtTwoMinutesOnlyUnderAPanel) {
    for (const auto& [scene, bounded] : {std::pair("CornMaking_View", true), {"LevelScreen", false}}) {
        Play play(scene);
        // Starts just short of the limit. After 1.1 s the free counter stands near 121.05, while
        // the one under a panel must still be below 120.1.
        Second_CNT = 119.95;
        play.wait(0.1);
        EXPECT_GE(Second_CNT, 120) << scene;
        play.wait(1);
        EXPECT_EQ(Second_CNT < 120.1, bounded) << scene;
    }
}

TEST(LoadingScreen, LeadsFirstToTheTitleAndLaterThroughAnAdvertToTheChosenLevel) {
    struct Row {
        bool first;
        int level;
        const char* caption;
        const char* then;
    };
    // Level 0 stands for no level and leads to the level screen. For level 11 the scene after
    // loading is again named "Loading_Screen", so its last name check alone would not show a
    // change.
    const Row rows[]{{true, 1, "LD_Loading_", "MainScreen"},
                     {false, 0, "LD2_Loading_", "LevelScreen"},
                     {false, 3, "LD2_Loading_", "Egg_Hatching"},
                     {false, 11, "LD2_Loading_", "Loading_Screen"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.level);
        Session session;
        // Any value other than 0 will do; it shows that loading itself resets the counter.
        Second_CNT = 50;
        if (row.first) {
            session.launch();
        } else {
            session.open("LevelScreen");
            Selected_Level = row.level;
            director().replaceScene(Loading_Screen::createScene, {});
            director().settle();
        }
        EXPECT_EQ(Second_CNT, 0);
        session.wait(0.5);
        EXPECT_TRUE(View().seen(row.caption));
        session.wait(2.45);
        EXPECT_EQ(session.sceneName(), "Loading_Screen");
        session.wait(0.1);
        EXPECT_EQ(session.sceneName(), row.then);
        // The count is compared with a bool, so it asks for exactly one advert on later loads and
        // none on the first.
        EXPECT_EQ(std::ranges::count(session.javaCalls, "interstitialAd", &Session::JavaCall::method),
                  !row.first);
    }
}

TEST(Screens, EachKeepsItsPicturesShapeInAWindowOfAnyShape) {
    const std::pair<const char*, const char*> screens[]{
        {"Loading_Screen", "LD_ProgressBack"}, {"MainScreen", "MS_BG"}, {"LevelScreen", "LS_New_Level_Bg"}};
    for (const Size window : {Size{1024, 768}, Size{2520, 1080}}) {
        for (const auto& [screen, picture] : screens) {
            SCOPED_TRACE(testing::Message() << screen << " at " << window.width << "x" << window.height);
            Session session({.window = window});
            session.launch();
            // Launching already shows the loading screen, so only the other screens have to be
            // opened.
            if (screen != std::string_view("Loading_Screen")) session.open(screen);
            ASSERT_EQ(session.sceneName(), screen);
            const Sprite& sprite = *View().all(picture).at(0);
            const Rect onStage = sprite.toStage().hull(sprite.bounds());
            // Stage units are not square in the window: at 1024x768 one unit is 1024 / 1136 = 0.90
            // pixels wide and 768 / 640 = 1.2 high. The shape therefore has to be compared in
            // pixels, after each axis has its own factor.
            const double wide = onStage.width * window.width / stageSize.width;
            const double high = onStage.height * window.height / stageSize.height;
            EXPECT_NEAR(wide / high, sprite.size().width / sprite.size().height, 0.01);
        }
    }
}

TEST(ControlPanelLayout, TheCornerButtonsStandAtThePhysicalEdgeInWholeUnits) {
    struct Row {
        Size window;
        const char* scene;  // Direction 1, or 2 for the hen and the title
        Vec2 settings, level;
    };
    // The gap moves the buttons outwards and the result is rounded: at 2340 wide, 65 - 125.33
    // gives -60 and 1086 + 125.33 gives 1211. The 2048x1536 window has no gap and keeps the plain
    // positions.
    const Row rows[]{
        {{1136, 640}, "CornMaking_View", {65, 470}, {170, 470}},
        {{1136, 640}, "Egg_Hatching", {1086, 470}, {981, 470}},
        {{2340, 1080}, "CornMaking_View", {-60, 470}, {45, 470}},
        {{2340, 1080}, "Egg_Hatching", {1211, 470}, {1106, 470}},
        {{2048, 1536}, "CornMaking_View", {65, 470}, {170, 470}},
        {{2340, 1080}, "MainScreen", {1211, 470}, {1106, 470}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.scene << " at " << row.window.width << " wide");
        const Play play(row.scene, {.window = row.window});
        EXPECT_EQ(play.view.all("BT_SETTING").at(0)->position(), row.settings);
        EXPECT_EQ(play.view.all("BT_Level").at(0)->position(), row.level);
    }
}

TEST(TitleScreen, ItsEdgeButtonsMoveOutWithAWideWindow) {
    const Play play("MainScreen", {.window = {2340, 1080}});
    // Unlike the corner buttons, these keep the fraction of the gap.
    EXPECT_NEAR(play.view.all("BT_MORE_MS").at(0)->position().x, 980 + 125.3333, 1e-3);
    EXPECT_NEAR(play.view.all("MS_privacy").at(0)->position().x, 65 - 125.3333, 1e-3);
    EXPECT_FALSE(play.view.all("BT_Level").at(0)->visible());
    EXPECT_FALSE(play.view.all("BT_HOME").at(0)->visible());
}

TEST(TitleScreen, TheSkyAndTheAnimalsKeepTheirTimetable) {
    Play play("MainScreen");
    std::vector<const Skeleton*> animals;
    for (const Node* node : play.view.nodes()) {
        if (const auto* animal = dynamic_cast<const Skeleton*>(node)) animals.push_back(animal);
    }
    ASSERT_EQ(animals.size(), 2);
    // Relies on the hen coming before the cow in the order of the nodes.
    const Skeleton& hen = *animals[0];
    const Skeleton& cow = *animals[1];
    const Sprite& nearBird = *play.view.all("CMV_BIrds_1_").at(0);
    const Sprite& farBird = *play.view.all("CMV_BIrds_3_").at(0);
    const Sprite& secondCloud = *play.view.all("Cloud_2").at(0);
    const auto parked = [](const Node& node) { return node.position() == farAway; };

    // The waits add up to looks at 0.95, 1.05, 5.95, 6.05, 11.05, 11.15 and 11.25 s. Each pair
    // lies on the two sides of a change: the near bird leaves at about 1 s, the far bird and the
    // cow change at about 6 s, and the second cloud and the hen's next cycle start at about 11.1
    // s. Changing one wait shifts every later look.
    play.wait(0.95);
    EXPECT_TRUE(parked(nearBird) && parked(farBird));
    EXPECT_EQ(hen.animation(), "idle_rooster");
    play.wait(0.1);
    EXPECT_FALSE(parked(nearBird));
    EXPECT_EQ(farBird.scale(), Scale(Item_Scale));
    EXPECT_EQ(nearBird.scale().y, Item_Scale - 0.2);
    play.wait(4.9);
    EXPECT_TRUE(parked(farBird));
    EXPECT_EQ(cow.animation(), "idle_walk");
    play.wait(0.1);
    EXPECT_FALSE(parked(farBird));
    EXPECT_EQ(cow.position(), Vec2(900, 10));
    EXPECT_NE(cow.animation(), "idle_walk");
    play.wait(5);
    EXPECT_EQ(secondCloud.position(), Vec2(1400, 600));
    EXPECT_EQ(hen.position(), Vec2(600, 100));
    EXPECT_EQ(hen.scale(), Scale(0.3));
    play.wait(0.1);
    EXPECT_LT(secondCloud.position().x, 1400);
    EXPECT_EQ(hen.animation(), "idle_Stand");
    play.wait(0.1);
    EXPECT_EQ(hen.animation(), "idle_rooster") << "a cycle of 11 s and a pause of 0.1 s";
}

TEST(TitleScreen, ButtonsAnswerAfterThreeSeconds) {
    Play play("MainScreen");
    play.wait(2.9);
    play.tap(play.at("MS_Play"));
    // The missing sound shows that the early tap was ignored; otherwise the title would already be
    // on its way out and the privacy button could not answer.
    EXPECT_EQ(play.timesPlayed("Sparkle.mp3"), 0);
    play.wait(1);
    play.tap(play.at("MS_privacy"));
    play.wait(1);
    EXPECT_THAT(play.openedUrls, testing::SizeIs(1));
}

TEST(TitleScreen, AfterPlayNoPopupOpens) {
    Play play("MainScreen");
    play.wait(4);
    play.tap(play.at("MS_Play"));
    // Neither the settings button nor the back key may open a popup while the title is giving way
    // to the level screen.
    play.tap(play.at("BT_SETTING"));
    play.back();
    EXPECT_FALSE(PopupOpen);
    play.wait(1.3);
    EXPECT_EQ(play.sceneName(), "LevelScreen");
}

TEST(LevelOrder, AnythingAmissGivesTheDefault) {
    const std::string valid = "3,1,2,4,5,6,7,8,10,9";
    std::string pieces54 = valid;
    for (int piece = 11; piece <= 54; ++piece) pieces54 += "," + std::to_string(piece);

    // Only the first ten pieces make the order. One separator at the end and a tab in front are
    // allowed, and up to 54 pieces are accepted as long as the further ones are new numbers.
    for (const std::string& text : {valid, valid + ",", valid + "_", "\t" + valid, pieces54}) {
        EXPECT_EQ(LevelScreen::Split_Value_Call(text), (LevelScreen::Order{3, 1, 2, 4, 5, 6, 7, 8, 10, 9}))
            << text;
    }
    // One fault is enough to drop the whole text: too few pieces, a stray character, a repeated or
    // empty piece, a number out of range or too large for an integer, or a 55th piece. Nothing is
    // taken from the part that was still good.
    for (const std::string& text : std::vector<std::string>{
             "", "3,1,2", valid + "a", valid + " ", valid + ",3", valid + ",,11", valid + "\x88",
             "0," + valid, "11," + valid, "99999999999999999999," + valid, pieces54 + ",55",
             std::string(100000, ',')}) {
        EXPECT_EQ(LevelScreen::Split_Value_Call(text), LevelScreen::Default_Value_Show())
            << text.substr(0, 60);
    }
}

TEST(LevelChoice, TheJavaSideOrdersTheCards) {
    Session session;
    // Has to be set before the screen opens, since the cards are already in place when open
    // returns. Card 3 comes first in the answer and so takes the first place.
    session.javaAnswers["Show_Level_call"] = "3,1,2,4,5,6,7,8,9,10";
    session.open("LevelScreen");
    EXPECT_EQ(View().tagged("LS_New_Level_", 3)->position(), Vec2(175, 620));
}

TEST(LevelChoice, TheScrollBarIsAPegWithRoundEndsThatShowsOnlyWhileTheCardsMove) {
    Session session;
    session.open("LevelScreen");
    double now = 0;
    for (const auto& [at, moving] : {std::pair(1.0, true), {1.6, true}, {4.5, false}}) {
        // The times in the list count from the opening, so only the difference to the last look is
        // waited.
        session.wait(at - now);
        now = at;
        SCOPED_TRACE(at);
        const DrawList frame = director().frame();
        std::vector<Quad> knob;
        std::ranges::copy_if(frame, std::back_inserter(knob), [](const Quad& quad) {
            return quad.picture && quad.picture->name == "LS_Scroll_Bar.png";
        });
        // A quad without a picture would be a plain coloured bar, which must not appear in any of
        // the frames.
        EXPECT_FALSE(std::ranges::any_of(frame, [](const Quad& quad) { return !quad.picture; }));
        ASSERT_EQ(knob.size(), moving ? 3 : 0);
        if (!moving) continue;
        // The ends keep their shape, half as long as the peg is tall, and the middle joins them.
        const double end = knob[0].box.height / 2;
        EXPECT_DOUBLE_EQ(knob[0].box.width, end);
        EXPECT_DOUBLE_EQ(knob[2].box.width, end);
        EXPECT_DOUBLE_EQ(knob[0].box.x + end, knob[1].box.x);
        EXPECT_DOUBLE_EQ(knob[1].box.x + knob[1].box.width, knob[2].box.x);
        EXPECT_GT(knob[1].box.width, 10 * end);
        // The three parts together use the full width of the picture, with nothing left out or
        // drawn twice.
        EXPECT_DOUBLE_EQ(knob[0].source.width + knob[1].source.width + knob[2].source.width, 1);
    }
}

TEST(LevelChoice, InputWaitsOutThePauseAndStaysOffOnceALevelIsChosen) {
    Play play("MainScreen");
    play.walker.playToLevelScreen();
    // The back key and the tap both come too early. A back key that worked would have left for the
    // title, and a tap that worked would have changed Selected_Level.
    play.wait(1.4);
    play.back();
    play.tap({475, 389});
    play.wait(1);
    ASSERT_EQ(Selected_Level, onLevelScreen);

    play.tap(play.at("LS_New_Level_1.png"));
    // Level 1 is already chosen, so the back key, the second card and the back button must all be
    // without effect. CornMaking_View is the scene of level 1.
    play.back();
    play.tap(play.at("LS_New_Level_2.png"));
    play.tap(play.at("BT_Previous"));
    play.wait(1.2);
    EXPECT_EQ(play.sceneName(), "CornMaking_View");
}

TEST(LevelChoice, BackLeadsToTheTitleOnceAndOtherKeysAreOnlyLogged) {
    for (const bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "back key" : "back button");
        Play play("LevelScreen");
        const Vec2 backButton = play.at("BT_Previous");
        play.wait(1.6);
        director().keyDown('a');
        EXPECT_EQ(play.logLines.back(), "Key with keycode " + std::to_string('a') + " released");
        play.wait(0.1);
        if (byKey) {
            play.back();
        } else {
            play.tap(backButton);
            play.wait(0.45);  // the press
        }
        // By now the screen is leaving, and these further presses must neither start a second
        // change of scene nor open a popup on the title.
        play.back();
        play.tap(backButton);
        play.wait(0.2);
        play.back();
        play.wait(1);
        EXPECT_EQ(play.sceneName(), "MainScreen");
        EXPECT_FALSE(PopupOpen);
        // The first back key is logged and the later ones are not: one line when the key led out,
        // none when the button did, although the key is pressed afterwards in both cases.
        EXPECT_EQ(std::ranges::count(play.logLines, "Key with keycode 6 released"), byKey);
    }
}

TEST(LevelChoice, AnAdvertisementComesOnlyOnlineAndWhenItIsDue) {
    struct Case {
        bool online, shownBefore;
        double secondsSince;
        int level;
        bool advert;
    };
    // The first advert comes whatever the counter says, even near 0; once "Replace_Time" is set,
    // 120 s must have passed. Level 8 gets none although it is online and due.
    for (const Case& row :
         {Case{false, false, 500, 1, false}, Case{true, false, 0, 1, true}, Case{true, true, 100, 1, false},
          Case{true, true, 120, 1, true}, Case{true, false, 500, 8, false}}) {
        Play play("LevelScreen", {.online = row.online});
        settings().set("Replace_Time", row.shownBefore);
        Second_CNT = row.secondsSince;
        play.wait(2);
        play.tap(*play.view.middle(play.view.tagged("LS_New_Level_", row.level)));
        play.wait(4.3);
        EXPECT_EQ(std::ranges::count(play.javaCalls, "interstitialAd", &Session::JavaCall::method),
                  row.advert);
        EXPECT_EQ(settings().get("Replace_Time"), row.shownBefore || row.advert);
        EXPECT_EQ(Selected_Level, row.level);
        EXPECT_NE(play.sceneName(), "Loading_Screen");
    }
}

TEST(Advertising, EachRequestCallsItsJavaMethodsInOrder) {
    using Methods = std::vector<std::string>;
    // The lists show how requests build on each other. Hiding the box ends with the steps of the
    // top banner, which drop out when BANNER_CALL is false, and hiding both adds "hideBanner"
    // after that. The bottom banner is requested even when BANNER_CALL is false.
    const std::tuple<const char*, void (*)(), bool, Methods> requests[]{
        {"top banner", BridgeClass::Show_Top_Banner_Ad, true, {"rectangleBannerHide", "bannerAdTop"}},
        {"top banner, not allowed", BridgeClass::Show_Top_Banner_Ad, false, {}},
        {"box", BridgeClass::Show_Box_Ad, true, {"showRectangleBanner", "hideBanner", "showIconAd"}},
        {"no box",
         BridgeClass::Hide_Box_Ad,
         true,
         {"rectangleBannerHide", "rectangleBannerHide", "bannerAdTop"}},
        {"no box, no banner allowed", BridgeClass::Hide_Box_Ad, false, {"rectangleBannerHide"}},
        {"neither",
         BridgeClass::Hide_Banner_Box_Ad,
         true,
         {"rectangleBannerHide", "rectangleBannerHide", "bannerAdTop", "hideBanner"}},
        {"bottom banner",
         BridgeClass::Show_Bottom_Banner_Ad,
         false,
         {"rectangleBannerHide", "bannerAdBottom"}},
        {"no banner", BridgeClass::Hide_Banner_Ad, true, {"hideBanner"}},
        {"full screen", BridgeClass::Show_FullAd, true, {"interstitialAd"}},
        {"overlay", BridgeClass::Show_Overlay_Ad, true, {"ShowAlertAD"}},
        {"reward", BridgeClass::Show_Reward_Ad, true, {"RewardVideoAD"}},
        {"more games", BridgeClass::MoreGame, true, {"moreApps"}},
    };
    Session session;
    for (const auto& [name, request, bannerAllowed, methods] : requests) {
        BANNER_CALL = bannerAllowed;
        session.javaCalls.clear();
        request();
        Methods called;
        for (const Session::JavaCall& call : session.javaCalls) called.push_back(call.method);
        EXPECT_EQ(called, methods) << name;
    }
    BANNER_CALL = true;
    BridgeClass::Show_Box_Ad();
    // The calls are not cleared after the loop, so index 0 still holds "moreApps" of the last row
    // and index 1 is the "showRectangleBanner" of this request.
    EXPECT_EQ(session.javaCalls.at(1).arguments, std::vector<JavaValue>{4}) << "beside the popup";
}

TEST(Advertising, TheViewShrinksOnlyForABannerOfSomeHeight) {
    Session session;
    // A height of 64 takes a tenth off the view, while 20 and an empty answer leave it whole.
    for (const auto& [height, share] : {std::pair("20", 1.0), {"64", 0.9}, {"", 1.0}}) {
        session.javaAnswers["bannerHeight"] = height;
        EXPECT_NEAR(BridgeClass::scaleMyView(), share, 1e-6) << height;
    }
}

TEST(Advertising, TheIconRectangleIsSentInPixelsFromTheTopLeft) {
    Session session({.window = {1920, 1080}});
    Pomerel::showIconAd(568, 320, 100, 100);
    // The point is the centre of the icon and the pixels are cut off, not rounded. Left is (568 -
    // 50) * 1.690141 = 875.5, top is 1080 - (320 + 50) * 1.6875 = 455.6, and the size is 169.01 by
    // 168.75.
    EXPECT_EQ(session.javaCalls.back().arguments, (std::vector<JavaValue>{875, 455, 169, 168}));
    Pomerel::hideIconAd();
    // Hiding sends an empty rectangle at the stage's origin, the bottom left corner, which is y =
    // 1080 when counted from the top.
    EXPECT_EQ(session.javaCalls.back().arguments, (std::vector<JavaValue>{0, 1080, 0, 0}));
}

TEST(Advertising, AnswersAreReadStrictly) {
    Session session;
    // Each answer is given to both questions. Only the exact text "YES" counts as loaded, while
    // the height takes the number at the start, skipping a space and ignoring what follows, and is
    // 0 when there is none.
    const std::tuple<JavaValue, bool, int> cases[]{
        {"YES", true, 0}, {"yes", false, 0}, {"YES ", false, 0}, {" 50px", false, 50}, {{}, false, 0}};
    for (const auto& [answer, loaded, height] : cases) {
        session.javaAnswers = {{"isIconLoaded", answer}, {"bannerHeight", answer}};
        EXPECT_EQ(Pomerel::isIconADLoaded(), loaded);
        EXPECT_EQ(Pomerel::getBannerHeight(), height);
    }
}

}  // namespace
}  // namespace playtest
