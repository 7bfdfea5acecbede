/*
 * Plays the sheep scene and the two wool machines with scripted fingers and checks what a player
 * would see and hear. A test brings its scene to a step, sends taps or drags, lets game time run
 * with secondsUntil, and then reads steps, pictures, sounds and elapsed time back from the game.
 * The sheep tests share one fixture, while the machine tests run the same script over a table with
 * one row for each scene.
 */
#include <algorithm>

#include "levels/wool/wool.h"
#include "tests/support/play.h"

namespace playtest {
namespace {

using enum game::wool::SheepStep;
using enum game::wool::MachineStep;
using game::flyBackTime;

struct Wool : Play {
    using Play::Play;

    /// Taps a thing in the first frame in which it can be seen.
    void tapOnItsWayIn(std::string_view picture) {
        secondsUntil([&] { return view.seen(picture); });
        // The place is asked for only after the wait, because the thing may still be moving.
        tap(at(picture));
    }
};

struct WoolSheep : testing::Test, Wool {
    WoolSheep() : Wool("Sheep_View") {}

    void begin(int step) {
        reach(step, 0);
        awaitArrow();
    }
    std::string animation() const { return animal().animation(); }
    // The tag tells how far a tuft has come: the tests below expect 1 once it is cut, 2 while it
    // lies on the ground and 3 when the bucket has it. Hidden tufts are counted too.
    int tuftsTagged(int tag) const { return std::ranges::count(view.all("SMV_Wool.png"), tag, &Node::tag); }
};

TEST_F(WoolSheep, APacketTappedOnItsWayInPoursOnceAndOverTheBowl) {
    constexpr Vec2 overBowl{881, 250};
    tapOnItsWayIn("SMV_FeedPacket");
    const double tapped = time();
    secondsUntil([&] { return (shown("SMV_FeedPacket").position() - overBowl).length() <= 0.01; });
    EXPECT_THAT(shown("SMV_FeedPacket").position(), IsNear(overBowl, 0.01));
    EXPECT_FALSE(view.arrowTip());
    // A second tap, on the packet over the bowl, must start nothing: the time below still runs
    // from the first tap, and the nine drop sounds are those of one pouring.
    tap(at("SMV_FeedPacket"));

    secondsUntil([&] { return animation() == "idle_Eating"; });
    EXPECT_EQ(animation(), "idle_Eating");
    secondsUntil([] { return director().inputEnabled(); });
    EXPECT_NEAR(time() - tapped, 6.75, 0.05);
    EXPECT_EQ(view.step(), Water);
    EXPECT_EQ(timesPlayed("DropItem.mp3"), 9);
    EXPECT_EQ(countShowing("SMV_Feed_"), 0);
}

TEST_F(WoolSheep, ThePanComesOnlyOnceAndTheSweepEndsTheDragByItself) {
    begin(Sweep);
    // Two short picks before the real drag give the pan two occasions to come; the arrow's return
    // shows that the broom can be taken again.
    for (int pick = 0; pick < 2; ++pick) {
        tap(at("EH_Broom_"));
        awaitArrow();
    }
    secondsUntil([&] { return !shown("SMV_Pan").busy(); });
    EXPECT_THAT(at("SMV_Pan"), IsNear(Vec2(206, 130), 0.01));

    down(1, at("EH_Broom_"));
    move(1, {313, 127});  // the finger itself on the heap
    // No up is sent, so the hand can only become empty because the sweep itself ended the drag.
    secondsUntil([&] { return !view.toolInHand(); });
    EXPECT_FALSE(view.toolInHand());
    EXPECT_TRUE(view.box(shown("SMV_Pan")).contains(shown("SMV_Poo").position()));
}

TEST_F(WoolSheep, TheRadiosPlaceBlinksOnlyWhileTheRadioIsCarried) {
    begin(HangRadio);
    const Sprite* slot = &nth("SMV_Radio_", 0);
    down(1, at("SMV_Radio_"));
    frame();
    EXPECT_TRUE(slot->visible() && slot->tint() != Colour{});
    up(1);
    awaitArrow();  // at the radio, for another try
    EXPECT_TRUE(!slot->visible() && slot->tint() == Colour{});
}

TEST_F(WoolSheep, ATuftGrowsEverySecondOfTheLullaby) {
    begin(Lullaby);
    tap(at("SMV_Radio_"));
    const double tapped = time();
    // The fifth tuft shows at 5 s and the fourteenth at 14 s, and the sheep wakes one second after
    // that, at 15 s.
    secondsUntil([&] { return countShowing("SMV_Wool.png") == 5; });
    EXPECT_NEAR(time() - tapped, 5, 0.05);
    EXPECT_EQ(animation(), "idle_sleeping");
    secondsUntil([&] { return countShowing("SMV_Wool.png") == 14; });
    EXPECT_NEAR(time() - tapped, 14, 0.05);
    secondsUntil([&] { return animation() == "idle_normal"; });
    EXPECT_NEAR(time() - tapped, 15, 0.05);
    for (const Node* node : view.nodes()) {
        // A node that is no emitter casts to null and passes. The snoring is known by its place
        // alone, and no particle of it may be left.
        const auto* emitter = dynamic_cast<const ParticleSystem*>(node);
        EXPECT_TRUE(!emitter || emitter->position() != Vec2(630, 445) || emitter->particleCount() == 0)
            << "it snores while awake";
    }
}

TEST_F(WoolSheep, ATrimmerLetGoAfterOneCutFallsSilentAndKeepsTheArrow) {
    begin(Shear);
    down(1, at("SMV_Trimmer_Thumb"));
    move(1, {500, 250});
    up(1);
    EXPECT_EQ(tuftsTagged(1), 1);
    EXPECT_TRUE(std::ranges::all_of(sounds, [](const Sound& sound) { return !sound.loop || sound.stopped; }));
    awaitArrow();
    EXPECT_NEAR(arrowAt().x, 1000, 1);
}

TEST_F(WoolSheep, LettingGoJustBeforeTheLastLandingLeavesInputOffUntilTheBucketHasCome) {
    begin(Shear);
    down(1, at("SMV_Trimmer_Thumb"));
    for (const Sprite* tuft : view.all("SMV_Wool.png")) {
        if (tuft->showing()) move(1, tuft->position());
    }
    ASSERT_EQ(tuftsTagged(1), 14);
    wait(game::wool::tuftFalls - 0.1);
    up(1);
    // Input has to be seen going off first; otherwise the next wait would end at once and would
    // not measure the 1.52 s for which it stays off.
    secondsUntil([] { return !director().inputEnabled(); });
    EXPECT_NEAR(secondsUntil([] { return director().inputEnabled(); }), 1.52, 0.05);
    EXPECT_EQ(view.step(), Collect);
}

// The bottom edge of the window is the stage's at every shape, and the lowest tufts land close above it.
TEST_F(WoolSheep, EveryShornTuftLiesMostlyInTheWindowWithItsMiddleInside) {
    begin(Collect);
    int lying = 0;
    for (const Sprite* tuft : view.all("SMV_Wool.png")) {
        if (!tuft->showing() || tuft->tag() != 2) continue;
        ++lying;
        const Rect box = tuft->box();
        const Rect seen = box.overlap(stageRect);
        EXPECT_TRUE(stageRect.contains(box.centre())) << box.centre().x << ", " << box.centre().y;
        EXPECT_GE(seen.width * seen.height, 0.75 * box.width * box.height) << box.centre().x;
    }
    EXPECT_EQ(lying, 14);
}

TEST_F(WoolSheep, ATuftThatMissesTheBucketGoesBackToTheGround) {
    begin(Collect);
    const Vec2 ground = at("SMV_Wool.png");
    down(1, ground);
    move(1, {950, 300});
    up(1);
    EXPECT_LE(secondsUntil([&] { return countShowing("SMV_Wool.png") == 14; }), flyBackTime + 0.05);

    // The finger returns to where the tuft first lay, so the tuft is expected there again. No up
    // is needed this time: at (950, 100) the bucket takes it out of the hand.
    down(1, ground);
    move(1, {950, 100});
    EXPECT_EQ(tuftsTagged(3), 1);
    EXPECT_FALSE(view.toolInHand());
}

struct MachineCase {
    std::string scene, machineSwitch, hum;
    int hums;
    double workingTime;
    std::string product;
    int products;
    double endsAfter;  // from switching off to the stars
};

const MachineCase machines[]{
    {"Ball_Making", "SBMV_OnOff_", "Machine_6.mp3", 7, 15, "SBMV_Ball", 14, 2.2},
    {"Sweater_Making", "SMV_OnOff_", "Machine_5.mp3", 3, 17, "SMV_Sweater_9", 1, 3.7}};

TEST(WoolMachines, ABucketTappedOnItsWayInIsTippedOnce) {
    for (const MachineCase& machine : machines) {
        SCOPED_TRACE(machine.scene);
        Wool play(machine.scene);
        play.tapOnItsWayIn("SMV_Wool_Bucket_Back");
        EXPECT_NEAR(play.secondsUntil([] { return director().inputEnabled(); }), 2.8, 0.05);
        EXPECT_EQ(play.view.step(), SwitchOn);
    }
}

TEST(WoolMachines, TheSwitchIsDeafUntilTheWorkIsDone) {
    for (const MachineCase& machine : machines) {
        SCOPED_TRACE(machine.scene);
        Wool play(machine.scene);
        play.reach(SwitchOn);
        const Vec2 button = play.at(machine.machineSwitch);
        // The condition itself taps the switch each time it is asked. The first tap starts the
        // machine, and the later ones must neither cut the work short nor set it going anew.
        const auto hammerUntilOff = [&] {
            play.tap(button);
            return play.view.seen(machine.machineSwitch + "2");
        };
        EXPECT_NEAR(play.secondsUntil(hammerUntilOff), machine.workingTime, 0.05);
        EXPECT_EQ(play.timesPlayed(machine.hum), machine.hums);
        EXPECT_EQ(play.countShowing(machine.product), machine.products);
        EXPECT_NEAR(play.secondsUntil([&] { return play.timesPlayed("View_Done_Particle.mp3") > 0; }),
                    machine.endsAfter, 0.05);
    }
}

}  // namespace
}  // namespace playtest
