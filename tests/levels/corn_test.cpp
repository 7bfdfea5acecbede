// The corn field is also where the scene base and the field mechanism are put through their paces.

#include "levels/corn/corn.h"
#include "tests/support/play.h"

namespace playtest {
namespace {

using enum game::corn::CornStep;

constexpr Vec2 sky{700, 600};
constexpr Vec2 firstSpot{430, 270};
constexpr double oneFrame = 1.0 / 60;

struct Corn : testing::Test, Play {
    Corn() : Play("CornMaking_View") {}
    Vec2 hand() const { return view.carried().position(); }
};

TEST_F(Corn, OnlyTheFingerThatPickedAToolMovesAndReleasesIt) {
    reach(Dig);
    down(2, sky);
    down(1, at("CMV_Dig_Thumb"));
    move(1, {200, 500});
    down(3, sky);
    // Finger 2 was down before the spade was picked and finger 3 came after it; both orders are
    // tried, with a move and a lift.
    for (const int other : {2, 3}) {
        move(other, {900, 600});
        up(other);
    }
    EXPECT_TRUE(view.toolInHand());
    EXPECT_EQ(hand(), Vec2(200, 500));

    up(1);
    wait(game::flyBackTime);
    EXPECT_FALSE(view.toolInHand());
    EXPECT_TRUE(view.seen("CMV_Dig_Thumb") && view.seen("BT_SETTING"));
}

TEST_F(Corn, NoOtherFingerTakesOverAToolWhoseTouchWasCancelled) {
    reach(Dig);
    down(2, sky);
    down(1, at("CMV_Dig_Thumb"));
    cancel(1);
    move(2, firstSpot);
    EXPECT_FALSE(view.toolInHand());
    // The dot keeps CMV_Dig_Thumb and CMV_Dig_Sand out of the match.
    EXPECT_THAT(view.all("CMV_Dig."), testing::Each(testing::Property(&Node::tag, game::Untouched)))
        << "no hole is dug";
    up(2);
    wait(game::flyBackTime);
    EXPECT_TRUE(view.seen("CMV_Dig_Thumb"));
}

TEST_F(Corn, UnderAPopupAToolStaysStillButCanBeLetGo) {
    reach(Dig);
    down(1, at("CMV_Dig_Thumb"));
    const Vec2 before = hand();
    back();
    // The popup is open now: moves are ignored, but the lift still counts, or the spade would stay
    // in the hand with no finger on it.
    move(1, firstSpot);
    EXPECT_EQ(hand(), before);
    up(1);
    EXPECT_FALSE(view.toolInHand());
}

TEST_F(Corn, AToolWhoseStepIsCompleteCannotBePickedAgain) {
    reach(Sow);
    walker.playUntil([&] { return !view.tagged("CMV_Corn_Seeds", game::Untouched); });
    walker.startAfresh();
    // The last seed is sown a while before the step changes, and a pick is tried in each frame of
    // that gap.
    while (view.step() == Sow) {
        down(1, {121, 204});
        ASSERT_FALSE(view.toolInHand());
        up(1);
        frame();
    }
}

TEST_F(Corn, ASpadeLetGoInMidStrokeWaitsOnTheFieldUnderTheArrow) {
    reach(Dig);
    down(1, at("CMV_Dig_Thumb"));
    move(1, firstSpot);
    up(1);
    awaitArrow();
    ASSERT_TRUE(view.sees(view.carried()) && view.seen("CMV_Dig_Sand"));
    EXPECT_THAT(shown("Arrow_Indication").position(), IsNear(hand() + Vec2(0, 80), 10.5));

    down(1, middleOf(&view.carried()));
    EXPECT_TRUE(view.toolInHand());
}

TEST_F(Corn, TheBowlIsPutDownWhereItWasSeenInTheHand) {
    reach(Sow);
    const Sprite* bowl = &nth("CMV_Corn_Bowl", 0);
    down(1, at("CMV_Corn_Bowl"));
    move(1, nth("CMV_Corn_Seeds", 1).position());
    up(1);
    Rect inHand;
    secondsUntil([&] {
        // Keeps the last box in which the carried bowl was visible. It is taken before the resting
        // bowl is looked at, so the frame of the change itself is not lost.
        if (view.carried().visible()) inHand = view.box(view.carried());
        return bowl->visible();
    });
    EXPECT_THAT(view.box(*bowl).centre(), IsNear(inHand.centre(), 0.5));
}

TEST_F(Corn, AsTheSoilGoesBackTheArrowStaysOnTheSpotUntilTheNextPileIsShown) {
    reach(Cover);
    down(1, at("CMV_Dig_Thumb"));
    move(1, nth("CMV_Sand", 0).position());
    awaitArrow();
    const std::optional<Vec2> onTheSpot = view.arrowTip();
    ASSERT_TRUE(onTheSpot.has_value());

    move(1, nth("CMV_Corn_Seeds", 0).position());
    ASSERT_TRUE(view.carried().busy());
    // While the carried spade is busy the soil is on its way, and the arrow is checked in every
    // frame, since a look at the end would miss a short absence.
    while (view.carried().busy()) {
        ASSERT_TRUE(view.arrowTip().has_value()) << "the arrow left the spot while the soil went back";
        EXPECT_THAT(arrowAt(), IsNear(*onTheSpot, 10.5));
        frame();
    }
    const double pileShownAfter = secondsUntil(
        [&] { return view.arrowTip() && std::abs(arrowAt().x - nth("CMV_Sand", 1).position().x) <= 1; });
    EXPECT_LE(pileShownAfter, game::ArrowLook{}.wait + oneFrame)
        << "the arrow is shown at the next pile after ArrowLook::wait";
}

TEST_F(Corn, TheHiddenBowlCannotBeResumedAsASpade) {
    reach(Cover, 0);
    const Vec2 whereTheBowlWas = middleOf(&view.carried());
    awaitArrow();
    down(1, whereTheBowlWas);
    // Two outcomes are right: nothing is taken, or what is taken is the spade, in plain view. A
    // hidden carried sprite, or one with another picture, is not.
    EXPECT_TRUE(!view.toolInHand() ||
                (view.carried().visible() && view.carried().pictureName() == "CMV_Dig_Thumb.png"));
}

TEST_F(Corn, ACanHeldOnTheArrowWatersEverySeed) {
    reach(Water);
    down(1, at("CMV_Water_Can_Thumb"));
    // One move to each place that the arrow shows, for as many seeds as the field has.
    const int seeds = std::ssize(view.all("CMV_Corn_Seeds"));
    // Tag 1 is on the seeds still to be watered. There are no more moves than seeds, so an arrow
    // that showed a place already watered would leave one over.
    for (int seed = 0; seed < seeds && view.tagged("CMV_Corn_Seeds", 1); ++seed) {
        awaitArrow();
        move(1, arrowAt());
    }
    EXPECT_FALSE(view.tagged("CMV_Corn_Seeds", 1));
}

TEST_F(Corn, WavingTheCanDoesNotPostponeTheEndOfTheWatering) {
    // From the last seed's watering to the next step, with the can held still or waved all the while.
    const auto wateringEndsAfter = [&](bool waving) {
        open("CornMaking_View");
        reach(Water);
        walker.playUntil([&] { return !view.tagged("CMV_Corn_Seeds", 1); });
        int moves = 0;
        return secondsUntil([&] {
            // The point shifts by 1 in each frame, so each is a real move and not a repeat that
            // could be passed over.
            if (waving) move(Walker::finger, sky + Vec2(++moves, 0));
            return view.step() != Water;
        });
    };
    const double still = wateringEndsAfter(false);
    // A move that restarted the wait would push the end back for as long as the waving goes on.
    EXPECT_NEAR(wateringEndsAfter(true), still, 0.001);
    EXPECT_EQ(view.step(), Scare);
    // Sounds played once end by themselves, so just the loops have to be stopped.
    EXPECT_THAT(sounds, testing::Each(
                            testing::Truly([](const Sound& sound) { return !sound.loop || sound.stopped; })));
}

TEST_F(Corn, ACrowScaredOnItsWayInStillComesBackToLand) {
    reach(Scare, 0);
    const Sprite* scarer = &nth("CMV_Scare_Thumb", 0);
    const Sprite* crow = &nth("CMV_Crow_Frame_", 0);
    // The test needs the short time in which the scarer is already at rest and the crow still
    // flying; the assertion after it says so if the timings ever drift apart.
    secondsUntil([&] { return view.sees(*scarer) && !scarer->busy(); });
    ASSERT_TRUE(crow->busy()) << "the crow has landed before the scarer came";
    down(1, at("CMV_Scare_Thumb"));
    move(1, view.onStage(middleOf(crow)));
    ASSERT_EQ(timesPlayed("CrowSound.mp3"), 1);
    secondsUntil([&] { return !crow->busy(); });
    EXPECT_THAT(crow->position(), IsNear(game::corn::crowPerches[1], 0.01));
    EXPECT_EQ(crow->pictureName(), "CMV_Crow_Frame_1.png");
}

TEST_F(Corn, TheCrowComesBackUntilItHasBeenScaredOffAsOftenAsTheFieldSays) {
    reach(Scare, 0);
    const Sprite* crow = &nth("CMV_Crow_Frame_", 0);
    for (int scare = 1; scare <= game::corn::crowScares; ++scare) {
        SCOPED_TRACE(scare);
        // Both must be ready again: a crow in flight or a scarer not yet in sight would spoil the
        // next round.
        secondsUntil([&] { return !crow->busy() && view.sees(nth("CMV_Scare_Thumb", 0)); });
        ASSERT_EQ(view.step(), Scare);
        down(1, at("CMV_Scare_Thumb"));
        move(1, view.onStage(middleOf(crow)));
        up(1);
        EXPECT_EQ(timesPlayed("CrowSound.mp3"), scare);
        // False after each scare but the last, so the step neither ends early nor asks for one
        // more.
        EXPECT_EQ(view.activity()->stepFinished(), scare == game::corn::crowScares);
    }
}

TEST_F(Corn, EveryThirdCobGatheredIsPraisedAloud) {
    reach(Harvest);
    const auto praised = [&] {
        return std::ranges::count_if(
            sounds, [](const Sound& sound) { return sound.file.starts_with("Appriciation_"); });
    };
    const int cobs = std::ssize(view.all("CMV_Corn_Bucket_Corn"));
    ASSERT_GT(cobs, game::corn::praiseEvery);
    const int before = praised();
    walker.playToStep(Finale);
    // Whole-number division drops the rest: 10 cobs with praise at every third would give 3.
    EXPECT_EQ(praised() - before, cobs / game::corn::praiseEvery);
}

}  // namespace
}  // namespace playtest
