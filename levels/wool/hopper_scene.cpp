/*
 * Runs a machine through four steps: a bucket is tipped into its hopper, it is switched on,
 * switched off, and the result is shown. The constructor registers the steps before the derived
 * constructor has built anything, so that one must then set Machine, call addSwitch and addHeap,
 * and set Yarn. Each tap handler starts its animations and calls finishStep with a time matched to
 * them by hand. The derived class is called back along the way, from switchedOn through
 * Output_Ball and switchedOff to finished.
 */
#include "levels/wool/hopper_scene.h"

#include "levels/wool/wool.h"

namespace game {
namespace {

using enum wool::MachineStep;

constexpr int on = 1;
constexpr int off = 2;
constexpr double outputTime = 14;
/// From the start of a step to the arrow at the switch.
constexpr double switchOffered = 0.55;
/// The bucket's three layers slide in as one, and its hint waits until they have settled.
constexpr double bucketSettled = 0.7;

Placement waitingAt(Vec2 at) { return {.at = at, .scale = Item_Scale, .z = 2, .visible = false}; }

}  // namespace

// The sprite initialisers read works_, not the moved-from parameter. That works because works_ is
// declared before the sprites, and members are built in declaration order.
HopperScene::HopperScene(Setting_Panel*& panel, Hand_Indication*& hand, std::string name, SceneMaker next,
                         Works works, Ending ending)
    : WoolScene(panel, hand, std::move(name), std::move(next), ending),
      works_(std::move(works)),
      Switch_Target(addSprite(numbered(works_.switchPictures, off),
                              {.at = farAway, .scale = Item_Scale, .z = 3, .visible = false})),
      Wool_Bucket_Back(addSprite("SMV_Wool_Bucket_Back.png", waitingAt({-890, 100}))),
      Bucket_Load(addSprite(works_.load, waitingAt({-890, 120}))),
      Wool_Bucket_Front(addSprite("SMV_Wool_Bucket_Front.png", waitingAt({-890, 100}))) {
    bar.addEdge(Right);
    for (Sprite* part : {Wool_Bucket_Back, Bucket_Load, Wool_Bucket_Front}) toolWaitsAt(part, Left);

    setStep(Load, {.tools = {Wool_Bucket_Back, Bucket_Load, Wool_Bucket_Front},
                   .change = {.hintAfter = bucketSettled},
                   .hint = inviting(Wool_Bucket_Back, {0, 125}),
                   .touch = &HopperScene::tipBucket});
    setStep(SwitchOn, switchOnStep(Tools::none()));
    setStep(SwitchOff, offeringSwitch(machineSwitch.offStep(&HopperScene::switchOff,
                                                            [this] { hintAfter(switchOffered); })));
    setStep(Finished, {.enter = &HopperScene::finished});
}

// Sets SwitchOn again, over the step without tools that the constructor registered.
void HopperScene::dropsInto(Sprite* bucket) { setStep(SwitchOn, switchOnStep({bucket})); }

// Input is off while the machine plays its part, and the arrow at the switch switches it on again.
Step HopperScene::offeringSwitch(Step step) const {
    step.hint = inviting(Switch_Target, works_.switchArrow);
    return step;
}

// The tipped bucket is done with, and what the work drops into comes, without a sound, as the switch is
// offered.
Step HopperScene::switchOnStep(Tools ready) {
    return withTools(offeringSwitch(machineSwitch.onStep(&HopperScene::switchOn)), std::move(ready),
                     {.hintAfter = switchOffered, .quietly = true});
}

Sprite* HopperScene::addLayer(const std::string& picture, int z) {
    return Machine->addSprite(picture, {.at = Machine->size().centre(), .z = z});
}

// Machine must exist by now. The switch steps were made from machineSwitch before this call gives
// it its button and pictures.
void HopperScene::addSwitch(Vec2 at) {
    Machine_Switch = Machine->addSprite(numbered(works_.switchPictures, off), {.at = at});
    machineSwitch.set({.button = Machine_Switch,
                       .onPicture = numbered(works_.switchPictures, on),
                       .sound = works_.hum,
                       .hums = works_.hums,
                       .humLength = works_.humLength,
                       .parts = {Machine},
                       .shakeDepth = 0.005,
                       .shakeTime = 0.1,
                       .settles = true,
                       .buttonArrow = works_.switchArrow,
                       .target = Switch_Target,
                       .targetAt = works_.switchAt});
}

// The order of the places numbers the pieces from 1 to 14, and Wool_Move empties the hopper by
// those numbers.
std::vector<Sprite*> HopperScene::addHeap(const std::string& picture, Vec2 twelfth, Vec2 fourteenth) {
    // clang-format off
    const Vec2 places[woolCount]{{393, 328}, {137, 291}, {206, 329}, {317, 313}, {119, 349}, {261, 354}, {374, 413},
                                 {168, 399}, {331, 374}, {329, 312}, {265, 416}, twelfth,    {345, 445}, fourteenth};
    // clang-format on
    for (const Vec2 place : places) {
        hopper.hold(Machine->addSprite(picture, {.at = place, .z = -1, .visible = false}));
    }
    return hopper.pieces();
}

void HopperScene::tipBucket() {
    if (!tryStart(Wool_Bucket_Back)) return;
    Wool_Bucket_Front->setPicture("SMV_Wool_Bucket_Front2.png");

    const Action tipping = sequence(moveBy(works_.lift, 0.5), rotateTo(25, 0.25));
    for (Sprite* wall : {Wool_Bucket_Back, Wool_Bucket_Front}) {
        // The walls rise and tilt until 0.75 s, wait while the load jumps, are upright at 1.5 s
        // and gone at 2.5 s. The load lands at 1.25 s, where the hidden heap takes its place.
        wall->run(tipping, delay(0.5), rotateTo(0, 0.25), moveBy({-1075, 0}, 1));
    }
    Bucket_Load->run(tipping, sound("Tool_Exit.mp3"),
                     together(jumpTo(works_.landing, 0.5, 100, 1), rotateTo(0, 0.5)), hide(), [this] {
                         for (Sprite* piece : hopper.pieces()) piece->setVisible(true);
                     });
    finishStep(2.25);
}

void HopperScene::switchOn() {
    // With outputAfter at 3, the yarn fades in from 2.5 to 2.8 s and is gone at 16.5 s, half a
    // second before the step ends at 17 s. An outputAfter below 0.5 would make the first delay
    // negative.
    Yarn->run(delay(works_.outputAfter - 0.5), fadeIn(0.3), delay(outputTime - 0.6), fadeOut(0.3));
    switchedOn();
    schedule(&HopperScene::Wool_Move, 0);
    run(delay(works_.outputAfter), [this] {
        Output_Ball();
        finishStep(outputTime);
    });
}

void HopperScene::switchOff() {
    switchedOff();
    finishStep(1);
}

// One a second, those nearest the intake first; only the second sets off early.
void HopperScene::Wool_Move() {
    // A permutation of 1 to 14: each piece must appear exactly once. The conditional below yields
    // a double, so turn 1 keeps its 0.5.
    constexpr int order[woolCount]{1, 12, 7, 13, 9, 10, 4, 11, 14, 6, 8, 3, 2, 5};
    hopper.empty(
        order, [](int turn) { return turn == 1 ? 0.5 : turn; },
        [this](const Sprite* piece) { return wayIn(piece); });
}

}  // namespace game
