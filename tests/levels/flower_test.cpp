/*
 * Plays the flower-growing scenes, and the insect steps of two other levels, with scripted
 * fingers, and checks which pictures show, where they stand and how soon they get there. The
 * fixtures derive from both the framework's Test and Play, so a test begins in a newly opened
 * scene and calls reach, down, move and up directly. Tests that compare windows or finger orders
 * build a separate Play for each case. The usual course is to reach a step, let a numbered finger
 * act, and play frames until the effect can be seen.
 */
#include "levels/flower/flower.h"
#include "levels/flower/props.h"
#include "levels/ketchup/ketchup.h"
#include "levels/potato/potato.h"
#include "tests/support/play.h"

namespace playtest {
namespace {

using game::flower::FieldStep;
using game::flower::PlantingStep;
using game::flower::PotStep;

constexpr Vec2 sky{900, 520};
// The end of a flight can be noticed only when a frame is played, so timings may exceed the flight
// time by this much.
constexpr double oneFrame = 1.0 / 60;

struct FlowerField : testing::Test, Play {
    FlowerField() : Play("FlowerMaking_View") {}
    // Parent and visibility both count: an insect still in the field, or held by the tweezers, is
    // not a child of the panel and is left out.
    int beetlesInDish() const {
        return std::ranges::count_if(view.all("FMV_Insect"), [&](const Sprite* beetle) {
            return beetle->parent() == &nth("SMV_Side_Panel", 0) && beetle->visible();
        });
    }
};

TEST_F(FlowerField, TweezersKeepTheirBeetleWhenLetGoUntilAnotherFingerCarriesItOn) {
    reach(FieldStep::Pluck);
    down(1, at("FMV_Pluker_Thumb"));
    move(1, at("FMV_Insect"));
    move(1, sky);
    up(1);
    awaitArrow();
    EXPECT_EQ(view.carried().pictureName(), "FMV_Pluker_Use.png");
    // The arrow belongs 90 above the tweezers, at (900, 610); the tolerance leaves room for its
    // bobbing.
    EXPECT_THAT(shown("Arrow_Indication").position(), IsNear(sky + Vec2(0, 90), 10.5));

    // This finger lands far from the tweezers, which hang at (900, 520), so it takes them over by
    // moving and not by touching them.
    down(2, {100, 100});
    move(2, at("SMV_Side_Panel"));
    EXPECT_EQ(beetlesInDish(), 1);
    EXPECT_TRUE(view.toolInHand());
}

// In every field with insects, and whatever the window's shape.
TEST(InsectFields, TweezersLetGoAtTheWindowsCornerComeBackIntoSightWithTheirArrow) {
    struct Field {
        const char* scene;
        int step;
        const char* tweezers;
        const char* insect;
    };
    const Field fields[]{
        {"FlowerMaking_View", FieldStep::Pluck, "FMV_Pluker_Thumb", "FMV_Insect"},
        {"Potato_Making", game::potato::Pluck, "PMV_Plucker_1", "PMV_Insect_1"},
        {"Tomato_Ketchup_Making", game::ketchup::FieldStep::Pluck, "TKM_Pluker_Thumb", "TKM_Insect"}};
    // Both boxes are upright, so two opposite corners of the inner one, lower left and upper
    // right, are enough to prove that it lies wholly inside.
    const auto inside = [](const Rect& outer, const Rect& inner) {
        return outer.contains(inner.origin()) && outer.contains({inner.right(), inner.top()});
    };
    for (const Size window : {Size{1136, 640}, Size{1024, 768}, Size{2520, 1080}}) {
        for (const Field& field : fields) {
            SCOPED_TRACE(testing::Message() << field.scene << " at " << window.width << "x" << window.height);
            Play play(field.scene, {.window = window});
            play.reach(field.step);
            play.down(1, play.at(field.tweezers));
            play.awaitArrow();
            // The arrow's point has to be converted to the stage before a finger can go there,
            // while the points from at are used as they are.
            play.move(1, play.view.onStage(play.arrowAt()));
            play.move(1, play.at(field.insect));
            // The tweezers change their picture once they hold an insect, so any name but that of
            // the empty ones proves the catch in all three scenes.
            ASSERT_NE(play.view.carried().pictureName(), std::string(field.tweezers) + ".png")
                << "it holds one";
            play.move(1, {1, stageSize.height - 1});  // the window's upper left corner
            play.up(1);
            // The boxes are measured only after the flight back, and after the arrow has appeared,
            // since it must fit into the window too.
            play.wait(game::flyBackTime);
            play.awaitArrow();
            EXPECT_TRUE(inside(play.view.window(), play.view.box(play.view.carried())));
            EXPECT_TRUE(inside(play.view.window(), play.view.box(play.shown("Arrow_Indication"))));
        }
    }
}

// Let go at the window's corner, they come back into sight by themselves; a finger that takes them over on
// the way has them under it from its first move, whether it lands after the lift or was down already.
TEST(InsectFields, TweezersTakenOverOnTheirWayBackIntoSightStayUnderTheNewFinger) {
    for (const bool downBefore : {false, true}) {
        SCOPED_TRACE(downBefore ? "the second finger was down before the lift" : "it lands after the lift");
        Play play("FlowerMaking_View");
        play.reach(FieldStep::Pluck);
        play.down(1, play.at("FMV_Pluker_Thumb"));
        play.move(1, play.at("FMV_Insect"));
        ASSERT_EQ(play.view.carried().pictureName(), "FMV_Pluker_Use.png");
        play.move(1, {1, stageSize.height - 1});
        Vec2 finger{600, 300};
        if (downBefore) play.down(2, finger);
        play.up(1);
        // One frame gets the flight back under way, so a finger landing afterwards meets tweezers
        // that are already moving.
        play.frame();
        if (!downBefore) play.down(2, finger);
        ASSERT_TRUE(play.view.toolInHand());
        // The finger walks from x 600 to 700 in steps of 5. Checking after each frame shows up a
        // flight that still pulls at the tweezers, even if they would end at the right place.
        for (int frames = 0; frames < 20; ++frames) {
            finger += {5, 0};
            play.move(2, finger);
            play.frame();
            EXPECT_THAT(play.view.onStage(play.view.carried().position()), IsNear(finger, 0.01))
                << "after " << frames + 1 << " frames";
        }
    }
}

TEST_F(FlowerField, TweezersCannotBePickedAgainAfterTheThirdBeetle) {
    reach(FieldStep::Pluck);
    walker.playUntil([&] { return beetlesInDish() == 3; });
    walker.startAfresh();
    // The step lasts a little beyond the third beetle. A press is tried in each frame of that
    // time, and frame is what brings the step to its end.
    while (view.step() == FieldStep::Pluck) {
        down(1, {118, 218});
        ASSERT_FALSE(view.toolInHand());
        up(1);
        frame();
    }
}

TEST_F(FlowerField, APacketPoursOnlyIntoItsOwnHole) {
    reach(FieldStep::SowFirst + 1);
    const auto holes = view.all("CMV_Hole");
    const Sprite* seed = &nth("FMV_Flower_Seed_2", 0);
    down(1, at("FMV_Seed2_Thumb"));
    // With the second packet in hand, holes 0 and 2 belong to the others: passing over them must
    // neither pour nor take the packet away.
    for (const int other : {0, 2}) move(1, holes[other]->position());
    ASSERT_TRUE(view.toolInHand());

    move(1, holes[1]->position());
    // Being in sight is not enough, because the seed may still be moving; its position is compared
    // once it is no longer busy.
    secondsUntil([&] { return view.sees(*seed) && !seed->busy(); });
    EXPECT_TRUE(view.sees(*seed));
    EXPECT_THAT(seed->position(), IsNear(Vec2(568, 236), 0.01));
}

TEST_F(FlowerField, FlowersAreGatheredInAnyOrderAndAMissedOneGoesBack) {
    reach(FieldStep::Gather, 0);
    secondsUntil([&] { return view.seen("FMV_Flower_3_6") && view.arrowTip(); });  // grown, and the bucket in
    down(1, at("FMV_Flower_3_6"));
    // A name's beginning is enough for seen, so no picture starting with FMV_Flower_3 may be left
    // standing while the flower is held.
    EXPECT_FALSE(view.seen("FMV_Flower_3"));
    up(1);
    EXPECT_LE(secondsUntil([&] { return view.seen("FMV_Flower_3_6") != nullptr; }),
              game::flyBackTime + oneFrame);

    down(1, at("FMV_Flower_3_6"));
    move(1, at("CMV_Corn_Bucket_Back"));
    // The search by the shared beginning finds whichever flower is in the bucket, so this also
    // shows that the third went in with no other found before it.
    EXPECT_EQ(view.seen("FMV_Bucket_Flower_"), &nth("FMV_Bucket_Flower_3", 0));
    EXPECT_FALSE(view.seen("FMV_Flower_3"));
}

struct FlowerPlanting : testing::Test, Play {
    FlowerPlanting() : Play("FlowerMaking1_View") {}
};

TEST_F(FlowerPlanting, AFlowerLetGoAtAnothersPlaceReturnsToTheBucket) {
    reach(PlantingStep::Plant);
    down(1, at("CMV_Corn_Bucket_Back"));
    // The place meant for the held flower darkens gradually, and its full tint can be compared
    // only after this time.
    wait(game::flower::ghostDarkens);
    EXPECT_EQ(shown("FMV1_Flower1_2").tint(), Colour(50, 50, 50));
    move(1, {728, 299});
    up(1);
    EXPECT_FALSE(view.seen("FMV1_Flower"));
    EXPECT_LE(secondsUntil([&] { return view.seen("FMV_Bucket_Flower_1") != nullptr; }),
              game::flyBackTime + oneFrame);
}

TEST_F(FlowerPlanting, ABlossomPickedUpBeforeTheBucketIsBackIsShownWhereItWillStand) {
    reach(PlantingStep::Gather, 0);
    const Sprite* bucket = &nth("CMV_Corn_Bucket_Back", 0);
    secondsUntil([&] { return !view.carried().busy(); });  // the scissors are back
    ASSERT_FALSE(view.sees(*bucket));
    down(1, at("FMV1_Flower3_2"));
    ASSERT_TRUE(view.toolInHand());
    awaitArrow();
    // Taken while the bucket is still out of sight, to be compared with where the bucket finally
    // comes to rest. Only x is kept, as the arrow's height differs from the bucket's.
    const double arrowX = arrowAt().x;
    secondsUntil([&] { return view.sees(*bucket) && !bucket->busy(); });
    EXPECT_NEAR(arrowX, at("CMV_Corn_Bucket_Back").x, 1);
}

TEST_F(FlowerPlanting, AFingerOnABlossomCutsThatOneAndTheScissorsGoHome) {
    reach(PlantingStep::Cut);
    for (const char* blossom : {"FMV1_Flower1_2", "FMV1_Flower2_2"}) {
        // Read before the cut, because the blossom then drops by 200 and its old place can no
        // longer be asked for.
        const Vec2 before = at(blossom);
        const Sprite* cut = &shown(blossom);
        down(1, at("FMV1_Cutter_1"));
        move(1, before);
        ASSERT_TRUE(cut->busy()) << blossom;
        secondsUntil([&] { return !cut->busy(); });
        EXPECT_THAT(at(blossom), IsNear(before - Vec2(0, 200), 0.01));
        // Checked before the lift: the cut itself takes the scissors out of the hand, though the
        // finger is still down.
        EXPECT_FALSE(view.toolInHand());
        up(1);
    }
    tap(at("FMV1_Flower1_2"));
    EXPECT_TRUE(view.seen("FMV1_Flower1_2")) << "a fallen blossom waits for the next step";
}

// The scissors are held by their handles, with their blades reaching far to the left of the finger: whichever
// part of them is over a blossom cuts it. The leftmost has no other blossom beyond it.
TEST_F(FlowerPlanting, ScissorsCutABlossomThatAnyPartOfThemIsHeldOver) {
    const struct {
        const char* where;
        Vec2 fromBlossom;  // to the finger
    } holds[]{{"the handles on the blossom", {0, 0}},
              {"the handles on its left petals", {-40, 10}},
              {"the handles at the arrow's tip", {0, 22}},
              {"the rivet on the blossom", {110, 20}},
              {"the blades' tips on the blossom", {240, 30}}};
    for (const auto& hold : holds) {
        // A cut blossom stays cut, so each hold needs a new scene, and the sprite pointer below
        // has to be fetched after the opening.
        open("FlowerMaking1_View");
        reach(PlantingStep::Cut);
        const Vec2 blossom = at("FMV1_Flower1_2");
        const Sprite* cut = &shown("FMV1_Flower1_2");
        down(1, at("FMV1_Cutter_1"));
        // For the blades' tips the finger goes to 240 right of and 150 above the blossom, then
        // straight down by 120 to the hold itself.
        move(1, blossom + hold.fromBlossom + Vec2(0, 120));  // from above, clear of the other blossoms
        // A cut sends the scissors home, so having them still in hand shows that the approach has
        // cut nothing yet.
        ASSERT_TRUE(view.toolInHand()) << hold.where;
        move(1, blossom + hold.fromBlossom);
        secondsUntil([&] { return !cut->busy(); });
        EXPECT_THAT(at("FMV1_Flower1_2"), IsNear(blossom - Vec2(0, 200), 0.01)) << hold.where;
        up(1);
    }
}

struct FlowerPot : testing::Test, Play {
    FlowerPot() : Play("FlowerMaking2_View") {}
};

TEST_F(FlowerPot, AShardMustCoverTheMiddleOfItsPlace) {
    reach(PotStep::Mend);
    const Sprite* place = view.seen("FMV2_Flowe_Pot_Part_1_3");
    down(1, at("FMV2_Panel_Pot_Part_3"));
    move(1, place->box().at({1.3, 0}));
    wait(game::flower::ghostDarkens);
    // The blink only offers the place. After a lift here the shard flies back, and the place must
    // regain both its old picture and its plain tint.
    ASSERT_NE(place->tint(), Colour()) << "the place blinks";
    up(1);
    secondsUntil([&] { return !view.carried().busy(); });  // the shard is back on the tray
    EXPECT_EQ(place->pictureName(), "FMV2_Flowe_Pot_Part_1_3.png");
    EXPECT_EQ(place->tint(), Colour());

    down(1, at("FMV2_Panel_Pot_Part_3"));
    // On the middle of the place the shard fits at once, without waiting for the lift.
    move(1, place->position());
    EXPECT_EQ(place->pictureName(), "FMV2_Flowe_Pot_Part_2_3.png");
}

TEST_F(FlowerPot, BlossomsWaitForTheGreenery) {
    reach(PotStep::Decorate);
    down(1, at("FMV2_Panel_Pot_Item_4"));
    EXPECT_FALSE(view.toolInHand());
    up(1);

    down(1, at("FMV2_Panel_Pot_Item_2"));
    // At this height the greenery stays in the hand; it is put in place 144 further up.
    move(1, {579, 200});
    EXPECT_TRUE(view.toolInHand());
    move(1, {579, 344});
    up(1);
    EXPECT_TRUE(view.seen("FMV2_Use_Item2"));

    down(1, at("FMV2_Panel_Pot_Item_4"));
    // A blossom can now be taken, and its picture shows in the pot while it is held. Lifting it
    // where it was picked up hides that picture again.
    EXPECT_TRUE(view.seen("FMV2_Use_Item4"));
    up(1);
    EXPECT_FALSE(view.seen("FMV2_Use_Item4"));
}

}  // namespace
}  // namespace playtest
