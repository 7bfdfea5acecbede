/*
 * Plays the tomato field and the ketchup machine, and checks what is caught, poured and counted,
 * and how long tools stay away. Both fixtures share a base that counts visible pictures by their
 * parent, which tells a caterpillar in the jar or a tomato in the basket from one elsewhere. The
 * field opens in a wide window, so its tests convert scene points to stage points, mostly through
 * moveTo. The machine opens in the default window, and fingers go straight to its fixed points.
 */
#include "levels/ketchup/ketchup.h"
#include "levels/common/activity_scene.h"
#include "tests/support/play.h"

namespace playtest {
namespace {

constexpr Vec2 sky{900, 600};

struct Ketchup : testing::Test, Play {
    using Play::Play;
    /// How many such pictures show inside the first `holder`.
    int countIn(std::string_view holder, std::string_view picture) const {
        return std::ranges::count_if(view.all(picture), [&](const Sprite* sprite) {
            return sprite->parent() == &nth(holder, 0) && sprite->visible();
        });
    }
    int tomatoesInBasket() const { return countIn("CMV_Corn_Bucket_Back", "TKM_Tomato.png"); }
    Vec2 arrow() const { return shown("Arrow_Indication").position(); }
};

struct TomatoField : Ketchup {
    using enum game::ketchup::FieldStep::Name;
    TomatoField() : Ketchup("Tomato_Ketchup_Making", {.window = {2520, 1080}}) {}
    void moveTo(Vec2 point) { move(1, view.onStage(point)); }
};

TEST_F(TomatoField, OneCaterpillarAtATimeGoesToAFingerOnTheJar) {
    reach(Pluck);
    down(1, at("TKM_Pluker_Thumb"));
    // The tweezers pass over all the holes in one go, but once they hold a caterpillar they catch
    // no other, hence the single sound.
    for (const Sprite* hole : view.all("CMV_Hole")) moveTo(hole->position());
    EXPECT_EQ(timesPlayed("Kill_Insect.mp3"), 1);
    // This point is still beside the jar's mouth, so the caterpillar stays in the tweezers until
    // the next move.
    moveTo({800, 60});
    EXPECT_EQ(countIn("TKM_Side_Panel", "TKM_Insect"), 0);
    moveTo({1040, 86});
    EXPECT_EQ(countIn("TKM_Side_Panel", "TKM_Insect"), 1);
}

TEST_F(TomatoField, AFingerOnTheArrowCatchesACaterpillarAndAnywhereOnTheJarsMouthDropsIt) {
    reach(Pluck);
    down(1, at("TKM_Pluker_Thumb"));
    // Left, middle and right of the mouth. Each round catches a caterpillar at the arrow and must
    // raise the count by exactly one.
    for (int dropped = 0; const Vec2 onTheMouth : {Vec2(932, 62), Vec2(1026, 91), Vec2(1120, 62)}) {
        awaitArrow();
        moveTo(arrowAt());
        moveTo(onTheMouth);
        EXPECT_EQ(countIn("TKM_Side_Panel", "TKM_Insect"), ++dropped);
    }
}

TEST_F(TomatoField, ACanHeldOnTheArrowWaters) {
    reach(Water);
    down(1, at("CMV_Water_Can_Thumb"));
    for (int seed = 0; seed < 3; ++seed) {
        awaitArrow();
        moveTo(arrowAt());
    }
    // Seeds still waiting for water carry the tag 1, so finding none means that all are watered.
    EXPECT_FALSE(view.tagged("TKM_Flower_Seed", 1));
}

TEST_F(TomatoField, ThePacketReturnsToTheHandAndWaitsWhereItLastPoured) {
    constexpr double pour = 0.2 + 1 + 0.2;  // tipped, pouring, and upright again
    reach(Sow);
    down(1, at("TKM_Seed.png"));
    moveTo({568, 296});
    up(1);
    // The lift does not interrupt the pouring: the packet finishes it, 1.4 s in all, and only then
    // is it in the hand again.
    EXPECT_NEAR(secondsUntil([&] { return view.toolInHand(); }), pour, 0.05);

    down(1, sky);
    move(1, sky);
    awaitArrow();
    EXPECT_THAT(arrow(), IsNear(Vec2(365, 270), 10.5));
    up(1);
    secondsUntil([&] { return !view.carried().busy(); });
    // The packet rests at its pouring place, 78 right of and 50 above the point where the finger
    // was, and not where the last finger left it.
    EXPECT_THAT(view.carried().position(), IsNear(Vec2(646, 346), 0.01));
    down(1, view.onStage({646, 346}));
    EXPECT_TRUE(view.toolInHand());
}

TEST_F(TomatoField, TheUsedPacketIsGoneFromAWideWindow) {
    reach(Cover);
    EXPECT_FALSE(view.seen("TKM_Seed.png"));
    EXPECT_FALSE(view.carried().visible());
    // The hidden packet is still the carried sprite, so its place is known, and a press there must
    // take nothing.
    down(1, view.onStage(view.carried().position()));
    EXPECT_FALSE(view.toolInHand());
}

// The can goes home 2.5 s after the last move with it, and the next step begins 0.1 s later.
TEST_F(TomatoField, WavingTheCanPostponesTheEndOfWatering) {
    constexpr double held = 2.5;
    reach(Water);
    down(1, at("CMV_Water_Can_Thumb"));
    for (const Sprite* seed : view.all("TKM_Flower_Seed")) moveTo(seed->position() + Vec2{140, 150});
    ASSERT_FALSE(view.tagged("TKM_Flower_Seed", 1)) << "every seed should be watered";
    // Two of the 2.5 s pass before the can is moved. The full 2.5 s must then run again, not just
    // the remaining 0.5.
    wait(held - 0.5);
    move(1, sky);
    EXPECT_NEAR(secondsUntil([&] { return !view.toolInHand(); }), held, 0.05);
    EXPECT_NEAR(secondsUntil([&] { return view.step() == Gather; }), 0.1, 0.05);
}

TEST_F(TomatoField, ATouchOnTwoTomatoesPicksOnlyTheFirst) {
    reach(Gather);
    const Sprite* first = &nth("TKM_Tomato.png", 0);
    const Sprite* above = &nth("TKM_Tomato.png", 2);
    const Vec2 between{195, 275};
    // The boxes and the point are in the tomatoes' parent's coordinates. Frames are played until
    // the wobbling brings both boxes over the point, with a limit so that the loop ends.
    for (int frames = 0; !first->box().contains(between) || !above->box().contains(between); frame())
        ASSERT_LT(++frames, 200) << "their wobbling should make them overlap";

    // A finger needs a stage point, so the parent's transform is applied to the shared point.
    down(1, first->parent()->toStage()(between));
    EXPECT_FALSE(first->visible());
    EXPECT_TRUE(above->visible());
    up(1);
    EXPECT_NEAR(secondsUntil([&] { return first->visible(); }), game::flyBackTime, 0.02);
    EXPECT_EQ(tomatoesInBasket(), 0);
}

struct KetchupMachine : Ketchup {
    using enum game::ketchup::MachineStep::Name;
    static constexpr Vec2 hopper{390, 340};
    static constexpr Vec2 button{303, 130};
    KetchupMachine() : Ketchup("Tomato_Ketchup_Machine") {}
};

TEST_F(KetchupMachine, NoTomatoIsPickedBeforeItHasRisenNorAfterTheNinth) {
    reach(Tomatoes);
    ASSERT_EQ(tomatoesInBasket(), 9);
    for (int left = 8; left >= 0; --left) {
        walker.playUntil([&] { return tomatoesInBasket() == left && !view.toolInHand(); });
        walker.startAfresh();
        // Right after each drop, the basket is pressed in eight successive frames. With tomatoes
        // left, the next has not risen yet; with none left, there is nothing to pick.
        for (int frames = 0; frames < 8; ++frames, frame()) {
            down(1, at("CMV_Corn_Bucket_Back"));
            ASSERT_FALSE(view.toolInHand()) << left << " left";
            up(1);
        }
    }
    secondsUntil([&] { return view.step() == Salt; });
    EXPECT_EQ(view.step(), Salt);
    EXPECT_EQ(countIn("TKMachine_Ketchup_Machine.png", "TKM_Tomato.png"), 9);
}

TEST_F(KetchupMachine, TheJarLacksItsSpoonOnlyWhileThatIsAway) {
    reach(Garlic);
    const Sprite& spoon = view.activity()->dragSprite();
    // The first goal misses the machine and the second is its hopper, so the spoon is followed
    // both when it returns unused and when it has poured.
    for (const Vec2 goal : {sky, hopper}) {
        down(1, at("TKMachine_Garlic_Powder.png"));
        move(1, goal);
        up(1);
        bool lacking = true;
        // The condition also gathers evidence: in each look while the spoon is visible, the jar
        // must show its picture without it. One miss keeps the result false.
        secondsUntil([&] {
            if (!spoon.visible()) return true;
            lacking = lacking && view.seen("TKMachine_Garlic_Powder_WO_Spoon");
            return false;
        });
        EXPECT_TRUE(lacking) << "the jar had its spoon while the spoon was away";
        EXPECT_TRUE(view.seen("TKMachine_Garlic_Powder.png")) << "the spoon is back and the jar lacks it";
    }
    secondsUntil([&] { return view.step() == Sugar; });
    EXPECT_EQ(view.step(), Sugar);
}

TEST_F(KetchupMachine, ItCannotBeSwitchedOffUntilTheBottleIsFullAndRunsUntilItIs) {
    reach(SwitchOn);
    tap(button);
    // Kept as an index because later sounds are added to the list, which could leave a reference
    // dangling.
    const size_t hum = sounds.size() - 1;
    ASSERT_EQ(sounds[hum].file, "Machine_sOUND.mp3");
    const auto& level = dynamic_cast<const ProgressTimer&>(shown("TKMachine_Ketchup_BottleLiquid"));
    secondsUntil([&] { return level.percentage() > 95; });
    // Above 95 percent the bottle is nearly full, but this tap must still have no effect: the hum
    // has to go on until the tap in the next step.
    tap(button);
    secondsUntil([&] { return view.step() == SwitchOff; });
    constexpr double lookingOn = 3;  // a child who waits a while before tapping
    wait(lookingOn);
    EXPECT_EQ(view.step(), SwitchOff);
    EXPECT_FALSE(sounds[hum].stopped);
    EXPECT_EQ(dynamic_cast<const ProgressTimer&>(shown("TKMachine_Ketchup_BottleLiquid")).percentage(), 100);

    tap(button);
    EXPECT_TRUE(sounds[hum].stopped);
    const Sprite& cap = shown("TKMachine_Bottle_Cap");
    // The last step begins while the cap may still be moving, so its place is compared only when
    // it is no longer busy.
    secondsUntil([&] { return view.step() == Finale && !cap.busy(); });
    EXPECT_EQ(view.step(), Finale);
    EXPECT_EQ(shown("TKMachine_Ketchup_Machine.png").scale().x, game::Item_Scale - 0.15);
    EXPECT_THAT(shown("TKMachine_Bottle_Cap").position(), IsNear(Vec2(53, 299), 0.01));
}

}  // namespace
}  // namespace playtest
