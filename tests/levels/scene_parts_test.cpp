// The mechanisms that scenes of several families hold as members, each on a small scene of its own.

#include "levels/common/gathering.h"
#include "levels/common/hopper.h"
#include "levels/common/machine_switch.h"
#include "levels/common/reaping.h"
#include "levels/common/rub_bar.h"
#include "levels/common/turn_taking.h"
#include "levels/common/watering_can.h"
#include "tests/support/play.h"

namespace playtest {
namespace {

using game::ActivityScene;
using game::Gathering;
using game::Hopper;
using game::Item_Scale;
using game::MachineSwitch;
using game::Reaping;
using game::RubBar;
using game::WateringCan;
using game::withTools;

// The four scenes below share these and hand them to their base as they are built.
game::Setting_Panel* Parts_STN = nullptr;
game::Hand_Indication* Parts_Hand = nullptr;

// Waited after a scene is built, so that its first step has begun, its tool is at home and its
// arrow has had time to appear; the last 0.05 s is slack.
constexpr double toolArrives = game::firstStepAfter + 0.51 + game::ArrowLook{}.wait + 0.05;
constexpr Vec2 arrowOffset{0, 100};  // the base's usual

// A mill: a sack is carried to the hopper's mouth, and the machine is switched on and off.

enum { Load, SwitchOn, SwitchOff, MillEnd };
constexpr Vec2 sackHome{200, 300};
// Spans x 500 to 650 and y 300 to 360. The arrow's place has the same middle, 500 + 150 / 2 = 575,
// and lies 60 above the top.
constexpr Rect mouth{500, 300, 150, 60};
constexpr Vec2 overMouth{575, 420};
constexpr Vec2 piecePlaces[]{{540, 330}, {575, 330}, {610, 330}};
constexpr double fillGap = 0.5;
constexpr double emptyingGap = 0.2;  // from one piece that the mill takes in to the next
constexpr double millRuns = 1;       // and then it says that it has done
constexpr Vec2 switchPlace{900, 200};
constexpr Vec2 targetPlace{900, 500};  // far from the switch, to tell which of them is tapped
constexpr double shakeDepth = 0.01;

// What a test chooses about the mill. It must be set before the scene is built, as the scene is
// made without arguments, and must stay until the mill is switched on, when the order is read.
struct MillData {
    bool target = false;
    bool settles = false;
    std::vector<int> order{};  ///< The hopper's, if not the order of its pieces.
};
MillData millData;

class Mill;
// Lets a test reach the scene that the engine owns. The constructor sets it and the destructor
// clears it, so only one mill may live at a time.
Mill* liveMill = nullptr;

// Goes from Load to SwitchOn when the sack reaches the mouth, to SwitchOff when the milling time
// is over, and to MillEnd when the switch is tapped again.
class Mill : public ActivityScene {
public:
    Mill() : ActivityScene({.panel = Parts_STN, .hand = Parts_Hand}) {
        for (const Vec2 place : piecePlaces) {
            // The order in which the pieces are held numbers them from 1, which is how the test's
            // own order names them.
            hopper.hold(addSprite("COMV_Basket_Wheat.png", {.at = place, .scale = 0.3, .visible = false}));
        }
        // Set in the constructor's body, when all the sprites it points to exist. Without a target
        // the button itself is the tap area.
        machineSwitch.set({.button = Button,
                           .onPicture = "COMV_Machine_on.png",
                           .sound = "HandMachine.mp3",
                           .parts = {Body, Button},
                           .shakeDepth = shakeDepth,
                           .settles = millData.settles,
                           .target = millData.target ? Target : nullptr,
                           .targetAt = targetPlace});
        setStep(Load, {.tools = {Sack}, .tool = Sack, .aim = hopper.aiming(), .drag = &Mill::sackMoved});
        setStep(SwitchOn, machineSwitch.onStep(&Mill::startMilling));
        setStep(SwitchOff, machineSwitch.offStep([this] { finishStep(); }));
        // Has no tool and no handler; it only gives the tests a step to wait for.
        setStep(MillEnd, {});
        liveMill = this;
    }
    ~Mill() override { liveMill = nullptr; }

    const std::vector<Sprite*>& pieces() const { return hopper.pieces(); }
    const Sprite& body() const { return *Body; }
    const Sprite& button() const { return *Button; }

private:
    void sackMoved() {
        // Called for every move of the sack, and does nothing until the load is at the mouth.
        // Filling goes on by itself after the step has been finished.
        if (!hopper.reached()) return;
        hopper.fill(fillGap);
        finishStep();
    }

