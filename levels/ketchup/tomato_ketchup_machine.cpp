// Tomatoes, salt, garlic and sugar go into the hopper; the machine is switched on and fills a bottle.

#include "levels/common/hopper.h"
#include "levels/common/machine_switch.h"
#include "levels/common/shadow.h"
#include "levels/ketchup/ketchup.h"
#include "levels/ketchup/tomato_basket.h"

namespace game {
namespace {

using namespace ketchup;

// Takes nine tomatoes and then salt, garlic and sugar by one pattern: a resting tool is picked up,
// dragged until the hopper reports it reached, and handled by the step's own action. The tomatoes
// share a single step in which Tomato_No moves on after each drop, while each seasoning has its
// own step and pours through season. Machine_Start and Machine_End then run timed sequences on the
// wheel, the flow and the bottle. The hopper, the switch, the machine and the bottle are made by
// member initialisers, so they exist before the constructor adds their parts.
Setting_Panel* TKMachine_STN = nullptr;
Hand_Indication* TKMachine_Hand = nullptr;

using enum MachineStep::Name;

constexpr double machineScale = Item_Scale - 0.15;
/// From the step's start to the first tomato's rising, as the basket has come; then to its arrow.
constexpr double basketArrives = 0.51;
// Slightly longer than the 0.2 s rise in Item_Tomato_Up, so the arrow comes when the tomato is up.
constexpr double tomatoRises = 0.21;
constexpr Vec2 hopperPraise{396, 344};
// In the machine's picture.
constexpr Vec2 hopperEntry{1895.67, 766.5};
constexpr Vec2 Hopper_Slot[tomatoCount]{{1805.67, 663.17}, {1872.33, 661.5}, {1937.33, 646.5},
                                        {1974, 658.17},    {1920.67, 661.5}, {1850.67, 654.84},
                                        {1842.33, 668.17}, {1907.33, 661.5}, {1960.67, 666.5}};
// In the bottle's.
constexpr Vec2 capOn{53, 299};
constexpr Vec2 capOff{179, 23};

constexpr char jarWithSpoon[] = "TKMachine_Garlic_Powder.png";

/// Starts a stream from a tool that is tipped by `tilt`, so that it falls straight down.
Action pouring(ParticleSystem* stream, double tilt) {
    // season turns the tool by -tilt, and the stream, a child of Drag_Sprite, turns with it; the
    // same angle with the other sign cancels that. For salt, -130 + 130 leaves 0.
    return [=] {
        stream->setRotation(tilt);
        stream->restart();
    };
}

/// To and fro, taking `seconds` each way.
Action shake(int times, Vec2 offset, double seconds, Action atTheTurn) {
    // Each round ends where it began, so the tool does not drift, and takes twice `seconds`. The
    // action atTheTurn runs at the far end, once a round.
    return repeat(times, moveBy(offset, seconds), std::move(atTheTurn), moveBy(offset * -1, seconds));
}

class Tomato_Ketchup_Machine : public ActivityScene {
public:
    static std::unique_ptr<Scene> createScene() {
        return Scene::of<Tomato_Ketchup_Machine>("Tomato_Ketchup_Machine");
    }

