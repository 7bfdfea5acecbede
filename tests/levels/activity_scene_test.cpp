/*
 * Tests the rules that activity scenes share by means of a small scene defined here, apart from
 * any one level. BenchPlay opens that scene and waits until the first arrow is up; the tests then
 * press, move and lift numbered fingers and look at the carried tool, the step, the arrow and the
 * recorded sounds. Bench leaves a pointer to itself in liveBench, through which a test does what
 * touches cannot. The scene reads benchEnding while it is built, so another ending must be set
 * before a BenchPlay is made and put back afterwards.
 */
#include "tests/support/play.h"

namespace playtest {
namespace {

using game::ActivityScene;

game::Setting_Panel* Bench_STN = nullptr;
game::Hand_Indication* Bench_Hand = nullptr;

// A scene of the base's own: a leaf scoop is carried to a pan, and then a can is held in a band to water it.
// The steps' numbers do not follow their order, which is the order in which they are set.
enum { Water = 1, Carry = 4, Finale = 7 };
// Places are in the scene's own coordinates; view.onStage turns them into the point that a finger
// has to touch.
constexpr Vec2 scoopHome{300, 300};
constexpr Vec2 panPlace{800, 250};
constexpr Vec2 canHome{500, 150};
constexpr double canHighest = 380;
constexpr Vec2 arrowOffset{0, 100};  // the base's usual
constexpr double hintWait = 0.51;
constexpr double arrowWait = game::ArrowLook{}.wait;

// What the scene under test ends with, and what it did just before it left.
game::Ending benchEnding;
int timesLeft = 0;

class Bench;
// Points to the running scene without owning it. The constructor sets it last and the destructor
// clears it, because the scene is made inside a SceneMaker, out of the tests' reach.
Bench* liveBench = nullptr;

class Bench : public ActivityScene {
public:
    // The sprites and the dust are initialised before this body runs, so the steps can name them.
    // The calls of setStep give the order of play: Carry (4), Water (1), Finale (7).
    Bench()
        : ActivityScene({.panel = Bench_STN,
                         .hand = Bench_Hand,
                         .next = [] { return Scene::of<Layer>("After"); },
                         .transition = {Transition::Fade, 0},
                         .ending = benchEnding}) {
        stopOnLetGo({Dust});
        setStep(Carry, {.tools = {Scoop},
                        .change = {.hintAfter = hintWait},
                        .tool = Scoop,
                        .grip = game::carriedGrip,
                        .picked =
                            [this] {
                                Dust->restart();
                                toolSounds.play("Put_Sfx.mp3");
                                toolSounds.loop("Rakes_Move.mp3");
                            },
                        .targets = {Pan},
                        .drag = &Bench::scoopMoved});
        setStep(Water, game::withTools(canStep(), {Can}, {.hintAfter = hintWait}));
        setStep(Finale, {.enter = [this] { finale([this] { present(Pan, game::Item_Scale); }); }});
        liveBench = this;
    }
    ~Bench() override { liveBench = nullptr; }

    // What a test does that a child cannot.
    void loopAgain(const std::string& file) { toolSounds.loop(file); }
    // The step does not change within this call; the tests wait for view.step() to show it, which
    // takes game::nextStepAfter.
    void goBackTo(int step) { goOnTo(step); }
    /// The same, with the step's tools changing so.
    void goBackTo(int step, game::ToolChange change) {
        // Sets the step anew with the can as its tool whatever number is given, so this fits Water
        // and not Carry.
        setStep(step, game::withTools(canStep(), {Can}, change));
        goOnTo(step);
    }
    void endNow() { View_Done(); }
    const ParticleSystem& dust() const { return *Dust; }

private:
    game::Step canStep() {
        return {.tool = Can, .grip = game::canGrip.keptBelow(canHighest), .picked = [this] {
                    toolSounds.loop("BucketWater.mp3");
                }};
    }

    // Runs as the held scoop moves. The move that brings the scoop's box over the pan ends the
    // carrying, with no need to lift the finger. The tag marks the pan as done and stays on it, so
    // after a return to Carry the arrow has no target left to show.
    void scoopMoved() {
        if (!dragBox().intersects(Pan->box())) return;
        Pan->setTag(1);
        putDown(Pan->position());
        finishStep();
    }

