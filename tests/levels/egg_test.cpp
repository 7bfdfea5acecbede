#include <algorithm>

#include "levels/common/activity_scene.h"
#include "levels/egg/egg.h"
#include "tests/support/play.h"

namespace playtest {
namespace {

using enum game::egg::HenStep;

constexpr Vec2 inYard{750.63, 13.65};
constexpr Vec2 onStandingHen{750, 140};

struct Egg : testing::Test, Play {
    Egg() : Play("Egg_Hatching") {}

    const Skeleton& hen() const { return animal(); }
    const Sprite& wetHen() const { return nth("EHV_DummyHen", 0); }
    void begin(int step) {
        reach(step, 0);
        awaitArrow();
    }
    /// Back from her stroll, and still.
    bool henHome() const { return !hen().busy() && (hen().position() - inYard).length() < 0.01; }
    /// One move a frame, all at one point.
    void rub(Vec2 point, int moves) {
        for (int count = 0; count < moves; ++count) {
            move(1, point);
            frame();
        }
    }
};

// A cycle of her show is two crows, each followed by a flutter 2.5 s later.
TEST_F(Egg, TheIdleShowRepeatsUntilTheBroomIsTakenAndThenPlaysToItsEnd) {
    const auto played = [&](const char* sound, int count) {
        return [=, this] { return timesPlayed(sound) == count; };
    };
    secondsUntil(played("Chicken.mp3", 3));
    EXPECT_NEAR(secondsUntil(played("Chicken_1.mp3", 3)), 2.5, 0.05)
        << "the second cycle should be under way";
    secondsUntil([&] { return hen().animation() == "idle_Flying"; });
    EXPECT_EQ(hen().animation(), "idle_Flying");
    tap(at("EH_Broom_"));
    secondsUntil([&] { return timesPlayed("Chicken.mp3") == 4 && henHome(); });
    EXPECT_THAT(hen().position(), IsNear(inYard, 0.01));
    EXPECT_GT(hen().scale().x, 0);
    EXPECT_GT(secondsUntil(played("Chicken.mp3", 5)), 29)
        << "no cycle should follow the one that the broom ended";
}

// A child quick with the broom has the shower while the hen is still on her stroll: the arrow, the water and
// her wet look are where she is, and her empty place is only ground.
TEST_F(Egg, AQuickChildShowersTheHenWhereSheStrollsAndTheArrowGoesWithHer) {
    begin(Shower);
    const Vec2 away = hen().position();
    ASSERT_LT(away.x, 500);
    down(1, at("EHV_Shower"));
    awaitArrow();
    EXPECT_NEAR(arrowAt().x, away.x, 1);
    rub(onStandingHen, 20);
    EXPECT_EQ(wetHen().opacity(), 0);
    rub({away.x, 140}, 20);
    EXPECT_EQ(wetHen().opacity(), 100);
    EXPECT_TRUE(view.sees(wetHen()));
    EXPECT_THAT(wetHen().position(), IsNear(away, 0.01));

    ASSERT_LT(secondsUntil([&] { return henHome(); }), 10);
    EXPECT_THAT(wetHen().position(), IsNear(inYard, 0.01));
    EXPECT_NEAR(arrowAt().x, inYard.x, 1);
    rub(onStandingHen, 20);
    EXPECT_EQ(wetHen().opacity(), 200);
}

TEST_F(Egg, RubbingCountsOneHitAFrameKeepsItsProgressAndEndsOneMoveAfterTheLastHit) {
    begin(Dry);
    secondsUntil([&] { return henHome(); });
    down(1, at("EHV_Towel"));
    for (int count = 0; count < 5; ++count) move(1, onStandingHen);
    EXPECT_EQ(wetHen().opacity(), 250);
    secondsUntil([&] {
        const Sprite* bar = view.seen("Loading_Progress_Back");
        return bar && !bar->busy();
    });
    EXPECT_NEAR(shown("Loading_Progress_Back").position().x, 15, 0.01);
    rub(onStandingHen, 50);
    up(1);
    awaitArrow();  // a finished step would point at nothing more
    EXPECT_EQ(wetHen().opacity(), 0);
    EXPECT_EQ(view.step(), Dry);

    down(1, at("EHV_Towel"));
    rub({300, 500}, 1);
    EXPECT_NEAR(secondsUntil([&] { return view.step() != Dry; }), game::egg::afterRubbing, 0.03);
    EXPECT_EQ(timesPlayed("PanelIn.mp3"), 3);
}

TEST_F(Egg, TheMealsRunByThemselvesAndTheHenIsNotPickedDuringHerLastShow) {
    // From the tap to the end of her meal, with no input all the while: the pour, the bowl carried to
    // her, and her pecking. The next step gives input back with its hint.
    const auto mealTakes = [&](int pouring, int eating, const std::string& filler) {
        begin(pouring);
        const int eatenBefore = timesPlayed("eat.mp3");
        tap(at(filler));
        const double took = secondsUntil([&] { return view.step() != pouring && view.step() != eating; });
        EXPECT_FALSE(director().inputEnabled()) << filler;
        EXPECT_EQ(timesPlayed("eat.mp3"), eatenBefore + 1) << filler;
        return took;
    };
    EXPECT_NEAR(mealTakes(Water, Drink, "EHV_WaterJug_"), 2.7 + 1 + 1.6, 0.05);
    open("Egg_Hatching");
    EXPECT_NEAR(mealTakes(Feed, Eat, "EHV_Packet"), 2.2 + 1 + 1.6, 0.05);

    const auto grab = [&] {
        down(1, view.middle(&hen()).value());
        const bool held = view.toolInHand();
        up(1);
        return held;
    };
    open("Egg_Hatching");
    reach(ToNest, 0);
    EXPECT_NEAR(secondsUntil(grab), game::egg::showingOff, 0.05);
}

TEST_F(Egg, ADoubleTapNeitherCatchesTheHenInFlightNorLeavesAHintBehind) {
    begin(ToNest);
    tap(onStandingHen);
    wait(game::flyBackTime / 2);  // she is on her way back
    down(1, view.middle(&hen()).value());
    EXPECT_FALSE(view.toolInHand());
    up(1);

    secondsUntil([&] { return !hen().busy(); });
    EXPECT_THAT(hen().position(), IsNear(inYard, 0.01));
    down(1, onStandingHen);
    rub({130, 310}, 30);  // the coop is not open to her yet
    EXPECT_TRUE(view.toolInHand());
    EXPECT_NEAR(arrowAt().x, 425, 1);
    rub(at("EH_Nest_1"), 1);
    EXPECT_NEAR(secondsUntil([] { return director().inputEnabled(); }), 3.1, 0.05);
    EXPECT_EQ(view.step(), SwitchOn);
}

TEST_F(Egg, TheRadioPlaysOnceAndUncutWhileThreeEggsAreLaid) {
    begin(SwitchOn);
    const Vec2 radio = at("EH_Radio_");
    const auto hammer = [&] {
        tap(radio);
        tap({420, 400});
        return hen().busy() && hen().position() != Vec2{420, 290};
    };
    EXPECT_NEAR(secondsUntil(hammer), 13, 0.05);
    EXPECT_EQ(countShowing("EHV_Egg"), 3);
    EXPECT_TRUE(view.seen("EH_Radio_1"));
    const auto uncutPhrase = [](const Sound& sound) {
        return sound.file.starts_with("Radio_") && !sound.stopped;
    };
    EXPECT_EQ(std::ranges::count_if(sounds, uncutPhrase), 4);
}

TEST_F(Egg, AnEggThatMissesGoesBackAndEachHasItsOwnPlaceInTheBasket) {
    reach(Gather);
    constexpr Vec2 thirdEgg{470, 317};
    down(1, thirdEgg);
    move(1, {750, 400});
    up(1);
    secondsUntil([&] { return !view.carried().visible(); });
    EXPECT_EQ(countShowing("EHV_Egg"), 3);

    down(1, thirdEgg);
    move(1, {750, 150});
    up(1);
    down(1, at("EHV_Egg"));
    EXPECT_FALSE(view.toolInHand());
    const Sprite* inBasket = &last("EHV_Egg");
    secondsUntil([&] { return !inBasket->busy(); });
    EXPECT_TRUE(inBasket->visible());
    EXPECT_THAT(inBasket->position(), IsNear(Vec2(230, 140), 0.01));
}

}  // namespace
}  // namespace playtest
