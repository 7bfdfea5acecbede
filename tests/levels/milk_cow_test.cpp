#include "levels/milk/milk.h"
#include "tests/support/play.h"

namespace playtest {
namespace {

using enum game::milk::CowCareStep::Name;
using game::milk::MilkingStep;

struct CowCare : testing::Test, Play {
    CowCare() : Play("MilkMaking2_View") {}

    /// From the start of the scene, or of the step that the walker has reached, to the start of another.
    double secondsTo(int step) {
        const double start = time();
        walker.playToStep(step);
        return time() - start;
    }
};

TEST_F(CowCare, TheCowsAnimationsSetThePaceAndHerSoundsEndWithThem) {
    EXPECT_NEAR(secondsTo(Feed), 8.5, 0.04);
    walker.playToStep(Eat);
    EXPECT_NEAR(secondsTo(Water), 0.52 + 3.1 * 1.5, 0.04);
    walker.playToStep(Drink);
    EXPECT_NEAR(secondsTo(Sweep), 0.52 + 3.2 + 2.2, 0.04);
    EXPECT_TRUE(view.seen("MMV2_Cow_Poo"));
    EXPECT_FALSE(view.seen("MMV3_Buket_Food") || view.seen("MMV3_Buket_Water"));
    for (const Sound& sound : sounds) EXPECT_TRUE(sound.stopped || !sound.loop) << sound.file;
}

// Her walking, eating and drinking sound from her first step, mouthful or sip to her last, and not beyond,
// however a child drags about meanwhile.
TEST_F(CowCare, HerWalkingEatingAndDrinkingSoundUntilSheHasDone) {
    const std::pair<const char*, double> loops[]{
        {"Cow_walk.mp3", 8}, {"Coweating.mp3", 3 * 1.5}, {"Cow_Water.mp3", 3}};
    constexpr int finger = 7;
    const Vec2 from = view.onStage({120, 112}), to = view.onStage({700, 300});  // the bag's place, her head
    for (const auto& [file, seconds] : loops) {
        SCOPED_TRACE(file);
        walker.playUntil([&] { return timesPlayed(file) > 0; });
        walker.startAfresh();
        const auto started = std::ranges::find(sounds, std::string(file), &Sound::file);
        ASSERT_TRUE(started->loop);
        const size_t id = size_t(started - sounds.begin());
        const double start = time();
        for (int frames = 0; !sounds[id].stopped && time() < start + 2 * seconds; ++frames) {
            const int stroke = frames % 30;  // down, twenty moves across, up, a rest
            if (stroke == 0) down(finger, from);
            if (stroke > 0 && stroke <= 20) move(finger, from + (to - from) * (stroke / 20.0));
            if (stroke == 21) up(finger);
            frame();
        }
        EXPECT_NEAR(time() - start, seconds, 0.04);
        if (fingersDown().contains(finger)) up(finger);
    }
}

TEST_F(CowCare, AToolLetGoFliesHomeAndOnlyTheBroomSwishes) {
    const std::tuple<int, const char*, int> tools[]{
        {Feed, "MMV1_Bag_Back", 0}, {Water, "MMV3_WaterPipe", 0}, {Sweep, "HM_LeafTool", 1}};
    for (const auto& [step, picture, swishes] : tools) {
        SCOPED_TRACE(picture);
        reach(step);
        const Vec2 home = at(picture);
        const int before = timesPlayed("Tool_Exit.mp3");
        down(1, home);
        move(1, {600, 600});
        ASSERT_TRUE(view.toolInHand());
        up(1);
        wait(game::flyBackTime);
        EXPECT_THAT(at(picture), IsNear(home, 0.01));
        EXPECT_EQ(timesPlayed("Tool_Exit.mp3") - before, swishes);
    }
}

TEST_F(CowCare, TheBagCannotBeTakenAgainOnceItPours) {
    reach(Feed);
    down(1, at("MMV1_Bag_Back"));
    move(1, at("MMV3_Buket_Back"));
    up(1);
    while (view.step() == Feed) {
        down(1, at("MMV1_Bag_Back"));
        ASSERT_FALSE(view.toolInHand());
        up(1);
        frame();
    }
    EXPECT_EQ(timesPlayed("DropFood.mp3"), 1);
}

// Carried by its neck, the bag pours once its mouth is where the arrow points, and not while it is held high.
TEST_F(CowCare, TheBagPoursWhereTheArrowPoints) {
    reach(Feed);
    awaitArrow();
    down(1, at("MMV1_Bag_Back"));
    frame();
    const Vec2 tip = arrowAt();
    move(1, tip + Vec2{0, 40});
    frame();
    EXPECT_TRUE(view.toolInHand());
    move(1, tip);
    EXPECT_FALSE(view.toolInHand()) << "the bag did not pour";
    secondsUntil([&] { return timesPlayed("DropFood.mp3") > 0; });
    EXPECT_EQ(timesPlayed("DropFood.mp3"), 1);
}

TEST_F(CowCare, OnlyTheLastTapOnTheUdderLeadsOn) {
    for (const int step : {Sweep, TapUdder}) {
        reach(step);
        tap({738, 188});
        frame();
        EXPECT_EQ(sceneName(), step == TapUdder ? "MilkMaking3_View" : "MilkMaking2_View");
    }
}

TEST(CowCareEnd, AnyTapOnHerUdderOrTeatsLeadsOnButNotOneOnHerBelly) {
    const std::pair<Vec2, bool> taps[]{{{740, 265}, false}, {{660, 180}, false}, {{710, 190}, true},
                                       {{787, 190}, true},  {{772, 153}, true},  {{752, 150}, true}};
    for (const auto& [point, leadsOn] : taps) {
        SCOPED_TRACE(testing::Message() << point.x << ", " << point.y);
        Play play("MilkMaking2_View");
        play.reach(TapUdder);
        play.tap(point);
        play.frame();
        EXPECT_EQ(play.sceneName(), leadsOn ? "MilkMaking3_View" : "MilkMaking2_View");
    }
}

TEST(Milking, OneTapOnTheUdderCountsAndNoneBeforeOrAfter) {
    constexpr Vec2 udder{691, 340};
    Play play("MilkMaking3_View");
    play.wait(game::firstStepAfter - 0.1);
    play.tap(udder);
    play.reach(MilkingStep::Milk, 0);
    play.tap({691, 200});
    ASSERT_EQ(play.timesPlayed("CowMilk.mp3"), 0);

    const double start = play.time();
    while (play.sceneName() == "MilkMaking3_View" && play.time() < 20) {
        play.tap(udder);
        play.frame();
    }
    EXPECT_EQ(play.timesPlayed("CowMilk.mp3"), 1);
    EXPECT_NEAR(play.time() - start, 4 + 0.22 + 1 + 0.51 + 2, 0.04);
}

// A child milks her by tapping any teat or the udder's edge, as they are drawn; her face, her belly well
// above the udder and the straw under her teats give nothing.
TEST(Milking, ATapOnAnyTeatOrAnywhereOnTheUdderMilksHer) {
    const std::pair<Vec2, bool> taps[]{{{635, 280}, true},  {{685, 282}, true},  {{745, 280}, true},
                                       {{575, 375}, true},  {{805, 360}, true},  {{700, 325}, true},
                                       {{400, 300}, false}, {{690, 520}, false}, {{690, 200}, false}};
    for (const auto& [point, milks] : taps) {
        SCOPED_TRACE(testing::Message() << point.x << ", " << point.y);
        Play play("MilkMaking3_View");
        play.reach(MilkingStep::Milk, 0);
        play.tap(point);
        play.frame();
        EXPECT_EQ(play.timesPlayed("CowMilk.mp3"), milks ? 1 : 0);
    }
}

// Where her head is drawn now, on the stage: the top and the middle of its part.
struct Head {
    Vec2 crown, middle;
};

Head headOf(const Skeleton& cow) {
    const Rig rig = Rig::read("Cow.json", "Cow.atlas");
    const auto head = std::ranges::find(rig.slots, "head", &Rig::Slot::name);
    const Rect atRest = rig.parts[size_t(rig.rest[head->part].x)].box;
    DrawList quads;
    cow.draw(quads, cow.parent()->toStage());
    const auto drawn = std::ranges::find(quads, atRest, &Quad::box);
    const Vec2 middle{atRest.x + atRest.width / 2, atRest.y + atRest.height / 2};
    return {drawn->transform({middle.x, atRest.y + atRest.height}), drawn->transform(middle)};
}

// Every window sees the stage from x 0 to 1136 and from y 0 to 640.
TEST(Milking, HerHornsAndFaceStayOnEveryScreenFromTheWaitToTheShine) {
    Play play("MilkMaking3_View");
    const Skeleton* cow = nullptr;
    for (const Node* node : play.view.nodes()) {
        if (const auto* found = dynamic_cast<const Skeleton*>(node)) cow = found;
    }
    ASSERT_TRUE(cow);
    play.reach(MilkingStep::Milk, 0);
    play.tap({691, 340});
    double highest = 0;
    double leftmost = stageSize.width;
    while (play.sceneName() == "MilkMaking3_View") {
        const Head head = headOf(*cow);
        highest = std::max(highest, head.crown.y);
        leftmost = std::min(leftmost, head.middle.x);
        play.frame();
    }
    EXPECT_LE(highest, stageSize.height);
    EXPECT_GE(leftmost, 0);
}

}  // namespace
}  // namespace playtest