    Sprite* Pan = addItem("HM_LeafPan.png", panPlace);
    // Starts hidden and game::toolSlide to the left of its home, from where the change of tools
    // slides it in; the can does the same.
    Sprite* Scoop =
        addSprite("HM_LeafTool.png",
                  {.at = scoopHome - Vec2{game::toolSlide, 0}, .scale = game::Item_Scale, .visible = false});
    Sprite* Can =
        addSprite("HM_Hand_Rakes.png",
                  {.at = canHome - Vec2{game::toolSlide, 0}, .scale = game::Item_Scale, .visible = false});
    ParticleSystem* Dust =
        add<ParticleSystem>({.at = scoopHome, .z = 1}, "DIG_DUST_Particle.plist", ParticleSystem::Grouped);
};

/// The bench scene, running, at the start of its first step once the scoop has arrived.
struct BenchPlay : Play {
    BenchPlay() : Play(SceneMaker([] { return Scene::of<Bench>("Bench"); })) {
        timesLeft = 0;
        // The first step starts after firstStepAfter, its hint follows hintWait later and the
        // arrow arrowWait after that; the last 0.05 s, three frames at sixty a second, absorbs the
        // rounding to whole frames.
        wait(game::firstStepAfter + hintWait + arrowWait + 0.05);
    }
    // The flag is global, so a test that stops before it closes its popup would otherwise block
    // picking in the tests after it.
    ~BenchPlay() override { game::PopupOpen = false; }

