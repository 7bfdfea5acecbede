/*
 * Plays small hand-written rigs and checks where the hand ends up, which picture it shows and how
 * opaque it is. The fixture writes rig and atlas to a scratch folder and loads them from there, so
 * a test can change the text to provoke an error. Times add up within a test: each wait goes on
 * from where the last one ended. The last test reads the game's own cow instead.
 */
#include "engine/skeleton.h"

#include "tests/support/bare_stage.h"
#include "tests/support/scratch_folder.h"

namespace playtest {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// An arm from the origin to x 10, with a hand on its end. Any picture will do for a sheet.
constexpr auto atlas = R"({"picture": "BT_YES.png", "scale": 2, "box": [-5, -20, 30, 25], "parts": {
    "open": {"box": [10, -4, 4, 4], "cuts": [[0, 0, 16, 16], [20, 0, 8, 8], [30, 0, 4, 4]]},
    "fist": {"box": [10, -2, 2, 2], "cuts": [[0, 20, 8, 8]]}}})";

// Takes the members of the "animations" object without its braces, so an empty text gives a rig
// with no animations.
std::string rigWith(const std::string& animations) {
    return R"({"bones": {"arm": {"at": [0, 0]}, "hand": {"at": [10, 0], "on": "arm"}},
               "slots": [{"name": "hand", "picture": "open"}], "animations": {)" +
           animations + "}}";
}

// A key without a named easing is eased, a bare number holds for the whole animation, and "with"
// plays another animation underneath.
constexpr auto animations = R"(
    "clench": {"duration": 3, "hand.picture": [[2.5, "fist"]]},
    "reach": {"duration": 1, "with": ["clench"], "hand.move": [[1, [10, -5], "linear"]]},
    "drop": {"duration": 2, "arm.turn": [[1, 90]], "hand.alpha": 0.2})";

struct Skeletons : testing::Test, BareStage {
    Skeleton* load(const std::string& rig, const std::string& parts = atlas) {
        return layer->add<Skeleton>({}, folder.write("Arm.json", rig), folder.write("Arm.atlas", parts));
    }
    Quad hand() { return director().frame().at(0); }
    // The point 10, 0 is the end of the arm in the units of the rig; the atlas scale of 2 puts it
    // at 20, 0 on the stage.
    Vec2 wrist() { return hand().transform({10, 0}); }

    // Must stand before `arm`, whose initialiser already writes into this folder.
    ScratchFolder folder;
    Skeleton* arm = load(rigWith(animations));
};

TEST_F(Skeletons, BonesCarryEachOtherThroughEasedKeysInsideASteadyBox) {
    EXPECT_EQ(arm->setAnimation("drop", false), 2);
    // The moments add up to 0.25, 1, 1.5 and 4.5 s. A quarter of the way to the key, easing gives
    // 0.15625 of 90, or 14.0625 degrees; from the key at 1 the arm swings back to rest at 2 and
    // stays there.
    const std::pair<double, double> degreesAfter[]{{0.25, 14.0625}, {0.75, 90}, {0.5, 45}, {3, 0}};
    for (const auto& [seconds, degrees] : degreesAfter) {
        // Stops actions only; the animation must play on.
        arm->stopActions();
        wait(seconds);
        EXPECT_THAT(wrist(),
                    IsNear(Vec2(std::cos(radians(degrees)), -std::sin(radians(degrees))) * 20, 0.01));
        // The atlas box doubled, with y turned upwards: -20 to 5 downwards becomes -10 to 40.
        EXPECT_EQ(arm->box(), Rect(-10, -10, 60, 50));
    }
}

TEST_F(Skeletons, WhatPlaysUnderALoopKeepsItsOwnTime) {
    arm->setAnimation("reach", true);
    wait(1.5);
    // Half a second into the second cycle the hand has moved by 5, -2.5, so the wrist is at 15,
    // 2.5, doubled 30, 5.
    EXPECT_THAT(wrist(), IsNear(Vec2(30, 5), 0.01));
    EXPECT_EQ(hand().box.width, 4);
    wait(1.1);
    // At 2.6 s the fist of "clench" has come, due at 2.5. Had the loop of 1 s restarted it, it
    // would never get that far.
    EXPECT_EQ(hand().box.width, 2);
}

TEST_F(Skeletons, AQueuedAnimationWaitsForTheEndOfTheCycleAndSettingOneClearsTheQueue) {
    arm->setAnimation("reach", true);
    wait(2.5);
    arm->queueAnimation("drop", true);
    arm->queueAnimation("clench", false);
    // The cycle under way ends at 3 s. The checks fall at 2.95, 3.05, 4.95, 5.05 and 15.05, and
    // "drop", though queued as a loop, gives way after one cycle of 2 s.
    const std::pair<double, const char*> playingAfter[]{
        {0.45, "reach"}, {0.1, "drop"}, {1.9, "drop"}, {0.1, "clench"}, {10, "clench"}};
    for (const auto& [seconds, name] : playingAfter) {
        wait(seconds);
        EXPECT_EQ(arm->animation(), name);
    }

    arm->queueAnimation("drop", false);
    arm->setAnimation("reach", false);
    wait(2);
    EXPECT_EQ(arm->animation(), "reach");

    arm->queueAnimation("drop", false);  // behind one that is over: from its start, now
    wait(1);
    EXPECT_THAT(wrist(), IsNear(Vec2(0, -20), 0.01));
}