    void startMilling() {
        // Takes 0.1 s, half of the gap between two pieces, so one has sunk before the next sets
        // off.
        const Action sinking = engine::moveBy({0, -100}, 0.1);
        if (millData.order.empty()) {
            hopper.empty(emptyingGap, sinking);
        } else {
            // Turns count from 0, so the pieces leave after 0.2, 0.4 and 0.6 s, whichever piece
            // has the turn. Both branches thus keep the same times and differ only in the order.
            hopper.empty(
                millData.order, [](int turn) { return emptyingGap * (turn + 1); },
                [sinking](const Sprite*) { return sinking; });
        }
        // The machine itself says when it has done, and the switch may be tapped until then.
        run(engine::delay(millRuns), [this] { Tool_Entry_Exit(); });
    }

    // Members are initialised in the order written, after the base. The sprites below can
    // therefore be added to a scene that already exists, and the constructor's body finds them
    // all.
    Hopper hopper{*this, {.mouth = mouth, .overMouth = overMouth}};
    MachineSwitch machineSwitch{*this};
    Sprite* Body = addItem("COMV_Machine_off.png", {900, 300});
    Sprite* Button = addSprite("COMV_Machine_off.png", {.at = switchPlace, .scale = 0.3});
    // Made in every mill but handed to the switch only when the test asks for a target; until then
    // it is hidden and far away.
    Sprite* Target =
        addSprite("COMV_Machine_off.png", {.at = game::farAway, .scale = 0.3, .z = 3, .visible = false});
    // Starts one slide to the left of its home, so it can be picked up at sackHome only once it
    // has slid in.
    Sprite* Sack = addItem("CMV_Corn_Bucket_Back.png", sackHome - Vec2{game::toolSlide, 0});
};

struct MillPlay : Play {
    // The comma stores the data before the base is constructed, because the base builds the scene
    // and the scene's constructor reads it.
    explicit MillPlay(MillData data = {})
        : Play((millData = std::move(data), SceneMaker([] { return Scene::of<Mill>("Mill"); }))) {
        wait(toolArrives);
    }
    // Puts the defaults back, so that one test's choices do not reach the next.
    ~MillPlay() override { millData = {}; }