    Bench& bench() {
        if (!liveBench) throw std::runtime_error("the bench scene is not running");
        return *liveBench;
    }
    Vec2 scoop() const { return view.onStage(scoopHome); }
    // Looks at the first playing of the file and tells nothing about later ones. A file that was
    // never played throws, as a plain false would pass for one still sounding.
    bool stopped(const std::string& file) const {
        const auto found = std::ranges::find(sounds, file, &Sound::file);
        if (found == sounds.end()) throw std::runtime_error(file + " was never played");
        return found->stopped;
    }
};

struct BaseRules : testing::Test, BenchPlay {};

TEST_F(BaseRules, OneFingerAtATimeCarriesTheTool) {
    down(1, scoop());
    ASSERT_TRUE(view.toolInHand());
    down(2, scoop() + Vec2{200, 0});
    move(2, scoop() + Vec2{200, 50});
    EXPECT_THAT(view.carried().position(), IsNear(scoopHome, 0.01)) << "a second finger takes nothing";
    move(1, scoop() + Vec2{0, 40});
    // The grip's lift is absent at the pick and added with the first move: the tool is then 40
    // above its home plus the lift.
    EXPECT_THAT(view.carried().position(), IsNear(scoopHome + Vec2{0, 40} + game::carriedGrip.lift, 0.01));

    up(2);
    EXPECT_TRUE(view.toolInHand()) << "only the finger that holds the tool lets it go";
    down(2, scoop() + Vec2{200, 0});
    cancel(2);
    move(1, scoop() + Vec2{0, 60});
    EXPECT_THAT(view.carried().position(), IsNear(scoopHome + Vec2{0, 60} + game::carriedGrip.lift, 0.01))
        << "nor does the system, taking away another";

    // Taken from the finger that holds it, the tool goes home, and the next finger must pick it up anew.
    down(2, scoop() + Vec2{200, 0});
    cancel(1);
    EXPECT_FALSE(view.toolInHand());
    // Finger 2 was down before the tool was lost and finger 3 lands afterwards beside it; moving
    // hands the tool to neither.
    move(2, scoop() + Vec2{100, 0});
    down(3, scoop() + Vec2{300, 0});
    move(3, scoop() + Vec2{100, 0});
    EXPECT_FALSE(view.toolInHand());
    wait(game::flyBackTime);
    EXPECT_TRUE(view.seen("HM_LeafTool") && view.seen("BT_SETTING"));
    down(4, scoop());
    EXPECT_TRUE(view.toolInHand());
}

TEST_F(BaseRules, NothingIsPickedWhileAPopupIsOpen) {
    game::PopupOpen = true;
    down(1, scoop());
    EXPECT_FALSE(view.toolInHand());
    up(1);
    game::PopupOpen = false;
    down(1, scoop());
    EXPECT_TRUE(view.toolInHand());
}

TEST_F(BaseRules, TheGripSaysWhereTheToolRides) {
    down(1, scoop());
    EXPECT_THAT(view.carried().position(), IsNear(scoopHome, 0.01)) << "picked up where the finger landed";
    move(1, scoop() + Vec2{10, 0});
    EXPECT_THAT(view.carried().position(), IsNear(scoopHome + Vec2{10, 0} + game::carriedGrip.lift, 0.01));
    move(1, view.onStage(panPlace));
    ASSERT_EQ(view.step(), Carry) << "the drop finishes the step, which ends a little later";
    up(1);
    ASSERT_NEAR(secondsUntil([&] { return view.step() == Water; }), game::nextStepAfter, 1.5 / 60);
    wait(hintWait + arrowWait + 0.05);  // the can has come

    // The can stays at its highest, however high the finger goes.
    struct Case {
        double fingerY, canY;
    };
    down(1, view.onStage(canHome));
    // Home is at y 150: a finger at 250 has the can at 250, so this grip adds no height, while
    // fingers at 430 and 780 both leave it at 380.
    for (const Case& at : {Case{canHome.y + 100, canHome.y + 100}, Case{canHighest + 50, canHighest},
                           Case{canHighest + 400, canHighest}}) {
        move(1, view.onStage({canHome.x, at.fingerY}));
        EXPECT_NEAR(view.carried().position().y, at.canY, 0.01) << "finger at " << at.fingerY;
    }
}

TEST_F(BaseRules, LettingGoStopsTheToolsEffectsAndSounds) {
    down(1, scoop());
    move(1, scoop() + Vec2{0, 10});
    // Both must be going first, or the checks after the lift would pass for effects that never
    // began.
    ASSERT_TRUE(bench().dust().isActive());
    ASSERT_FALSE(stopped("Rakes_Move.mp3"));
    up(1);
    EXPECT_FALSE(bench().dust().isActive());
    EXPECT_TRUE(stopped("Rakes_Move.mp3"));
    // Letting go cuts off the sound played once as well, unlike the start of another loop, which
    // leaves it alone.
    EXPECT_TRUE(stopped("Put_Sfx.mp3"));
}

TEST_F(BaseRules, APickTapsAndTheButtonsOfThePanelStayAwayUntilTheToolIsLetGo) {
    ASSERT_TRUE(view.seen("BT_SETTING"));
    const int taps = timesPlayed("Tap_Button.mp3");
    down(1, scoop());
    EXPECT_EQ(timesPlayed("Tap_Button.mp3"), taps + 1) << "a pick sounds a tap";
    // Looks again over 0.6 s with moves in between, so buttons brought back by time or by a move
    // would be noticed.
    for (int moves = 1; moves <= 3; ++moves) {
        move(1, scoop() + Vec2{0, 20.0 * moves});
        wait(0.2);
        EXPECT_FALSE(view.seen("BT_SETTING")) << "while the tool is held";
    }
    up(1);
    EXPECT_TRUE(view.seen("BT_SETTING")) << "once it is let go";
}

// Each change of tools sounds one swish for the tools that come, as they set off, unless they come quietly.
TEST_F(BaseRules, ToolsComeWithTheirSwish) {
    struct Case {
        game::ToolChange change;
        int swishes;
    };
    for (const Case& test : {Case{game::bringing, 1}, Case{game::swapping, 1}, Case{game::sweeping, 2},
                             Case{{.quietly = true}, 0}}) {
        SCOPED_TRACE(test.swishes);
        const int before = timesPlayed("Tool_Exit.mp3");
        bench().goBackTo(Water, test.change);
        secondsUntil([&] { return view.step() == Water; });
        wait(test.change.arriveAfter + 0.05);
        EXPECT_EQ(timesPlayed("Tool_Exit.mp3") - before, test.swishes);
        wait(1.5);
        EXPECT_TRUE(view.seen("HM_Hand_Rakes")) << "the can has come";
        // Back to the scoop, so that the next round again has a can to bring.
        bench().goBackTo(Carry);
        secondsUntil([&] { return view.step() == Carry; });
        wait(1.5);
    }
}

TEST_F(BaseRules, ATouchTakenAwayStopsTheToolsEffectsAndSoundsAsALiftDoes) {
    down(1, scoop());
    move(1, scoop() + Vec2{0, 10});
    ASSERT_TRUE(bench().dust().isActive());
    cancel(1);
    EXPECT_FALSE(bench().dust().isActive());
    EXPECT_TRUE(stopped("Rakes_Move.mp3"));
    EXPECT_FALSE(view.seen("Arrow_Indication")) << "none while the tool flies back";
    wait(game::flyBackTime + arrowWait + 0.05);
    EXPECT_THAT(shown("Arrow_Indication").position(), IsNear(scoopHome + arrowOffset, 10.5));
}

TEST_F(BaseRules, ALoopStartedAgainStopsTheOneBefore) {
    down(1, scoop());
    bench().loopAgain("BucketWater.mp3");
    EXPECT_TRUE(stopped("Rakes_Move.mp3"));
    EXPECT_FALSE(stopped("Put_Sfx.mp3")) << "a sound played once is not a loop";
    EXPECT_FALSE(stopped("BucketWater.mp3"));
    up(1);
    EXPECT_TRUE(stopped("BucketWater.mp3"));
}

TEST_F(BaseRules, HintsShowTheToolThenItsPlaceThenTheToolAgain) {
    EXPECT_THAT(shown("Arrow_Indication").position(), IsNear(scoopHome + arrowOffset, 10.5));
    down(1, scoop());
    // Within a step the arrow needs arrowWait alone; hintWait counts at the step's start.
    wait(arrowWait + 0.05);
    EXPECT_THAT(shown("Arrow_Indication").position(), IsNear(panPlace + arrowOffset, 10.5));
    up(1);
    EXPECT_FALSE(view.seen("Arrow_Indication")) << "none while the tool flies back";
    wait(game::flyBackTime + arrowWait + 0.05);
    EXPECT_THAT(shown("Arrow_Indication").position(), IsNear(scoopHome + arrowOffset, 10.5));
}

// The ending is the scene's data: with or without the shine, and how long until the next scene.
TEST_F(BaseRules, TheStepsComeInTheOrderSetAndEachBringsItsToolsAndTakesTheOnesBeforeAway) {
    EXPECT_EQ(view.step(), Carry);
    down(1, scoop());
    move(1, view.onStage(panPlace));
    up(1);
    ASSERT_NEAR(secondsUntil([&] { return view.step() == Water; }), game::nextStepAfter, 1.5 / 60);
    awaitArrow();
    EXPECT_FALSE(view.seen("HM_LeafTool")) << "the scoop has gone";
    EXPECT_THAT(shown("HM_Hand_Rakes").position(), IsNear(canHome, 0.01)) << "the can has come";

    bench().goBackTo(Carry);
    ASSERT_NEAR(secondsUntil([&] { return view.step() == Carry; }), game::nextStepAfter, 1.5 / 60);
    wait(hintWait + arrowWait + 0.05);
    EXPECT_FALSE(view.seen("HM_Hand_Rakes"));
    EXPECT_THAT(shown("HM_LeafTool").position(), IsNear(scoopHome, 0.01));
    EXPECT_THAT(shown("Arrow_Indication").position(), IsNear(scoopHome + arrowOffset, 10.5));
    // The pan still has tag 1 from the first time round, as going back does not reset it.
    down(1, scoop());
    wait(arrowWait + 0.05);
    EXPECT_FALSE(view.arrowTip()) << "the step's only target is done: the held scoop is pointed nowhere";
}

TEST(BaseEnding, GoesOnAfterTheWaitThatTheSceneGives) {
    struct Case {
        game::Ending ending;
        bool shine;
    };
    // With a wait of 1 the scene is still Bench at 0.9 s and has given way to After at 1.1 s. With
    // 0 the first look is skipped, and After must be there within 0.2 s, the callback having run
    // once.
    for (const Case& ending :
         {Case{{}, true}, Case{{.shine = false, .handOverAfter = 1}, false},
          Case{{.shine = false, .handOverAfter = 0, .leaving = [] { ++timesLeft; }}, false}}) {
        SCOPED_TRACE(ending.ending.handOverAfter);
        benchEnding = ending.ending;
        BenchPlay play;
        play.bench().endNow();
        const double after = ending.ending.handOverAfter;
        if (after > 0) {
            play.wait(after - 0.1);
            EXPECT_EQ(play.sceneName(), "Bench");
            EXPECT_EQ(play.nth("LS_Light", 0).opacity() > 0, ending.shine);
            EXPECT_EQ(timesLeft, 0);
        }
        play.wait(0.2);
        EXPECT_EQ(play.sceneName(), "After");
        EXPECT_EQ(timesLeft, ending.ending.leaving ? 1 : 0);
    }
    benchEnding = {};
}

}  // namespace
}  // namespace playtest