    Tomato_Ketchup_Machine()
        : ActivityScene({.panel = TKMachine_STN,
                         .hand = TKMachine_Hand,
                         .toolSide = Right,
                         .arrowLook = {.wait = arrowAtOnce, .scale = 0.5},
                         .ending = {.shine = false, .handOverAfter = 0}}) {
        // Has to come before layOutIngredients, which hands the number to the basket; a smaller
        // one left from the field would start the basket with some tomatoes hidden.
        Total_Tomato = tomatoCount;
        layOutMachine();
        layOutBottle();
        layOutIngredients();
        // The first hint is due after 0.51 + 0.21 = 0.72 s, the same moment that Item_Tomato_Up
        // asks for when it runs at 0.51 s.
        setStep(Tomatoes, {.tools = {Basket},
                           .change = {.hintAfter = basketArrives + tomatoRises},
                           .enter = [this] { raiseTomatoAfter(basketArrives); },
                           .hint = [this] { pointAt(nextTomato(), Vec2(0, 75)); },
                           .touch = [this] { pickAtRest(nextTomato()); },
                           .aim = hopper.aiming(),
                           .drag = &Tomato_Ketchup_Machine::Basket_Tomato_Action,
                           .release = &Tomato_Ketchup_Machine::flyHome});
        setStep(Salt, seasoningStep(Salt_Shaker, &Tomato_Ketchup_Machine::Salt_Action));
        setStep(Garlic, garlicStep());
        setStep(Sugar, seasoningStep(Sugar_Packet, &Tomato_Ketchup_Machine::Sugar_Action));
        // The arrow comes once the bottle has grown, as the change of tools asks.
        setStep(SwitchOn, withTools(machineSwitch.onStep(&Tomato_Ketchup_Machine::Machine_Start), {Bottle}));
        setStep(SwitchOff, machineSwitch.offStep(&Tomato_Ketchup_Machine::Machine_End));
        setStep(Finale, {.enter = [this] {
                    Bottle_Shadow->setVisible(false);
                    lingeringFinale(Bottle, Item_Scale + 0.3);
                }});
    }

private:
    void layOutMachine() {
        // Nine hidden tomatoes wait at the entry, one for each that can be dropped. At z -1 they
        // lie between the machine's back at -2 and its front.
        for (int n = 0; n < tomatoCount; ++n)
            hopper.hold(
                Machine_Body->addSprite("TKM_Tomato.png", {.at = hopperEntry, .z = -1, .visible = false}));
        Machine_Body->addSprite("TKMachine_Ketchup_Machine_Back.png", {.at = {1889, 691.5}, .z = -2});
        Flow = Machine_Body->addSprite("", {.at = {2142.78, 356.67}});
        Wheel = Machine_Body->addSprite("TKMachine_Ketchup_Machine_Circle.png", {.at = {1950.67, 309.84}});
        machineSwitch.set({.button = Machine_Body->addSprite("TKMachine_Ketchup_Machine_Off.png",
                                                             {.at = {1695.67, 214.84}}),
                           .onPicture = "TKMachine_Ketchup_Machine_On.png",
                           .sound = "Machine_sOUND.mp3",
                           .parts = {Machine_Body},
                           .settles = true,
                           .buttonArrow = {0, 58}});
    }

    /// The bottle grows where it stands, and stays to the end.
    void layOutBottle() {
        // The bottle is made at scale 0, and this growth is its way in when SwitchOn lists it
        // among its tools. The empty way out lets it stay.
        toolWay(Bottle, backOut(scaleTo(Item_Scale - 0.1, 0.5)), {});
        const Vec2 middle = Bottle->size().centre();
        Bottle_Shadow =
            addShadow(*Bottle, "TKMachine_Shadow_Of_Bottle.png", {.at = {middle.x + 6, 6}, .z = -1});
        Ketchup_Level = Bottle->add<ProgressTimer>({.at = middle}, "TKMachine_Ketchup_BottleLiquid.png",
                                                   Vec2{1, 0}, Vec2{0, 1});
        Ketchup_Stream = Bottle->add<ParticleSystem>({.at = {52, 333}, .scale = {1, 1 / Item_Scale}},
                                                     "TKM_Ketchup_Particle.plist");
        Bottle->addSprite("TKMachine_Bottle_Up.png", {.at = middle});
        Cap = Bottle->addSprite("TKMachine_Bottle_Cap.png", {.at = capOn});
        guard({Bottle});
    }

    void layOutIngredients() {
        constexpr Placement waiting{.at = {2074, 103}, .scale = Item_Scale, .visible = false};
        Salt_Shaker = addSprite("TKMachine_Salt.png", waiting);
        Garlic_Jar = addSprite(jarWithSpoon, waiting);
        Sugar_Packet = addSprite("TKMachine_Sugar.png", waiting);
        Basket = add<TomatoBasket>({.at = {2020, 96}, .scale = Item_Scale, .visible = false}, Total_Tomato);
        Salt_Particle = Drag_Sprite->add<ParticleSystem>({.at = {35, 150}}, "TKM_Salt_particle.plist");
        Garlic_Particle = Drag_Sprite->add<ParticleSystem>({.at = {45, 10}}, "TKM_Garlic_particle.plist");
        Sugar_Particle = Drag_Sprite->add<ParticleSystem>({.at = {15, 200}}, "TKM_Sugar_Particle.plist",
                                                          ParticleSystem::Grouped);
    }

