/*
 * Plays scenes of the milk level with a scripted finger and checks what is then drawn and heard. A
 * test builds a Play on one scene, brings it to a step with reach() or the walker, and goes on by
 * hand with touches, moves and waits. The field and bottling tests each share a fixture, while the
 * others build their own Play, the tool test a new one for each case. Pictures are mostly found by
 * the start of their names, so one name can stand for several copies or frames.
 */
#include "levels/milk/milk.h"
#include "tests/support/play.h"

namespace playtest {
namespace {

using game::milk::CowCareStep;
using game::milk::FieldStep;
using game::milk::GrinderStep;
using testing::ElementsAre;

// Counts only loops: a sound that plays once is ignored even if it was never stopped.
bool humming(const Session& session) {
    return std::ranges::any_of(session.sounds,
                               [](const auto& sound) { return sound.loop && !sound.stopped; });
}

// Keeps the order of the sprites, so that a test can say which of several equal pictures shows and
// not just how many.
std::vector<bool> showing(const std::vector<const Sprite*>& sprites) {
    std::vector<bool> shown;
    for (const Sprite* sprite : sprites) shown.push_back(sprite->showing());
    return shown;
}

struct MilkField : testing::Test, Play {
    using enum FieldStep::Name;
    MilkField() : Play("MilkMaking_View") {}
};

TEST_F(MilkField, TheArrowLeavesACutPlantForTheNext) {
    reach(Cut);
    down(1, at("SMV_CutTool_Thumb"));
    move(1, {400, 100});
    // A cut plant is known by its lying picture. Exactly one may lie there when the arrow is read,
    // or the expected x would belong to a later plant.
    secondsUntil([&] { return !view.all("MMV_Wheat_Plant_11").empty(); });
    awaitArrow();
    ASSERT_EQ(view.all("MMV_Wheat_Plant_11").size(), 1);
    EXPECT_NEAR(arrowAt().x, 586, 0.1);
}

TEST_F(MilkField, ATouchOnOverlappingPlantsPicksOnlyTheFirst) {
    reach(Gather);
    const auto plants = view.all("MMV_Wheat_Plant_11");
    // The middle of the overlap lies in both boxes, so the touch could pick either plant. Without
    // an overlap the test would prove nothing, hence the check of the height.
    const Rect both = view.box(*plants[0]).overlap(view.box(*plants[1]));
    ASSERT_GT(both.height, 0);
    down(1, both.centre());
    EXPECT_THAT(showing(plants), ElementsAre(false, true, true));

    move(1, at("CMV_Corn_Bucket_Back"));
    EXPECT_THAT(showing(view.all("COMV_Basket_Wheat")), ElementsAre(true, false, false));
}

TEST_F(MilkField, APlantLetGoLiesDownAgainAndKeepsItsPlaceInTheBasket) {
    reach(Gather);
    // Held by pointer, because the same plant is followed through being picked, let go and picked
    // again.
    const Sprite* third = &nth("MMV_Wheat_Plant_11", 2);
    tap(middleOf(third));
    secondsUntil([&] { return third->showing(); });
    ASSERT_TRUE(third->showing());

    down(1, middleOf(third));
    move(1, at("CMV_Corn_Bucket_Back"));
    // The third place fills although the first two are empty: the place goes with the plant, not
    // with the number gathered so far.
    EXPECT_THAT(showing(view.all("COMV_Basket_Wheat")), ElementsAre(false, false, true));
}

TEST(MilkTools, WorkWhenTheFingerGoesStraightToTheArrowsTip) {
    const std::tuple<const char*, int, const char*> cases[]{
        {"MilkMaking_View", FieldStep::Dig, "CMV_Dig_Thumb"},
        {"MilkMaking_View", FieldStep::Cover, "CMV_Dig_Thumb"},
        {"MilkMaking_View", FieldStep::Water, "CMV_Water_Can"},
        {"MilkMaking_View", FieldStep::Cut, "SMV_CutTool_Thumb"},
        {"MilkMaking2_View", CowCareStep::Feed, "MMV1_Bag_Back"},
        {"MilkMaking2_View", CowCareStep::Water, "MMV3_WaterPipe"},
        {"MilkMaking2_View", CowCareStep::Sweep, "HM_LeafTool"}};
    for (const auto& [scene, step, tool] : cases) {
        SCOPED_TRACE(std::string(tool) + " in step " + std::to_string(step));
        Play play(scene);
        play.reach(step);
        Vec2 finger = play.at(tool);
        play.down(1, finger);
        while (play.view.step() == step && play.time() < 60) {
            play.wait(0.1);
            // Every 0.1 s the finger covers 30% of what is left to the tip, so 100 units shrink to
            // 70, 49 and then 34.3. While no arrow shows, it moves on the spot.
            if (const auto tip = play.view.arrowTip()) finger += (play.view.onStage(*tip) - finger) * 0.3;
            play.move(1, finger);
        }
        EXPECT_LT(play.time(), 60);
    }
}

TEST(FeedGrinder, CannotBeSwitchedOffUntilTheSackIsFull) {
    Play play("MilkMaking1_View");
    play.reach(GrinderStep::SwitchOn);
    const Vec2 button = play.at("MMV1_Machine_off");
    play.tap(button);
    // The sack is full, and the switch is not yet offered.
    play.secondsUntil([&] { return play.view.activity()->stepFinished(); });
    // Tapped in the gap between the end of one step and the start of the next, where the tap must
    // not stop the machine.
    play.tap(button);
    EXPECT_TRUE(humming(play));

    play.secondsUntil([&] { return play.view.step() == GrinderStep::SwitchOff; });
    EXPECT_TRUE(play.view.seen("MMV1_Bag_Wheat_4"));
    const Sprite* roller = play.view.seen("MMV1_Machine_Roller");
    const double turned = roller->rotation();
    play.tap(button);
    constexpr double lookingOn = 0.5;  // a quarter of the roller's turn, were it still turning
    play.wait(lookingOn);
    EXPECT_FALSE(humming(play));
    // Shows that the roller had turned at all; otherwise the comparison after it would also hold
    // for one that never moved.
    EXPECT_NE(turned, 0);
    EXPECT_EQ(roller->rotation(), turned);
}

TEST(MilkMachine, TheStreamRunsThinAndTheBowlLeavesEvenAWideWindow) {
    Play play("MilkMaking4_View", {.window = {2520, 1080}, .fps = 0});
    play.walker.playUntil([&] { return play.view.seen("MMV4_Bowl_Milk_Anim_10"); });
    while (const Sprite* stream = play.view.seen("MMV4_Bowl_Milk_Anim_")) {
        // Frames 10 to 15 match and frame 9 does not. The loop ends once no frame of the stream is
        // seen.
        ASSERT_THAT(stream->pictureName(), testing::ContainsRegex("_1[0-5]"));
        play.frame();
    }
    play.secondsUntil([&] { return play.view.seen("MMV4_Milk_Bowel_5"); });  // the empty one
    EXPECT_TRUE(play.view.seen("MMV4_Milk_Bowel_5"));
    play.reach(game::milk::MachineStep::Finale, 0);
    EXPECT_FALSE(play.view.seen("MMV4_Milk_Bowel_"));
    EXPECT_FALSE(humming(play));
}

TEST(MilkMachine, ItsStarsFallBehindTheChurn) {
    Play play("MilkMaking4_View");
    play.walker.playUntil([&] {
        return std::ranges::any_of(play.sounds,
                                   [](const auto& sound) { return sound.file == "View_Done_Particle.mp3"; });
    });
    const Sprite* churn = play.view.seen("MMV4_MilkCan_Up");
    const ParticleSystem* stars = nullptr;
    for (const Node* node : play.view.nodes()) {
        // The emitter must share the churn's parent, so that the two z values compared below rank
        // siblings.
        const auto* emitter = dynamic_cast<const ParticleSystem*>(node);
        if (emitter && emitter->parent() == churn->parent() && emitter->position() == stageCentre)
            stars = emitter;
    }
    ASSERT_TRUE(stars);
    EXPECT_EQ(stars->z(), 1);
    EXPECT_LT(stars->z(), churn->z());
}

// Every test starts in Fetch, with no bottle taken yet.
struct Bottling : testing::Test, Play {
    using enum game::milk::BottlingStep::Name;
    static constexpr Vec2 lastBottle{569, 351};
    static constexpr Vec2 fillingSpot{573, 187};
    Bottling() : Play("MilkMaking5_View") { reach(Fetch); }
};

TEST_F(Bottling, NoSecondBottleCanBePickedAfterADrop) {
    down(1, lastBottle);
    move(1, fillingSpot);
    up(1);
    director().setInputEnabled(true);  // the rule must not rest on when input comes back
    // Tries again in each frame until the step changes, so no moment of the gap goes untested.
    while (view.step() == Fetch) {
        down(1, at("MMV5_StandBottol.png"));
        ASSERT_FALSE(view.toolInHand());
        up(1);
        frame();
    }
}

TEST_F(Bottling, ABottleLetGoReturnsToTheRackWithItsShadow) {
    down(1, lastBottle);
    EXPECT_FALSE(last("MMV5_StandBottol_Shadow").showing());
    move(1, {900, 500});
    up(1);
    wait(game::flyBackTime);
    EXPECT_THAT(showing(view.all("MMV5_StandBottol")), testing::Each(true));
}

TEST_F(Bottling, EachOfTheEightIsPouredOnceHoweverOftenTheChurnIsTapped) {
    // Touches the churn whenever the watcher is called during Pour, on top of the walker's own
    // play. The activity is asked for first, so that the step is read only when there is one.
    walker.watcher = [&] {
        if (view.activity() && view.step() == Pour) {
            down(1, at("MMV5_MilkCan_"));
            up(1);
        }
    };
    walker.playToLevelScreen();
    EXPECT_EQ(timesPlayed("put sound.mp3"), 8);
    EXPECT_EQ(timesPlayed("pour_liquid.mp3"), 8);
}

}  // namespace
}  // namespace playtest