    Mill& mill() {
        // Throwing fails the test with a message, where following the null pointer would end the
        // whole run.
        if (!liveMill) throw std::runtime_error("the mill is not running");
        return *liveMill;
    }
    /// Carries the sack there, and lets it go.
    void carryTo(Vec2 point) {
        down(1, view.onStage(sackHome));
        move(1, view.onStage(point));
        up(1);
    }
    bool stopped(const std::string& file) const {
        // Finds the first time the file was played, which is enough for a sound that the test has
        // checked was played once. A file never played throws, so that a wrong name cannot pass
        // for a sound still running.
        const auto found = std::ranges::find(sounds, file, &Sound::file);
        if (found == sounds.end()) throw std::runtime_error(file + " was never played");
        return found->stopped;
    }
    int visiblePieces() {
        return int(
            std::ranges::count_if(mill().pieces(), [](const Sprite* piece) { return piece->visible(); }));
    }
};

TEST(HopperPart, ALoadDropsInAtTheMouthOnlyAndWhatItBringsShowsPieceByPiece) {
    MillPlay play;
    EXPECT_THAT(play.shown("Arrow_Indication").position(), IsNear(sackHome + arrowOffset, 10.5));
    play.down(1, play.view.onStage(sackHome));
    // 150 units left of the mouth's edge, at x 350 and y 330: the right height but outside.
    play.move(1, play.view.onStage({mouth.x - 150, mouth.centre().y}));
    play.awaitArrow();
    EXPECT_TRUE(play.view.toolInHand()) << "beside the mouth, the sack stays in the hand";
    EXPECT_THAT(play.shown("Arrow_Indication").position(), IsNear(overMouth, 10.5))
        << "the arrow hangs down into the mouth";
    play.move(1, play.view.onStage(mouth.centre()));
    EXPECT_FALSE(play.view.toolInHand()) << "at the mouth the load drops in, and the drag is over";
    play.up(1);

    // Looks before each wait, so it expects 0 pieces at once, then 1 after 0.5 s, 2 after 1 s and
    // 3 after 1.5 s.
    for (int shown = 0; shown <= std::ssize(piecePlaces); ++shown) {
        EXPECT_EQ(play.visiblePieces(), shown) << "after " << shown * fillGap << " s";
        play.wait(fillGap);
    }
}

TEST(HopperPart, ThePiecesGoInOneAfterAnotherInTheirOrder) {
    struct Case {
        std::vector<int> order;
        std::vector<int> firstToGo;  ///< From 1, after each gap.
    };
    // An empty order stands for the order in which the pieces were held, so 1, 2, 3 is expected.
    for (const Case& test : {Case{{}, {1, 2, 3}}, Case{{3, 1, 2}, {3, 1, 2}}}) {
        SCOPED_TRACE(testing::PrintToString(test.order));
        MillPlay play({.order = test.order});
        play.carryTo(mouth.centre());
        play.secondsUntil([&] { return play.view.step() == SwitchOn; });
        play.tap(play.view.onStage(switchPlace));
        // Shifts the looks by 0.05 s, to 0.25, 0.45 and 0.65 s, while the pieces leave at 0.2, 0.4
        // and 0.6 s. Each look then finds the newest piece under way and the next one still at
        // rest.
        play.wait(emptyingGap / 4);  // between two turns
        std::vector<int> gone;
        for (int turn = 0; turn < std::ssize(piecePlaces); ++turn) {
            play.wait(emptyingGap);
            for (int n = 0; n < std::ssize(piecePlaces); ++n) {
                // A piece counts as gone once it is more than 1 unit below its place, and is noted
                // only the first time, so the list keeps the order of leaving.
                const bool moved = play.mill().pieces()[n]->position().y < piecePlaces[n].y - 1;
                if (moved && std::ranges::find(gone, n + 1) == gone.end()) gone.push_back(n + 1);
            }
            EXPECT_EQ(std::ssize(gone), turn + 1) << "one piece sets off in each turn";
        }
        EXPECT_EQ(gone, test.firstToGo);
    }
}

TEST(SwitchPart, ItIsTappedOnOnceAndOffOnceAndTheMachineShakesOnlyBetween) {
    struct Case {
        bool target;
        bool settles;
    };
    for (const Case& test : {Case{false, false}, Case{false, true}, Case{true, false}, Case{true, true}}) {
        SCOPED_TRACE(testing::Message() << "target " << test.target << ", settles " << test.settles);
        MillPlay play({.target = test.target, .settles = test.settles});
        // With a target, the button is no longer the tap area, so the two places change roles.
        const Vec2 tapArea = test.target ? targetPlace : switchPlace;
        const Vec2 elsewhere = test.target ? switchPlace : targetPlace;
        play.carryTo(mouth.centre());
        play.secondsUntil([&] { return play.view.step() == SwitchOn; });
        play.awaitArrow();
        ASSERT_EQ(play.view.step(), SwitchOn);
        EXPECT_THAT(play.shown("Arrow_Indication").position(), IsNear(tapArea + Vec2{0, 70}, 10.5));

        // Tapped before the right place, while the machine is still off; a switch that took this
        // tap would already show the other picture.
        play.tap(play.view.onStage(elsewhere));
        EXPECT_EQ(play.mill().button().pictureName(), "COMV_Machine_off.png") << "only the tap area counts";
        play.tap(play.view.onStage(tapArea));
        EXPECT_EQ(play.mill().button().pictureName(), "COMV_Machine_on.png");
        ASSERT_EQ(play.timesPlayed("HandMachine.mp3"), 1);
        // Partway through a shake the scale must be under its resting value by at least a quarter
        // of the depth, 0.0025.
        play.wait(MachineSwitch::Machine{}.shakeTime * 2 / 3);
        EXPECT_LT(play.mill().body().scale().x, Item_Scale - shakeDepth / 4) << "it shakes while it runs";
        play.tap(play.view.onStage(tapArea));
        EXPECT_EQ(play.timesPlayed("HandMachine.mp3"), 1) << "a running machine is not switched on again";

        EXPECT_FALSE(play.stopped("HandMachine.mp3"));
        // Together with the wait for the shake this is more than the milling time, so the step has
        // moved on to SwitchOff.
        play.wait(millRuns);
        ASSERT_EQ(play.view.step(), SwitchOff);
        play.tap(play.view.onStage(tapArea));
        EXPECT_EQ(play.mill().button().pictureName(), "COMV_Machine_off.png");
        EXPECT_TRUE(play.stopped("HandMachine.mp3"));
        // Read right after the switch is tapped off and compared again after a whole shake time:
        // any shaking left over would have changed it.
        const double stoppedAt = play.mill().body().scale().x;
        play.wait(MachineSwitch::Machine{}.shakeTime);
        EXPECT_EQ(play.mill().body().scale().x, stoppedAt) << "it stops shaking";
        if (test.settles) {
            // Only a machine that settles has to end at its own scale; the others may stop
            // wherever the shake had brought them.
            EXPECT_EQ(stoppedAt, Item_Scale) << "and comes back to its own scale";
        }
        // Less than the full pause is left, as part of it went by during the wait above.
        EXPECT_LT(play.secondsUntil([&] { return play.view.step() == MillEnd; }), game::nextStepAfter);
    }
}

// A strip of wheat that is cut with the sickle.

enum { Cut, FieldEnd };
constexpr Vec2 sickleHome{150, 250};
constexpr Vec2 markerPlaces[]{{400, 300}, {700, 300}, {1000, 300}};
// Read when a Strip is built, so a test sets it before it makes its Play.
double hintAfterCut = 0;
// Raised once for each plant cut, and set to zero by the test before each run.
int toppled = 0;

class Strip : public ActivityScene {
public:
    Strip() : ActivityScene({.panel = Parts_STN, .hand = Parts_Hand}) {
        for (const Vec2 place : markerPlaces) reaping.addMarker(place);
        // Every move of the sickle asks for a cut; the inner function is called for each plant
        // that falls.
        setStep(Cut, withTools(reaping.step({}, Sickle, [this] { reaping.cut([](int) { ++toppled; }); }),
                               {Sickle}));
        setStep(FieldEnd, {});
    }

private:
    Reaping reaping{*this, {.hintAfterCut = hintAfterCut}};
    Sprite* Sickle = addSprite("SMV_CutTool_Thumb.png", {.at = sickleHome - Vec2{game::toolSlide, 0}});
};

TEST(ReapingPart, EveryPlantThatTheBladeMeetsFallsAndTheArrowMovesOnToTheNext) {
    // Run without and with an extra wait after the cut, to show that the extra is added to the
    // arrow's own.
    for (const double wait : {0.0, 0.22}) {
        SCOPED_TRACE(wait);
        hintAfterCut = wait;
        toppled = 0;
        Play play(SceneMaker([] { return Scene::of<Strip>("Strip"); }));
        play.wait(toolArrives);
        play.down(1, play.view.onStage(sickleHome));
        // The sickle is held near its blade, whose working end lies above the finger and a little to its
        // left.
        const auto over = [&](Vec2 marker) {
            // Works back from a marker to the finger. For a box of 100 by 100 the finger goes 30 -
            // 20 = 10 to the right of the marker and 20 - 80 = -60, so 60 below it.
            const Rect box = play.view.carried().box();
            return play.view.onStage(marker + Vec2{0.3 * box.width - 20, 0.2 * box.height - 80});
        };
        play.move(1, over(markerPlaces[0]));
        EXPECT_EQ(toppled, 1);
        const auto atNext = [&] {
            // The arrow may be out of sight between two plants, so its place is read only when it
            // is seen.
            const Sprite* arrow = play.view.seen("Arrow_Indication");
            return arrow && (arrow->position() - (markerPlaces[1] + arrowOffset)).length() < 10.5;
        };
        // The tolerance is one and a half frames of 1/60 s, or 0.025 s.
        EXPECT_NEAR(play.secondsUntil(atNext), wait + game::ArrowLook{}.wait, 1.5 / 60)
            << "the arrow moves on to the next plant after the wait";
        EXPECT_THAT(play.shown("Arrow_Indication").position(), IsNear(markerPlaces[1] + arrowOffset, 10.5));
        // Two moves with no frame between them: each must cut its own plant, and the second must
        // end the drag as well.
        play.move(1, over(markerPlaces[1]));
        play.move(1, over(markerPlaces[2]));
        EXPECT_EQ(toppled, 3) << "each falls once";
        EXPECT_FALSE(play.view.toolInHand()) << "the last ends the drag";
        EXPECT_NEAR(play.secondsUntil([&] { return play.view.step() == FieldEnd; }), game::nextStepAfter,
                    1.5 / 60);
    }
    hintAfterCut = 0;
}

// A bed that is watered with a can that both loops and rubs, and a pane that is rubbed clean, which fills a
// bar.

enum { Water, Rub, GardenEnd };
constexpr Vec2 canHome{150, 250};
constexpr Vec2 clothHome{150, 450};
constexpr Vec2 bedPlace{700, 200};
constexpr Vec2 panePlace{700, 450};
constexpr double rubPause = 0.5;

class Garden;
// Set and cleared by the garden itself, as for the mill.
Garden* liveGarden = nullptr;

// Water ends when the stream first meets the bed. Rub ends with a move on the pane after the bar
// is full. The sounds and the end of a drag are opened to the tests, which use them without a
// finger.
class Garden : public ActivityScene {
public:
    Garden() : ActivityScene({.panel = Parts_STN, .hand = Parts_Hand}) {
        can.hang({.rub = "add_powder.mp3", .rubPause = rubPause});
        bar.addEdge(game::Right);
        bar.guard();
        setStep(Water, {.tools = {Can},
                        .tool = Can,
                        .grip = game::canGrip,
                        .picked = can.picking(),
                        .aim = [this] { can.aim(Bed); },
                        .drag = &Garden::poured});
        // Picking the cloth up brings the bar in, and the pane is what the arrow aims at.
        setStep(Rub, {.tools = {Cloth},
                      .tool = Cloth,
                      .picked = [this] { bar.Progress_Entry_Exit(); },
                      .targets = {Pane},
                      .drag = &Garden::rubbed});
        setStep(GardenEnd, {});
        liveGarden = this;
    }
    ~Garden() override { liveGarden = nullptr; }

