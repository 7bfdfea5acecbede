// The cookie level's wheat field is also where the rake and the trowel are put through their paces.

#include "levels/cookie/cookie.h"
#include "tests/support/play.h"

namespace playtest {
namespace {

using enum game::cookie::FieldStep::Name;

constexpr Vec2 nearRake{308, 80};

struct WheatField : testing::Test, Play {
    WheatField() : Play("CookieMaking_View") {}

    double raked(int strip) const {
        return dynamic_cast<const ProgressTimer&>(nth("COMV_Flatten_Land_", strip)).percentage();
    }
    void dropRakeOnNearStrip() {
        reach(Rake);
        down(1, at("HM_Hand_Rakes"));
        move(1, nearRake - Vec2(0, 60));
    }
    /// Until the rake that was dropped has settled on its strip and can be swiped.
    void awaitRakeLaid() {
        secondsUntil([&] { return !view.activity()->dragSprite().busy(); });
    }
};

TEST_F(WheatField, AStripTakesTwoSwipesAndMayBeRakedOutOfTurn) {
    dropRakeOnNearStrip();
    const Sprite* rake = &nth("HM_Hand_Rakes", 2);
    move(1, nearRake);
    EXPECT_EQ(timesPlayed("Rakes_Move.mp3"), 0) << "the drop itself was taken for a swipe";
    awaitRakeLaid();

    for (const int percentage : {50, 100}) {
        for (int i = 0; i < 100; ++i) {
            move(1, rake->position());
            frame();
        }
        secondsUntil([&] { return !nth("COMV_Flatten_Land_", 2).busy(); });
        EXPECT_EQ(raked(2), percentage);
    }
    move(1, rake->position());
    EXPECT_EQ(timesPlayed("Rakes_Move.mp3"), 2);
    EXPECT_THAT(rake->position(), IsNear(nearRake + Vec2(2 * 384, 0), 0.01));
    EXPECT_EQ(raked(0), 0);
    secondsUntil([&] { return view.seen("HM_Hand_Rakes") != nullptr; });  // the carried rake flies home
    EXPECT_THAT(at("HM_Hand_Rakes"), IsNear(Vec2(119, 223), 0.01));
}

TEST_F(WheatField, TheRakeLiesStillUnderAPopup) {
    dropRakeOnNearStrip();
    awaitRakeLaid();
    back();
    move(1, nearRake);
    frame();
    EXPECT_EQ(timesPlayed("Rakes_Move.mp3"), 0);
    EXPECT_EQ(raked(2), 0);
}

TEST_F(WheatField, TheBarKeepsItsValueWhenTheTrowelIsLetGo) {
    reach(Bury);
    const auto& bar = dynamic_cast<const ProgressTimer&>(nth("Loading_Progress_Up", 0));
    walker.playUntil([&] { return bar.percentage() > 40; });
    walker.startAfresh();
    secondsUntil([&] { return !view.activity()->dragSprite().busy(); });  // the trowel is back
    const double before = bar.percentage();
    down(1, at("COMV_Trowel_Thumb"));
    secondsUntil([&] { return !shown("Loading_Progress_Back").busy(); });
    EXPECT_TRUE(view.toolInHand() && view.seen("Loading_Progress_Back"));
    EXPECT_EQ(bar.percentage(), before);
}

TEST_F(WheatField, TheArrowStaysOnASickleThatIsLetGoJustAsItCuts) {
    reach(Cut, 0);
    awaitArrow();
    down(1, at("SMV_CutTool_Thumb"));
    move(1, {371, 190});
    up(1);
    // The plant falls for longer than the sickle takes to fly back and the arrow to follow a cut.
    secondsUntil([&] { return view.seen("COMV_Plant_12") != nullptr; });
    ASSERT_TRUE(view.seen("COMV_Plant_12"));
    EXPECT_THAT(shown("Arrow_Indication").position(), IsNear(Vec2(101, 270), 10.5));
}

// A tool shows again a moment before the next step begins.
TEST(RakedField, NoToolCanBePickedAgainOnceItsJobIsDone) {
    struct Field {
        std::string scene;
        std::vector<std::string> tools;
        int seeds;
    };
    const std::string rake = "HM_Hand_Rakes", trowel = "COMV_Trowel_Thumb", can = "CMV_Water_Can_Thumb";
    for (const Field& field :
         {Field{"CookieMaking_View", {rake, "COMV_Seeds_Thumb", trowel, can, "SMV_CutTool_Thumb"}, 12},
          Field{"Honey_Making", {rake, "FMV_Seed", "FMV_Seed", "FMV_Seed", trowel, can}, 23}}) {
        Play play(field.scene, {.fps = 144});
        for (const std::string& tool : field.tools) {
            SCOPED_TRACE(field.scene + " " + tool);
            // Each tool is the next step's, so the step that the walker picks up a tool in is that tool's.
            play.walker.playUntil([&] { return play.view.toolInHand(); });
            const int step = play.view.step();
            play.walker.playUntil([&] { return play.view.activity()->stepFinished(); });
            play.walker.startAfresh();
            while (play.view.step() == step) {
                play.down(1, play.middleOf(&play.last(tool)));
                ASSERT_FALSE(play.view.toolInHand());
                play.up(1);
                play.frame();
            }
        }
        EXPECT_EQ(play.timesPlayed("Packet_drop.mp3"), field.seeds);
    }
}

// The honey field's trowel waits smaller and turned on its end, so its picture must leave it wide enough.
TEST(RakedField, EveryToolWaitsInABoxThatAFingertipFills) {
    struct Field {
        std::string scene;
        std::vector<std::string> tools;
    };
    constexpr double fingertip = 80;
    const std::string rake = "HM_Hand_Rakes", trowel = "COMV_Trowel_Thumb", can = "CMV_Water_Can_Thumb";
    for (const Field& field :
         {Field{"CookieMaking_View", {rake, "COMV_Seeds_Thumb", trowel, can, "SMV_CutTool_Thumb"}},
          Field{"Honey_Making", {rake, "FMV_Seed1_Thumb", trowel, can}}}) {
        Play play(field.scene);
        for (const std::string& tool : field.tools) {
            const Rect box = play.view.box(play.last(tool));  // the strips' own rakes come first
            EXPECT_GE(std::min(box.width, box.height), fingertip) << field.scene << " " << tool;
        }
    }
}

// The walker picks things up; from there the finger knows no better than to go to the arrow's tip.
TEST(RakedField, BothLevelsCanBeFinishedByFollowingTheArrow) {
    for (const char* scene : {"CookieMaking_View", "Honey_Making"}) {
        Play play(scene);
        while (play.view.activity()) {
            ASSERT_LT(play.time(), 300) << play.sceneName() << " at step " << play.view.step();
            if (const std::optional<Vec2> tip = play.view.arrowTip(); tip && play.view.toolInHand()) {
                play.move(play.fingersDown().begin()->first, *tip);
                play.frame();
            } else {
                play.walker.playFrame();
            }
        }
    }
}

}  // namespace
}  // namespace playtest