    void pickAtRest(Sprite* thumb) {
        // The null test matters after the last tomato, when nextTomato has nothing to give; the
        // busy test keeps a tool that is still moving from being picked.
        if (thumb && !thumb->busy()) tryPick(thumb);
    }

    // The tomatoes. Each rises out of the basket in its turn.

    /// None after the last.
    Sprite* nextTomato() const { return Tomato_No <= tomatoCount ? Basket->tomato(Tomato_No) : nullptr; }

    // The tomato itself does the waiting, so that it cannot be picked before it is up.
    void raiseTomatoAfter(double seconds) {
        nextTomato()->run(delay(seconds), [this] { Item_Tomato_Up(); });
    }

    void Item_Tomato_Up() {
        nextTomato()->run(moveBy({0, 130}, 0.2));
        hintAfter(tomatoRises);
    }

    void Basket_Tomato_Action() {
        if (!hopper.reached()) return;
        Drag_Sprite->setVisible(false);
        playSound("Tool_Exit.mp3");
        hopper.pieces()[Tomato_No - 1]->run(show(), moveTo(Hopper_Slot[Tomato_No - 1], 0.15));
        Tool_Done_Particle(hopperPraise);
        // Must come after the lines above, which use the old number. After the ninth drop it is
        // 10, nextTomato gives null, and the step ends instead of raising another.
        ++Tomato_No;
        nextTomato() ? raiseTomatoAfter(0.15) : finishStep(0.15);
    }

    // The seasoning.

    Step seasoningStep(Sprite* tool, Reaction drag) {
        return {.tools = {tool},
                .change = sweeping,
                .tool = tool,
                .touch = [=, this] { pickAtRest(tool); },
                .aim = hopper.aiming(),
                .drag = std::move(drag),
                .release = &Tomato_Ketchup_Machine::flyHome};
    }

    // What is let go flies home. A pour lets go from the Drag_Sprite's own sequence, so this leaves that
    // sprite's actions running.
    void flyHome() {
        flyBack();
        Reset_Began();
    }

    // Only the spoon is carried: the jar stays.
    Step garlicStep() {
        Step step = seasoningStep(Garlic_Jar, &Tomato_Ketchup_Machine::Garlic_Action);
        step.grip.picture = "TKM_Garlic_Spoon.png";
        step.picked = [this] {
            Garlic_Jar->setPicture("TKMachine_Garlic_Powder_WO_Spoon.png");
            // The jar itself is the step's tool, but it has to be seen in its place while the
            // spoon is carried, so it is shown here with the picture that lacks the spoon.
            Garlic_Jar->setVisible(true);
        };
        step.release = [this] {
            flyBack();
            Garlic_Jar->run(delay(0.2), [this] { Garlic_Jar->setPicture(jarWithSpoon); });
            Reset_Began();
        };
        return step;
    }

    void Salt_Action() {
        if (!hopper.reached()) return;
        constexpr double tilt = 130;
        toolSounds.play("shake_salt.mp3");
        // Five rounds of 0.4 s give 2 s of shaking. The stream is restarted at each turn, so the
        // salt comes in five bursts, where garlic and sugar start theirs once, before the shaking.
        season({520, 450}, tilt,
               shake(5, {-20, -10}, 0.2, sequence(sound("shake_salt.mp3"), pouring(Salt_Particle, tilt))),
               0.3);
    }

    void Garlic_Action() {
        if (!hopper.reached()) return;
        constexpr double tilt = 60;
        season({470, 450}, tilt,
               sequence(pouring(Garlic_Particle, tilt), shake(1, {-70, 0}, 0.5, sound("Packet_drop.mp3"))),
               0.3);
    }