    const WateringCan& wateringCan() const { return can; }
    const RubBar& rubBar() const { return bar; }
    Rect bed() const { return Bed->box(); }
    /// Where the stream fell as it first met the bed.
    std::optional<Rect> wateredAt() const { return wateredAt_; }
    // What a test does that a child cannot.
    game::ToolSounds& sounds() { return toolSounds; }
    // Ends a drag without a finger being lifted, for the tests that start sounds directly.
    void endDrag() { Reset_Began(); }

private:
    void poured() {
        can.moved();
        // Once the stream has met the bed nothing more is done, so the step is finished once and
        // the first meeting stays on record.
        if (wateredAt_ || !can.stream().intersects(Bed->box())) return;
        wateredAt_ = can.stream();
        Tool_End();
        finishStep();
    }

    void rubbed() {
        // A move made while the bar is still busy is not counted as a hit.
        if (bar.busy() || !dragBox().intersects(Pane->box())) return;
        // Asked before a hit is added, so the hit that fills the bar does not end the step; the
        // next move on the pane does.
        if (bar.full()) {
            Tool_End();
            finishStep();
            return;
        }
        toolSounds.rub("Mask.mp3", 0.25);
        bar.addRubProgress();
    }

    WateringCan can{*this};
    RubBar bar{*this};
    std::optional<Rect> wateredAt_;
    Sprite* Bed = addItem("HM_LeafPan.png", bedPlace);
    Sprite* Pane = addItem("HM_LeafPan.png", panePlace);
    // Uses the same anchor as the step's grip, so the can's position means the same point at rest
    // and in the hand.
    Sprite* Can = addSprite(
        "CMV_Water_Can_Thumb.png",
        {.at = canHome - Vec2{game::toolSlide, 0}, .scale = Item_Scale, .anchor = game::canGrip.anchor});
    Sprite* Cloth = addItem("HM_LeafTool.png", clothHome - Vec2{game::toolSlide, 0});
};

struct GardenPlay : Play {
    GardenPlay() : Play(SceneMaker([] { return Scene::of<Garden>("Garden"); })) { wait(toolArrives); }

