/*
 * Plays the honey level's field, comb and extractor, partly through the walker, which plays on by
 * itself, and partly with fingers at fixed points. Tests of the field and of the arrow build their
 * own Play, often one for each frame rate, seed or window, while comb and extractor tests use
 * fixtures that open one scene. Where something must hold during a whole stretch of play, a
 * watcher is set on the walker before it starts, and what it gathered is judged at the end.
 */
#include "levels/honey/honey.h"
#include "tests/support/play.h"

namespace playtest {
namespace {

using game::Untouched;
using enum game::honey::FieldStep;
using enum game::honey::CombStep;
using enum game::honey::ExtractorStep;

TEST(HoneyField, ThePacketComesBackWithEachKindAndSowsOnlyThat) {
    for (const int fps : {60, 30, 0}) {
        // One session serves all three kinds, so that each later packet has to replace the one
        // before it; only the frame rate gets a new session.
        Play play("Honey_Making", {.fps = fps});
        const struct {
            int step, seeds, next;
        } kinds[]{
            {SowFirstKind, 8, SowSecondKind}, {SowSecondKind, 8, SowThirdKind}, {SowThirdKind, 7, Bury}};
        // The counter starts at 1 because it becomes part of the picture names of both the seeds
        // and the packet.
        for (int kind = 1; const auto& [step, seeds, next] : kinds) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " at " << fps << " fps");
            // Seeds exist in the scene before they are sown but are not fully opaque, so opacity
            // 255 is what tells a sown one. The count must go from 0 to the kind's number.
            const auto sown = [&] {
                return std::ranges::count(play.view.all("FMV_Flower_Seed_" + std::to_string(kind)), 255,
                                          &Node::opacity);
            };
            play.reach(step, 0);
            play.awaitArrow();
            const Sprite* packet = play.view.seen("FMV_Seed" + std::to_string(kind));
            ASSERT_TRUE(packet);
            EXPECT_THAT(packet->position(), IsNear(Vec2(60, 75), 0.01));
            EXPECT_EQ(play.countShowing("FMV_Seed"), 1) << "the packet of the kind before has gone";
            EXPECT_EQ(sown(), 0);
            play.walker.playToStep(next);
            EXPECT_EQ(sown(), seeds);
            ++kind;
        }
    }
}

// Whichever flowers the bees choose, neither a bee nor its bucket hides the face of the flower it came for.
TEST(HoneyField, EachBeeAndItsBucketHoverAboveTheFlowerItCameFor) {
    for (const int seed : {1, 2, 3, 4}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Play play("Honey_Making", {.seed = seed});
        play.reach(TapBee);
        std::vector<const Sprite*> flowers;
        // The shared beginning also fits the seeds' pictures, which would otherwise pass for
        // flowers a bee could hover over.
        for (const Sprite* sprite : play.view.all("FMV_Flower_"))
            if (!sprite->pictureName().starts_with("FMV_Flower_Seed")) flowers.push_back(sprite);
        int bees = 0;
        for (const Sprite* sprite : play.view.all("HM_Bee_")) {
            const bool isBucket = sprite->pictureName().starts_with("HM_Bee_Bucket");
            // A bucket hangs on its bee as a child, so its flower is found from the bee's
            // position, not from its own.
            const Node* bee = isBucket ? sprite->parent() : sprite;
            const auto below = std::ranges::find_if(flowers, [&](const Sprite* flower) {
                return (flower->position() + Vec2{0, 180} - bee->position()).length() < 1;
            });
            ASSERT_NE(below, flowers.end());
            // The lower edge of the bee or bucket has to be no lower than the flower's upper edge.
            EXPECT_GE(play.view.box(*sprite).y, play.view.box(**below).top()) << sprite->pictureName();
            // Buckets go through the same checks but are not counted, so the total is that of the
            // bees alone.
            bees += !isBucket;
        }
        EXPECT_EQ(bees, 5);
    }
}

// Where a bee is to be tapped or taken, the arrow's tip lies on a bee all the while it bobs.
TEST(Bees, TheBobbingArrowPointsAtABee) {
    const struct {
        const char* scene;
        int step;
    } cases[]{{"Honey_Making", TapBee}, {"Honey_Grid_View", FillCells}};
    for (const auto& [scene, step] : cases) {
        for (const Size window : {Size{1136, 640}, Size{1024, 768}, Size{2520, 1080}}) {
            SCOPED_TRACE(testing::Message() << scene << " in " << window.width << "x" << window.height);
            Play play(scene, {.window = window});
            play.reach(step);
            play.awaitArrow();
            int looks = 0;
            for (const double end = play.time() + 0.8; play.time() < end; play.frame()) {
                const std::optional<Vec2> tip = play.view.arrowTip();
                // Frames without an arrow are passed over. The count of looks after the loop keeps
                // the test from succeeding when the arrow hardly ever shows.
                if (!tip) continue;
                ++looks;
                const auto under = [&](const Sprite* bee) {
                    // A tip on a bucket does not count, though bucket pictures share the beginning
                    // of the bees' names.
                    return !bee->pictureName().starts_with("HM_Bee_Bucket") &&
                           play.view.box(*bee).contains(*tip);
                };
                EXPECT_TRUE(std::ranges::any_of(play.view.all("HM_Bee_"), under)) << tip->x << ", " << tip->y;
            }
            EXPECT_GT(looks, 10);
        }
    }
}