    void Sugar_Action() {
        if (!hopper.reached()) return;
        constexpr double tilt = 80;
        // Three rounds of 2 s and a pause of 1 s, with 0.3 s each to arrive, tip and tip back,
        // make 7.9 s in all.
        season({600, 440}, tilt,
               sequence(pouring(Sugar_Particle, tilt), shake(3, {-70, 0}, 1, sound("Packet_drop.mp3"))), 1);
    }

    /// The tool goes above the hopper, tips, pours, rests for `pause`, and flies home.
    void season(Vec2 above, double tilt, Action pour, double pause) {
        // All of this runs on Drag_Sprite, so stopping that sprite's actions would cut the pour
        // off and the step would not finish. The tool is tipped and set upright by the same angle,
        // and the step ends only in the last callback.
        Drag_Sprite->run(moveTo(above, 0.3), rotateBy(-tilt, 0.3), std::move(pour), delay(pause),
                         rotateBy(tilt, 0.3), [this] {
                             Tool_End();
                             praiseAndFinish(hopperPraise, 0.21);
                         });
    }

    // The machine.

    void Machine_Start() {
        hopCap(capOff);
        Wheel->run(repeat(forEver, rotateBy(360, 2)));
        // A wait of 0.25 s and six frames at 0.125 s make 1 s, exactly when the line below begins
        // its endless loop of frames 7 to 9; if one changes, the other has to follow.
        Frame_Animation_WO_SOUND(Flow, 0.25, 1, 6, "TKMachine_Flow_", 1, 0.125);
        Frame_Animation_WO_SOUND(Flow, 1, 7, 9, "TKMachine_Flow_", forEver, 0.125);
        hopper.empty(0.2, sequence(together(moveBy({0, -50}, 0.3), scaleTo(0, 0.3)), hide()));
        Ketchup_Stream->run(delay(1), [this] { Ketchup_Stream->restart(); });
        // The stream starts at 1 s and the level 0.3 s later. The level is full at 6.3 s, and only
        // then does the scene move on.
        Ketchup_Level->run(delay(1.3), progressTo(100, 5), [this] { Tool_Entry_Exit(); });
    }

    void Machine_End() {
        Wheel->stopActions();
        Flow->run(fadeOut(0.3));
        Ketchup_Stream->stop();
        hopCap(capOn);
        Tool_Done_Particle(Bottle->position());
        Tool_Entry_Exit();
    }

    // The places are in the bottle's space, since the cap is its child, so the cap goes along when
    // the bottle moves or grows.
    void hopCap(Vec2 to) { Cap->run(jumpTo(to, 0.5, 50, 1)); }

    MachineSwitch machineSwitch{*this};
    Hopper hopper{*this, {.mouth = {331, 335, 118, 30}, .overMouth = {392, 390}}};
    Sprite* Background = addBackdrop("TKMachine_Bg.png");
    Sprite* Machine_Body =
        addSprite("TKMachine_Ketchup_Machine.png", {.at = {100, 195}, .scale = machineScale});
    Sprite* Bottle = addSprite("TKMachine_Bottle_Back.png", {.at = {627, 118}, .scale = 0, .visible = false});
    Sprite* Bottle_Shadow = nullptr;  ///< Under it while it stands on the counter.
    Sprite* Flow = nullptr;
    Sprite* Wheel = nullptr;
    ProgressTimer* Ketchup_Level = nullptr;
    ParticleSystem* Ketchup_Stream = nullptr;
    Sprite* Cap = nullptr;
    Sprite* Salt_Shaker = nullptr;
    Sprite* Garlic_Jar = nullptr;
    Sprite* Sugar_Packet = nullptr;
    TomatoBasket* Basket = nullptr;
    ParticleSystem* Salt_Particle = nullptr;
    ParticleSystem* Garlic_Particle = nullptr;
    ParticleSystem* Sugar_Particle = nullptr;
    // Runs from 1 to 10, where 10 means that no tomato is left.
    int Tomato_No = 1;
};

}  // namespace

// The qualified name defines the constant that ketchup.h declares extern in namespace ketchup; a
// plain const name here would be a new one, visible only in this file.
const SceneMaker ketchup::machine{Tomato_Ketchup_Machine::createScene,
                                  {"common", "field", "ketchup", "ketchup/machine", "panel"}};

}  // namespace game