    Garden& garden() {
        if (!liveGarden) throw std::runtime_error("the garden is not running");
        return *liveGarden;
    }
    /// Picks the can up, and takes it to where the arrow then points.
    void waterOnTheArrow() {
        // The small move of 5 units starts the drag before the arrow is awaited, as the arrow
        // shows the way to the bed only once the can is in hand.
        down(1, view.onStage(canHome));
        move(1, view.onStage(canHome + Vec2{5, 0}));
        awaitArrow();
        move(1, arrowAt());
    }
    /// Whether the last time that the sound was played, it was stopped.
    bool stopped(const std::string& file) const {
        // Searches from the end, since a rub is played several times and only the latest one tells
        // whether it still sounds.
        const auto found = std::ranges::find(sounds.rbegin(), sounds.rend(), file, &Sound::file);
        if (found == sounds.rend()) throw std::runtime_error(file + " was never played");
        return found->stopped;
    }
};

TEST(WateringCanPart, ItPoursWithItsLoopAndItsRubTogetherUntilTheDragEnds) {
    GardenPlay play;
    play.down(1, play.view.onStage(canHome));
    ASSERT_TRUE(play.view.toolInHand());
    EXPECT_TRUE(play.garden().wateringCan().shower().isActive()) << "the can pours as it is picked up";
    ASSERT_EQ(play.timesPlayed("BucketWater.mp3"), 1);
    // No time passes during these three moves, so the first sounds the rub and the other two fall
    // within its pause of 0.5 s.
    for (int moves = 1; moves <= 3; ++moves) play.move(1, play.view.onStage(canHome + Vec2{10.0 * moves, 0}));
    EXPECT_EQ(play.timesPlayed("add_powder.mp3"), 1) << "the rub waits for its pause";
    EXPECT_FALSE(play.stopped("BucketWater.mp3")) << "the rub leaves the loop running";
    play.wait(rubPause);
    play.move(1, play.view.onStage(canHome));
    EXPECT_EQ(play.timesPlayed("add_powder.mp3"), 2);
    EXPECT_FALSE(play.stopped("BucketWater.mp3"));
    play.up(1);
    EXPECT_FALSE(play.garden().wateringCan().shower().isActive());
    EXPECT_TRUE(play.stopped("BucketWater.mp3"));
    EXPECT_TRUE(play.stopped("add_powder.mp3"));
}

TEST(WateringCanPart, AFingerOnTheArrowsTipPoursWellInsideTheTarget) {
    GardenPlay play;
    play.waterOnTheArrow();
    ASSERT_TRUE(play.garden().wateredAt());
    const Rect stream = *play.garden().wateredAt(), bed = play.garden().bed();
    // The length that both boxes share on one axis. A stream from 600 to 620 over a bed from 605
    // to 800 gives 620 - 605 = 15; boxes that miss each other would give a negative length.
    const double across = std::min(stream.right(), bed.right()) - std::max(stream.x, bed.x);
    const double along = std::min(stream.top(), bed.top()) - std::max(stream.y, bed.y);
    EXPECT_GE(across, 11.5) << "the stream meets the bed well inside it, from side to side";
    EXPECT_GE(along, 11.5) << "and from top to bottom";
}

TEST(RubBarPart, ItSlidesInEmptyAndIsFullAfterItsHitsAndNotBefore) {
    GardenPlay play;
    play.waterOnTheArrow();
    play.up(1);
    play.secondsUntil([&] { return play.view.step() == Rub; });
    // The step has already begun here, so the delay before a scene's first step is taken off the
    // wait.
    play.wait(toolArrives - game::firstStepAfter);
    play.down(1, play.view.onStage(clothHome));
    play.wait(0.6);
    const Sprite& bar = play.garden().rubBar().bar();
    EXPECT_TRUE(play.view.sees(bar)) << "the first pick slides the bar in";
    for (int hit = 1; hit <= RubBar::hitsToFill; ++hit) {
        // Odd hits go 5 units to the right of the middle and even ones 5 to the left, so each move
        // changes place and stays on the pane.
        play.move(1, play.view.onStage(panePlace + Vec2{hit % 2 ? 5.0 : -5.0, 0}));
        // The next hit has to wait for the bar, because the garden ignores moves while it is busy.
        play.secondsUntil([&] { return !play.garden().rubBar().busy(); });
        ASSERT_EQ(play.garden().rubBar().full(), hit == RubBar::hitsToFill) << "after " << hit << " hits";
    }
    EXPECT_EQ(play.view.step(), Rub);
    // Finds the bar already full, and that is what finishes the step.
    play.move(1, play.view.onStage(panePlace));
    EXPECT_FALSE(play.view.toolInHand()) << "the move after the last hit ends the rubbing";
}

// Each kind of tool sound is kept apart: starting one stops none of another kind, and the end of a drag
// stops them all.
TEST(ToolSoundsPart, StartingOneKindStopsNoneOfAnotherAndTheDragsEndStopsThemAll) {
    struct Start {
        const char* kind;
        std::function<void(game::ToolSounds&)> start;
    };
    // The index of a kind here is also the index of its file in the list below.
    const std::vector<Start> kinds{{"play", [](game::ToolSounds& tool) { tool.play("Put_Sfx.mp3"); }},
                                   {"rub", [](game::ToolSounds& tool) { tool.rub("Mask.mp3", 1); }},
                                   {"loop", [](game::ToolSounds& tool) { tool.loop("Rakes_Move.mp3"); }}};
    const std::vector<std::string> files{"Put_Sfx.mp3", "Mask.mp3", "Rakes_Move.mp3"};
    // Between them, these orders start each kind both before and after each of the others.
    for (const std::vector<int>& order : {std::vector{0, 1, 2}, {2, 1, 0}, {1, 2, 0}, {2, 0, 1}}) {
        SCOPED_TRACE(testing::PrintToString(order));
        GardenPlay play;
        for (const int kind : order) {
            kinds[kind].start(play.garden().sounds());
            for (const int before : order) {
                // Only the kinds started earlier are looked at. The check must stop here, since
                // asking about a file that was never played throws.
                if (before == kind) break;
                EXPECT_FALSE(play.stopped(files[before]))
                    << kinds[kind].kind << " stopped " << kinds[before].kind;
            }
        }
        play.garden().endDrag();
        for (const std::string& file : files) EXPECT_TRUE(play.stopped(file)) << file;
    }
}

TEST(ToolSoundsPart, EachKindIsStoppedByItsOwnRule) {
    // One garden serves the whole test, so each check builds on the sounds started before it.
    // Tap_Button.mp3 is left running on purpose, to show that neither the end of a loop nor a new
    // rub stops it.
    GardenPlay play;
    game::ToolSounds& tool = play.garden().sounds();
    tool.play("Put_Sfx.mp3");
    tool.play("Tap_Button.mp3");
    EXPECT_FALSE(play.stopped("Put_Sfx.mp3")) << "a sound played once before is left to end by itself";
    tool.loop("Rakes_Move.mp3");
    tool.loop("BucketWater.mp3");
    EXPECT_TRUE(play.stopped("Rakes_Move.mp3")) << "a loop started again stops the one before";
    tool.stopLoop();
    EXPECT_TRUE(play.stopped("BucketWater.mp3"));
    EXPECT_FALSE(play.stopped("Tap_Button.mp3")) << "stopping the loop stops only the loop";

    tool.rub("Mask.mp3", 1);
    // No time has passed since the first rub, so this one is dropped instead of restarting the
    // sound.
    tool.rub("Mask.mp3", 1);
    EXPECT_EQ(play.timesPlayed("Mask.mp3"), 1) << "not again within the pause";
    play.wait(1);
    // Exactly the pause has passed, which is enough. The file differs from the one before, yet it
    // takes the place of that rub.
    tool.rub("add_powder.mp3", 1);
    EXPECT_TRUE(play.stopped("Mask.mp3")) << "a rub stops the rub before it";
    EXPECT_FALSE(play.stopped("Tap_Button.mp3")) << "and nothing else";
    play.garden().endDrag();
    // Comes at once after the drag's end, well within the pause of 1 s, and must still be heard.
    tool.rub("Mask.mp3", 1);
    EXPECT_EQ(play.timesPlayed("Mask.mp3"), 2) << "the end of a drag ends the pause";
}

// A basket that three pebbles are carried to.

enum { Gather, GatherEnd };
constexpr Vec2 pebblePlaces[]{{300, 200}, {500, 200}, {700, 200}};
constexpr Vec2 basketPlace{1000, 300};
constexpr Vec2 placesInBasket[]{{60, 80}, {100, 80}, {140, 80}};
constexpr double lastAfter = 0.5;
// Set by the test before each Beach is built, because the scene reads it and the order below in
// its constructor.
Gathering::Landing landing = Gathering::Landing::Bobbing;
bool inOrderOfDrops = false;
int praisedAt = 0;

class Beach;
Beach* liveBeach = nullptr;

// Each pebble has a hidden twin in the basket. A pebble that reaches the basket disappears from
// the hand, and a twin shows in its stead.
class Beach : public ActivityScene {
public:
    Beach() : ActivityScene({.panel = Parts_STN, .hand = Parts_Hand}) {
        for (const Vec2 place : pebblePlaces) Pebble.push_back(addItem("PMV_SeedPotato.png", place));
        for (const Vec2 place : placesInBasket) {
            // Twins that bob up wait deep in the basket; the others wait at their places.
            const Vec2 waiting = landing == Gathering::Landing::Bobbing ? Vec2{100, 20} : place;
            Twin.push_back(Basket->addSprite("PMV_SeedPotato.png", {.at = waiting, .visible = false}));
        }
        // Comes after both loops, because it is given the finished lists. The count is kept in
        // Gathered, which the test reads back.
        gathering.set({.basket = Basket,
                       .reached = [this](Rect pebble) { return pebble.intersects(Basket->box()); },
                       .landing = landing,
                       .places = {std::begin(placesInBasket), std::end(placesInBasket)},
                       .twinsInOrderOfDrops = inOrderOfDrops,
                       .gatheredTag = 1,
                       .lastAfter = lastAfter,
                       .praise = [](int gathered) { praisedAt = gathered; }},
                      Pebble, game::twinsIn(Twin), Gathered);
        setStep(Gather,
                {.touch = [this] { tryPickFirst(Pebble); }, .drag = [this] { gathering.dropIfReached(); }});
        setStep(GatherEnd, {});
        liveBeach = this;
    }
    ~Beach() override { liveBeach = nullptr; }