TEST_F(Skeletons, ChangingAnimationNeverPops) {
    arm->setAnimation("reach", false);
    wait(1);
    Vec2 last = wrist();
    for (int i = 0; i < 40; ++i) {
        // The second start falls inside the blend begun by the first, and it must go on from the
        // pose shown at that moment.
        if (i == 0 || i == 5) arm->setAnimation("clench", false);
        frame();
        EXPECT_THAT(wrist(), IsNear(last, 3));
        last = wrist();
    }
    // From 40, 10 at the end of "reach" the wrist comes all the way back to rest.
    EXPECT_THAT(last, IsNear(Vec2(20, 0), 0.01));
}

TEST_F(Skeletons, ASlotsAlphaStaysOnceItIsSet) {
    arm->setAnimation("drop", true);
    EXPECT_EQ(hand().opacity, 51);
    arm->setSlotAlpha("hand", 0.6f);
    for (const char* name : {"reach", "drop"}) {
        arm->setAnimation(name, true);
        wait(0.5);
        // 0.6 of 255 is 153, where the animation's own 0.2 would give 51.
        EXPECT_EQ(hand().opacity, 153);
    }
}

TEST_F(Skeletons, ASmallSkeletonIsDrawnFromSmallCopiesOfItsParts) {
    // The open hand is 8 wide at scale 1. At 0.7 it is 5.6 and the cut of 8 is the smallest that
    // covers it; at 5 it needs 40 and gets the largest there is, 16. The negative x scale must not
    // upset the choice.
    for (const auto& [scale, pixels] : {std::pair{5.0, 16}, {0.7, 8}, {0.1, 4}}) {
        arm->setScale({-scale, scale});
        EXPECT_NEAR(hand().source.width * hand().picture->size.width, pixels, 1e-6);
    }
}

TEST_F(Skeletons, AMistakeIsReportedWithItsFile) {
    const auto reports = [](const char* file, const char* problem) {
        return testing::ThrowsMessage<AssetError>(AllOf(HasSubstr(file), HasSubstr(problem)));
    };
    const std::pair<const char*, const char*> mistakes[]{
        {R"("duration": 0)", "duration"},
        {R"("duration": 1, "leg.turn": 3)", "leg.turn"},
        {R"("duration": 1, "arm.move": 3)", "wave"},
        {R"("duration": 1, "arm.turn": [])", "wave"},
        {R"("duration": 1, "arm.turn": [[0.5, 1], [0.5, 2]])", "out of order"},
        {R"("duration": 1, "arm.turn": [[2, 1]])", "past the end"},
        {R"("duration": 1, "arm.turn": [[1, 1, "wobbly"]])", "wobbly"},
        {R"("duration": 1, "hand.picture": "claw")", "claw"},
        {R"("duration": 1, "with": ["wave"])", "unknown animation"},
        {R"("duration": )", "parse error"},
    };
    for (const auto& mistake : mistakes) {
        // Each text is the body of an animation called "wave", so the reports that look for "wave"
        // expect the animation's name.
        EXPECT_THAT([&] { load(rigWith(std::string(R"("wave": {)") + mistake.first + "}")); },
                    reports("Arm.json", mistake.second));
    }
    EXPECT_THAT([&] { load(rigWith(""), "{}"); }, reports("Arm.atlas", "picture"));
    EXPECT_THAT([&] { arm->queueAnimation("wave", true); }, reports("Arm.json", "wave"));
    EXPECT_THAT([&] { arm->setSlotAlpha("foot", 1); }, reports("Arm.json", "foot"));
}

TEST_F(Skeletons, TheCowsMoodsBeginAndEndInOnePoseSoThatTheyCanFollowInAnyOrder) {
    const Rig cow = Rig::read("Cow.json", "Cow.atlas");
    for (const char* name : {"idle_Happy", "idle_Normal", "idle_sad"}) {
        const Rig::Animation& mood = cow.animations.at(name);
        for (const auto& [channel, curve] : mood.curves) {
            // Curves are compared with the rest pose channel by channel, so one mood may follow
            // another without a jump.
            EXPECT_EQ(curve.at(0), cow.rest[channel]) << name;
            EXPECT_EQ(curve.at(mood.duration), cow.rest[channel]) << name;
        }
    }
}

}  // namespace
}  // namespace playtest
