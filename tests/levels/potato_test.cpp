/*
 * Plays the potato field step by step and checks what each tool or potato does when it is used,
 * missed or let go. Field adds to Play some short questions about the thing in hand and the arrow,
 * and bring(), which places a chosen point of the carried box rather than the finger. Potato makes
 * it a fixture with the usual options, while the last test builds a Field of its own in a wide
 * window.
 */
#include "levels/potato/potato.h"
#include "tests/support/play.h"

namespace playtest {
namespace {

using enum game::potato::PotatoStep;
using game::flyBackTime;

constexpr Vec2 sky{700, 600};
constexpr Vec2 lowSky{700, 500};  // where what is let go stays, with room above it for the arrow

struct Field : Play {
    explicit Field(const Options& options = {}) : Play("Potato_Making", options) {}
    Vec2 hand() const { return view.carried().position(); }
    /// Until the carried thing has done what it was doing.
    void awaitStroke() {
        secondsUntil([&] { return !view.carried().busy(); });
    }
    Vec2 arrow() const { return shown("Arrow_Indication").position(); }
    // Counts every sprite whose picture matches and that shows, so one name covers all its copies.
    int showing(std::string_view picture) const {
        return std::ranges::count_if(view.all(picture), &Node::showing);
    }
    /// Brings a point of the carried thing's box to a point of the scene.
    void bring(Vec2 share, Vec2 goal) { move(1, view.onStage(*view.fingerFor(goal, share))); }
};

struct Potato : testing::Test, Field {};

TEST_F(Potato, OnlyTheBladeHeapsTheSoilWhichSilentlyLetsABeetleOut) {
    reach(Dig);
    down(1, at("CMV_Dig_Thumb"));
    const size_t soundsBefore = sounds.size();
    move(1, {385, 212});
    awaitStroke();
    EXPECT_EQ(nth("CMV_Dig.png", 0).opacity(), 0);

    const Vec2 pile{474, 277};
    // Here the finger is on the pile but the blade is not, and no beetle may come out. The next
    // move puts a point one fifth across and up the tool's box there instead.
    move(1, pile);
    EXPECT_EQ(showing("PMV_Insect_1"), 0);
    bring({0.2, 0.2}, pile);
    EXPECT_EQ(showing("PMV_Insect_1"), 1);
    awaitStroke();
    EXPECT_EQ(sounds.size(), soundsBefore);
}

TEST_F(Potato, APluckerLetGoWithABeetleLiesThereUntilItIsTouched) {
    reach(Pluck);
    down(1, at("PMV_Plucker_1"));
    // Share {0, 0.6} is the left edge of the box, six tenths of the way up: the end that takes
    // hold of the beetle.
    bring({0, 0.6}, at("PMV_Insect_1"));
    move(1, lowSky);
    up(1);
    awaitArrow();
    EXPECT_THAT(arrow(), IsNear(lowSky + Vec2(0, 90), 10.5));
    down(1, {220, 285});
    EXPECT_FALSE(view.toolInHand());
    up(1);

    down(1, lowSky);
    bring({0, 0.6}, at("PMV_Dish"));
    EXPECT_EQ(showing("PMV_Insect_2"), 1);
    up(1);
    EXPECT_LE(secondsUntil([&] { return !view.carried().visible(); }), flyBackTime + 0.05);
    EXPECT_THAT(shown("PMV_Plucker_1").position(), IsNear(Vec2(220, 285), 0.01));
}

TEST_F(Potato, ASackPoursOnceAtEachSpotAndWaitsThere) {
    constexpr Vec2 aboveSecondHole{730, 311};
    for (const auto& [step, sack] : {std::pair{Plant, "PMV_PotatoSeed"}, {Fertilise, "PMV_Fertilizer"}}) {
        reach(step);
        // Both sacks play the same file, so the thuds are counted from the start of each step.
        const int thuds = timesPlayed("DropItem.mp3");
        down(1, at(sack));
        move(1, aboveSecondHole);
        up(1);
        EXPECT_NEAR(secondsUntil([] { return director().inputEnabled(); }), game::potato::sackPours, 0.05);
        EXPECT_THAT(at(sack), IsNear(aboveSecondHole, 5.01));

        // By its foot, which brings it nearest to the row below. The sack is drawn 15 units high on its
        // canvas, so that the arrow over it points at its top; its foot is 50 units below its middle.
        down(1, at(sack) - Vec2(0, 49));
        move(1, hand());
        move(1, aboveSecondHole);
        // Back over a spot that is already served, the sack stays in the hand, and the thuds
        // remain the four of its first pouring.
        EXPECT_TRUE(view.toolInHand());
        EXPECT_EQ(timesPlayed("DropItem.mp3"), thuds + 4);
        up(1);
    }
}

TEST_F(Potato, SpotsWateredInOneFrameAllGrow) {
    reach(Water);
    down(1, at("CMV_Water_Can_Thumb"));
    move(1, sky);
    EXPECT_EQ(hand(), Vec2(700, 400));
    // No frame passes between these moves, so all the spots are reached before any growth can
    // advance.
    for (const Sprite* hole : view.all("CMV_Hole")) move(1, hole->position() + Vec2(140, 70));
    secondsUntil([&] { return showing("PMV_GrowTree_4") == 6; });
    EXPECT_EQ(showing("PMV_GrowTree_4"), 6);
    EXPECT_EQ(timesPlayed("add_powder.mp3"), 1);
    EXPECT_FALSE(view.toolInHand());
}

TEST_F(Potato, APlantIsPulledOnceAndShowsItsOwnPotatoes) {
    reach(Pull, 0);
    awaitArrow();
    const Sprite* plant = &nth("PMV_GrowTree", 4);
    tap(middleOf(plant));
    // A tap on another plant while the first is being pulled. Together with the later tap on the
    // pulled plant it must add no second crack.
    tap(at("PMV_GrowTree"));
    EXPECT_NEAR(secondsUntil([] { return director().inputEnabled(); }), game::potato::pullTime, 0.05);
    tap(middleOf(plant));
    wait(game::potato::pullTime);
    EXPECT_EQ(timesPlayed("CrackSound.mp3"), 1);
    EXPECT_EQ(plant->pictureName(), "PMV_GrowTree_6.png");
    EXPECT_TRUE(std::ranges::all_of(plant->children(), &Node::visible));
    EXPECT_EQ(showing("PMV_SeedPotato"), 2);
    EXPECT_TRUE(nth("CMV_Hole", 4).visible());
}

TEST_F(Potato, AMissedPotatoGoesBackAndADroppedOneHopsToItsOwnSlot) {
    reach(Collect);
    const Node& potato = child(nth("PMV_GrowTree", 3), 0);
    down(1, middleOf(&potato));
    move(1, sky);
    EXPECT_EQ(hand(), sky + Vec2(0, 25));
    up(1);
    EXPECT_LE(secondsUntil([&] { return potato.visible(); }), flyBackTime + 0.05);
    // Visible but still busy: the potato can be picked again before it has come to rest.
    EXPECT_TRUE(potato.busy());

    down(1, middleOf(&potato));
    move(1, at("CMV_Corn_Bucket_Back"));
    // The fourth plant's first potato takes the seventh slot. With two potatoes to a plant that is
    // 3 * 2 + 0 = 6, counted from 0, although the basket is still empty.
    const Node& seventh = child(shown("CMV_Corn_Bucket_Back"), 6);
    secondsUntil([&] { return !seventh.busy(); });
    EXPECT_TRUE(seventh.visible() && !potato.visible());
    EXPECT_THAT(seventh.position(), IsNear(Vec2(240, 140), 0.01));
}

TEST(PotatoOnAWidePhone, TheDishAndTheBasketTakeWhatIsBroughtToThem) {
    Field field({.window = {2520, 1080}});
    field.reach(Pluck);
    field.down(1, field.at("PMV_Plucker_1"));
    field.bring({0, 0.6}, field.middleOf(&field.shown("PMV_Insect_1")));
    field.move(1, field.at("PMV_Dish"));
    EXPECT_EQ(field.showing("PMV_Insect_2"), 1);

    field.up(1);
    field.reach(Collect);
    field.down(1, field.at("PMV_SeedPotato"));
    field.move(1, field.at("CMV_Corn_Bucket_Back"));
    EXPECT_FALSE(field.view.toolInHand());
}

}  // namespace
}  // namespace playtest