    const std::vector<Sprite*>& twins() const { return Twin; }
    int gathered() const { return Gathered; }

private:
    Gathering gathering{*this};
    Sprite* Basket = addItem("CMV_Corn_Bucket_Back.png", basketPlace);
    std::vector<Sprite*> Pebble;
    std::vector<Sprite*> Twin;
    int Gathered = 0;
};

TEST(GatheringPart, EachThingDropsInAtTheMouthAndItsTwinShowsThere) {
    struct Case {
        Gathering::Landing landing;
        bool inOrder;
        std::vector<int> twinsShown;  ///< After carrying the second pebble, then the third, then the first.
    };
    using enum Gathering::Landing;
    // The pebbles are carried as 1, 2, 0, counted from 0. Normally each shows its own twin; in the
    // order of drops the twins show as 0, 1, 2 instead.
    for (const Case& test : {Case{Bobbing, false, {1, 2, 0}}, Case{Plopping, false, {1, 2, 0}},
                             Case{Plopping, true, {0, 1, 2}}}) {
        SCOPED_TRACE(testing::Message()
                     << "plopping " << (test.landing == Plopping) << ", in order " << test.inOrder);
        landing = test.landing;
        inOrderOfDrops = test.inOrder;
        Play play(SceneMaker([] { return Scene::of<Beach>("Beach"); }));
        play.wait(game::firstStepAfter + 0.1);
        Beach& beach = *liveBeach;
        for (int drop = 0; drop < 3; ++drop) {
            // Starts with the second pebble, so that a pebble's number and the number of its drop
            // are never the same.
            const int pebble = (drop + 1) % 3;
            play.down(1, play.view.onStage(pebblePlaces[pebble]));
            ASSERT_TRUE(play.view.toolInHand());
            play.move(1, play.view.onStage(basketPlace - Vec2{250, 0}));
            EXPECT_TRUE(play.view.toolInHand()) << "beside the basket it stays in the hand";
            play.move(1, play.view.onStage(basketPlace));
            EXPECT_FALSE(play.view.toolInHand()) << "at the mouth it drops in";
            play.up(1);
            EXPECT_EQ(beach.gathered(), drop + 1);
            EXPECT_EQ(praisedAt, drop + 1);
            // Longer than lastAfter, so after the third drop the step has already changed, and a
            // bobbing twin has come to rest.
            play.wait(0.6);
            EXPECT_TRUE(beach.twins()[test.twinsShown[drop]]->visible()) << "drop " << drop + 1;
            // Only a bobbing twin has to travel; a plopping one waited at its place from the
            // start, so its position would prove nothing.
            if (test.landing == Bobbing) {
                EXPECT_THAT(beach.twins()[test.twinsShown[drop]]->position(),
                            IsNear(placesInBasket[test.twinsShown[drop]], 0.5));
            }
            EXPECT_EQ(play.view.step(), drop < 2 ? Gather : GatherEnd);
        }
    }
    // Restores the starting values, which the loop has left at those of its last case.
    landing = Gathering::Landing::Bobbing;
    inOrderOfDrops = false;
}

}  // namespace
}  // namespace playtest