TEST(HoneyField, TheWaitingBeesAreOutOfSightInAWideWindow) {
    Play play("Honey_Making", {.window = {2520, 1080}});
    int seen = 0;
    // Adds one for each look that finds a bee in sight, so even a brief appearance spoils the
    // final zero.
    play.walker.watcher = [&] { seen += play.view.seen("HM_Bee_") != nullptr; };
    play.walker.playToStep(BeesFly);
    EXPECT_EQ(seen, 0);
}

struct Honeycomb : testing::Test, Play {
    Honeycomb() : Play("Honey_Grid_View") {}
    static constexpr Vec2 firstBee{63, 365};
    static constexpr Vec2 secondBee{1062, 392};
    static constexpr Vec2 lowestCell{588, 132};
};

TEST_F(Honeycomb, ABeeFillsOneEmptyCellAndCannotBeTakenAgain) {
    reach(FillCells, 0);
    awaitArrow();
    down(1, secondBee);
    // The finger is 40 below the cell, yet the bee settles at the cell plus (40, 50), which is
    // (628, 182): the perch depends on the cell, not on the finger.
    move(1, lowestCell - Vec2(0, 40));
    up(1);
    // It comes to rest on the cell, and pours there.
    const Vec2 perch = lowestCell + Vec2(40, 50);
    const double resting = secondsUntil([&] {
        return std::ranges::any_of(view.all("HM_Bee_"), [&](const Sprite* bee) {
            return bee->showing() && (view.onStage(bee->position()) - perch).length() < 0.01;
        });
    });
    ASSERT_LT(resting, 1);
    // The first bee is pouring right under this finger and must not be taken from its work.
    down(1, perch);
    EXPECT_FALSE(view.toolInHand());
    up(1);

    down(1, firstBee);
    move(1, lowestCell - Vec2(0, 40));
    // Over the filled cell the other bee finds nothing to do and stays in the hand until the lift
    // sends it back.
    EXPECT_TRUE(view.toolInHand());
    up(1);
    wait(game::flyBackTime);
    // Nine untouched cells mean that one was filled; a pour by the second bee would leave eight.
    EXPECT_EQ(std::ranges::count(view.all("HGV_Grid"), Untouched, &Node::tag), 9);
    const Sprite* back = view.seen("HM_Bee_");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pictureName().find("Bucket"), std::string::npos);
    EXPECT_THAT(view.onStage(back->position()), IsNear(firstBee, 0.01));  // hovering where it was
}

struct Extractor : testing::Test, Play {
    Extractor() : Play("Honey_Making_Machine") {}
    static constexpr Vec2 secondJar{496, 252};
};

TEST_F(Extractor, RunsThreeCyclesButOpensTheHiveOnlyOnce) {
    // Begins with the present step, so that the watcher has a last entry to compare with from its
    // first call.
    std::vector<int> steps{view.step()};
    walker.watcher = [&] {
        // The level screen at the end is no activity, so the pointer is tested before the step is
        // used. Only changes are recorded, however many frames a step lasts.
        if (view.activity() && view.step() != steps.back()) steps.push_back(view.step());
    };
    walker.playToLevelScreen();
    constexpr int waiting = OpenTank - 1;  // before the first step
    EXPECT_THAT(steps, testing::ElementsAre(waiting, OpenTank, OpenBox, FirstFrame, CloseTank, PlaceJar, Spin,
                                            EndCycle,                                                    //
                                            OpenTank, SecondFrame, CloseTank, PlaceJar, Spin, EndCycle,  //
                                            OpenTank, ThirdFrame, CloseTank, PlaceJar, Spin, Finished));
}

TEST_F(Extractor, AJarThatIsFlyingBackCannotBePicked) {
    reach(PlaceJar);
    down(1, secondJar);
    move(1, {300, 500});
    up(1);
    frame();
    // The jar is still the carried sprite after the lift, which lets the test follow its flight.
    const Sprite& jar = view.carried();
    down(1, jar.position());
    EXPECT_FALSE(view.toolInHand());
    // One frame of the flight has already been played, about 0.017 s at 60 frames a second, and
    // the tolerance of 0.02 covers it.
    EXPECT_NEAR(secondsUntil([&] { return (jar.position() - secondJar).length() < 0.01; }), game::flyBackTime,
                0.02);
    EXPECT_EQ(&nth("HMM_Honey_Bottle.png", 1), &jar) << "it belongs between the other two";
}

TEST_F(Extractor, TheHoneyRunsIntoWhicheverJarWasChosen) {
    reach(PlaceJar);
    down(1, secondJar);
    move(1, {698, 123});
    up(1);
    walker.playUntil([&] { return view.seen("HMM_Honey_Liquid_Frame_7"); });
    // The honey is a child of the chosen jar, which stands 20 above the point where the finger let
    // it go.
    EXPECT_EQ(shown("HMM_Honey_Liquid_Frame_7").parent(), &view.carried());
    EXPECT_EQ(view.carried().position(), Vec2(698, 143));
}

}  // namespace
}  // namespace playtest
