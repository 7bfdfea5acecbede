/*
 * Plays the three sugar scenes through scripted touches and checks what can then be seen, heard or
 * picked up. Each test brings a scene to a step with reach, puts a finger down on a tool, moves it
 * and lets game time run until a condition holds. Positions are looked up in the running scene
 * just before they are touched, since tools move and change pictures. The field tests share a
 * fixture, and the press and machine tests build their own Play.
 */
#include "levels/sugar/sugar.h"
#include "levels/common/field_scene.h"
#include "tests/support/play.h"

namespace playtest {
namespace {

using game::Untouched;
using game::sugar::MachineStep;
using game::sugar::PressStep;
using enum game::sugar::FieldStep::Name;

constexpr Vec2 sky{700, 600};

// Looks at looped sounds alone: a one-shot sound still in the list does not count, and a session
// with no sounds is silent.
bool silent(const Session& session) {
    return std::ranges::none_of(session.sounds,
                                [](const auto& sound) { return sound.loop && !sound.stopped; });
}

struct CaneField : testing::Test, Play {
    CaneField() : Play("SugarMaking_View") {}
};

// The two moves differ by one unit, so both leaves lie under the same finger. The count falls by
// one for each move, while the sound has been played once for the pair.
TEST_F(CaneField, AMoveRakesOneLeafAndAFlurryOfThemRustlesOnce) {
    reach(Rake);
    const auto lying = [&] { return std::ranges::count(view.all("HM_Leaf_"), Untouched, &Node::tag); };
    constexpr Vec2 overTwoLeaves{800, 420};
    const auto fallen = lying();
    down(1, at("HM_LeafTool"));
    move(1, overTwoLeaves);
    EXPECT_EQ(lying(), fallen - 1);
    move(1, overTwoLeaves + Vec2(1, 0));
    EXPECT_EQ(lying(), fallen - 2);
    EXPECT_EQ(timesPlayed("Mask.mp3"), 1);
}

TEST_F(CaneField, AFingerThatGoesToTheArrowIsEnoughToRakeAndToWater) {
    for (const auto& [step, tool, targets] :
         {std::tuple{Rake, "HM_LeafTool", "HM_Leaf_"}, {Water, "CMV_Water_Can", "SMV_Sugarcan_Seeds"}}) {
        reach(step);
        const int count = std::ssize(view.all(targets));
        // Without targets the loop below would make no move, and the test would no longer show
        // that following the arrow does the work.
        ASSERT_GT(count, 0) << targets;
        down(1, at(tool));
        for (int n = 0; n < count; ++n) {
            awaitArrow();
            move(1, arrowAt());
        }
        // Checked with the finger still down, so finishing the step cannot depend on letting go.
        // The finger is lifted before the next reach, which goes on in the same scene.
        EXPECT_TRUE(view.activity()->stepFinished()) << tool;
        up(1);
    }
}

TEST_F(CaneField, AFullPanLetGoReturnsToWhereTheHeapWas) {
    reach(EmptyPan);
    down(1, at("HM_LeafPan2"));
    move(1, sky);
    up(1);
    secondsUntil([&] { return view.seen("HM_LeafPan2"); });
    ASSERT_TRUE(view.seen("HM_LeafPan2"));
    EXPECT_EQ(shown("HM_LeafPan2").position(), Vec2(592, 248));
    // The underscore matters: the leaves match this name, but the pan, HM_LeafPan2, does not.
    EXPECT_FALSE(view.seen("HM_Leaf_"));
}

// The zero given to reach leaves the trash can still on its way, which the first assertion
// confirms. The arrow is read only after the can has stopped, so an arrow aimed at a place the can
// was merely passing would miss by more than the one unit allowed.
TEST_F(CaneField, APanPickedBeforeTheTrashCanArrivesIsStillShownTheWayToIt) {
    reach(EmptyPan, 0);
    const Sprite& trashCan = last("HM_TrashBack");
    ASSERT_TRUE(trashCan.busy()) << "the trash can has come before the pan is picked";
    down(1, at("HM_LeafPan2"));
    awaitArrow();
    secondsUntil([&] { return !trashCan.busy(); });
    ASSERT_TRUE(view.toolInHand());
    EXPECT_NEAR(arrowAt().x, at("HM_TrashBack").x, 1);
}

TEST_F(CaneField, ThePacketStaysWhereItSowedAndIsClearOfTheNextHole) {
    reach(Sow);
    const Sprite& sown = nth("SMV_Sugarcan_Seeds", 1);
    const Sprite& next = nth("SMV_Sugarcan_Seeds", 2);
    const Sprite* packet = &nth("SMV_Seed_Thumb", 0);
    down(1, at("SMV_Seed_Thumb"));
    move(1, sown.position());
    // Sowing takes the packet out of the hand at once, before the finger is lifted.
    EXPECT_FALSE(view.toolInHand());
    up(1);
    Rect inHand;
    secondsUntil([&] {
        // The box is overwritten for as long as the carried picture is visible, so it ends as the
        // last place where the packet was seen in the hand. It has to be noted during the wait,
        // because the carried picture may be gone afterwards.
        if (view.carried().visible()) inHand = view.box(view.carried());
        return packet->visible();
    });
    awaitArrow();  // at the packet, once it is put down
    EXPECT_TRUE(view.sees(sown));
    EXPECT_THAT(view.box(*packet).centre(), IsNear(inHand.centre(), 0.5)) << "where it was seen in the hand";
    EXPECT_FALSE(view.box(*packet).intersects(view.box(next))) << "clear of the next hole";

    down(1, at("SMV_Seed_Thumb"));
    EXPECT_TRUE(view.toolInHand());
}

TEST_F(CaneField, TheCanLetGoAfterTheLastCaneIsNotPointedAtAgain) {
    reach(Water);
    walker.playUntil([&] { return !view.tagged("SMV_Sugarcan_Seeds", 1); });
    up(Walker::finger);
    wait(game::flyBackTime + game::ArrowLook{}.wait + 0.1);
    EXPECT_FALSE(view.arrowTip());
    // Shows that the arrow was absent while the watering step still ran, and not because the next
    // step had begun.
    EXPECT_NE(view.step(), Cut);
}

TEST_F(CaneField, WavingTheCanPostponesTheEndOfTheWatering) {
    reach(Water);
    walker.playUntil([&] { return !view.tagged("SMV_Sugarcan_Seeds", 1); });
    // Longer than the end takes after the last watering.
    for (int second = 0; second < 4; ++second) {
        wait(1);
        move(Walker::finger, sky + Vec2(second, 0));
    }
    ASSERT_TRUE(view.toolInHand());
    // No time passes between the last wave and this wait, so it measures from that wave. The next
    // wait starts when the can leaves the hand, hence the difference: the two together make
    // wateringEnds.
    const double held = secondsUntil([&] { return !view.toolInHand(); });
    EXPECT_NEAR(held, game::canPoursOn, 0.05) << "the can is put down a while after the last wave";
    EXPECT_NEAR(secondsUntil([&] { return view.step() == Cut; }), game::wateringEnds - game::canPoursOn,
                0.05);
    EXPECT_TRUE(silent(*this));
}

// A fresh scene is played at each frame rate, as the jug's last picture may be frame 15 or 16.
// Both taps come with no wait between them; a second one that switched the machine on again could
// leave its loop sounding.
TEST(CanePress, TheEarliestSwitchOffLeavesAFullJugAndADoubleTapCountsOnce) {
    for (const int fps : {30, 60, 144, 0}) {
        SCOPED_TRACE(fps);
        Play play("SugarMaking1_View", {.fps = fps});
        play.reach(PressStep::SwitchOff, 0);
        const Vec2 button = play.at("SMV1_Machine_on");
        play.tap(button);
        play.tap(button);
        play.secondsUntil([&] { return play.view.step() == PressStep::Finale; });
        EXPECT_TRUE(play.view.seen("SMV_Suger_Jug_Frame_15") || play.view.seen("SMV_Suger_Jug_Frame_16"));
        EXPECT_EQ(play.view.step(), PressStep::Finale);
        EXPECT_TRUE(silent(play));
    }
}

TEST(SugarMachine, TheStreamNeverStandsStillAndTheJugLeavesEmpty) {
    Play play("SugarMaking2_View");
    play.reach(MachineStep::Pour);
    play.down(1, play.at("SMV2_Sugercan_Jug_1"));
    play.move(1, {350, 430});
    play.secondsUntil([&] { return play.view.seen("SMV2_Juice_Frme_"); });
    const Sprite* stream = play.view.seen("SMV2_Juice_Frme_");
    while (stream->visible()) {
        const std::string frame = stream->pictureName();
        // Each picture must give way to another within 0.6 seconds. The stream's disappearance
        // also ends the wait, so its last picture is not taken for a standstill.
        ASSERT_LT(play.secondsUntil([&] { return stream->pictureName() != frame || !stream->visible(); }),
                  0.6);
    }
    EXPECT_EQ(play.nth("SMV2_Jug_Draining_", 0).opacity(), 0);
}

TEST(SugarMachine, TheSwitchWaitsForThePourAndThenForThePacket) {
    Play play("SugarMaking2_View");
    play.reach(MachineStep::Pour);
    // Taken once and used for every tap, since the button's picture changes its name to
    // COMV_Machine_on when it is switched on.
    const Vec2 button = play.at("COMV_Machine_off");
    play.down(1, play.at("SMV2_Sugercan_Jug_1"));
    play.move(1, {350, 430});
    play.up(1);
    // The jug has poured its last and is leaving.
    play.secondsUntil([&] { return play.view.activity()->dragSprite().position().x < 0; });
    play.tap(button);
    EXPECT_TRUE(silent(play));

    play.reach(MachineStep::SwitchOn, 0);
    play.tap(button);
    // The last frames of the sugar, which falls until the packet is full.
    play.secondsUntil([&] { return play.view.seen("SMV2_Sugar_Frame_11"); });
    // This tap comes while sugar still falls and must change nothing; the same tap works once the
    // step is SwitchOff.
    play.tap(button);
    EXPECT_TRUE(play.view.seen("COMV_Machine_on") && play.view.seen("SMV2_Sugar_Frame_"));

    play.secondsUntil([&] { return play.view.step() == MachineStep::SwitchOff; });
    play.tap(button);
    EXPECT_TRUE(play.view.seen("COMV_Machine_off") && play.view.seen("SMV2_SugarPacKet_Thumb"));
    EXPECT_TRUE(silent(play));
}

}  // namespace
}  // namespace playtest
