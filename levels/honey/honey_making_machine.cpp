// Three times over: a frame goes from the hive into the extractor, and its honey is spun into a jar.

#include "levels/common/activity_scene.h"
#include "levels/honey/honey.h"
#include "shell/sky.h"

namespace game::honey {
namespace {

// Runs the same chain of steps three times: open the tank, lower a frame into it, shut it, set a
// jar in place, spin and clear up. A tap is taken by tapped, which moves a sprite's tag on, so the
// tag is both a record and a lock. The handlers start timed sequences that end in praiseThen,
// which leads to the next step. Drops also switch input off, and ready switches it on again when
// the next step begins. endCycle puts the tank's parts back, then starts over or finishes.
Setting_Panel* HMM_STN = nullptr;
Hand_Indication* HMM_Hand = nullptr;

using enum ExtractorStep;
constexpr int frameSteps[]{FirstFrame, SecondFrame, ThirdFrame};
// Only the first cycle has to take the lid off the box; openBox then leads to FirstFrame. Later
// cycles go from the open tank straight to their own frame.
constexpr int stepAfterOpening[]{OpenBox, SecondFrame, ThirdFrame};
constexpr int cycles = std::size(frameSteps);

// The tank lid goes from Untouched to Open to Closed within a cycle, and endCycle sets it back.
enum { Used = 1, Open = 1, Closed = 2 };  // tags: of most things, and the tank lid's two

/// A frame rises out of the box in 0.5 s, and the hint points at it just after.
constexpr double frameRaised = 0.52;
constexpr Vec2 jarHomes[]{{564, 288}, {496, 252}, {584, 247}};
constexpr Rect tankMouth{666, 405, 70, 110};
constexpr Vec2 overTank{697, 450};
constexpr Vec2 overOpenLid{782, 508};
constexpr Vec2 overCrank{659, 455};
constexpr Vec2 tankPraise{691, 414};
constexpr Vec2 frameAboveTank{136, 438};  // in the tank's space
constexpr Vec2 capOnJar{83, 136};         // in the jar's

Action hopTo(Vec2 place) { return jumpTo(place, 0.3, 80, 1); }

class Honey_Making_Machine : public ActivityScene {
public:
    static std::unique_ptr<Scene> createScene() {
        return Scene::of<Honey_Making_Machine>("Honey_Making_Machine");
    }

    Honey_Making_Machine()
        : ActivityScene({.panel = HMM_STN,
                         .hand = HMM_Hand,
                         .screenName = "Honey_Making_Machine",
                         .arrowOffset = {0, 70},
                         .arrowLook = {.wait = arrowAtOnce, .scale = 0.5},
                         .starZ = 1,
                         .fitAbout = {0.5, 0.5},
                         .ending = {.shine = false, .handOverAfter = 0}}) {
        layOutBox();
        layOutTank();
        layOutJars();
        setStep(OpenTank, {.enter = &Honey_Making_Machine::ready,
                           .hint = [this] { showArrow(overTank); },
                           .touch = &Honey_Making_Machine::openTank});
        setStep(OpenBox, {.enter = &Honey_Making_Machine::ready,
                          .hint = [this] { pointAt(Box_Lid); },
                          .touch = &Honey_Making_Machine::openBox});
        for (int frame = 0; frame < cycles; ++frame) {
            setStep(frameSteps[frame], {.enter = [=, this] { raiseFrame(frame); },
                                        .tool = Frame[frame],
                                        .grip = {.anchor = {0.5, 0.5}},
                                        .aim = [this] { showArrow(overTank); },
                                        .drag = &Honey_Making_Machine::Honey_Put_Tank});
        }
        setStep(CloseTank, {.enter = &Honey_Making_Machine::ready,
                            .hint = [this] { showArrow(overOpenLid); },
                            .touch = &Honey_Making_Machine::closeTank});
        // The player chooses the jar, so it does not follow from the cycle: takeJar notes which
        // one it is, and the later steps go by Jar_Index.
        setStep(PlaceJar, {.enter = &Honey_Making_Machine::ready,
                           .grip = {.ownHome = jarHomes[0]},  // `returnJar` knows each jar's own
                           .hint = [this] { pointAt(firstTagged(Jar, Untouched)); },
                           .touch = [this] { tryPickFirst(Jar); },
                           .picked = &Honey_Making_Machine::takeJar,
                           .aim = [this] { pointAt(Jar_Spot); },
                           .drag = &Honey_Making_Machine::Honey_Bottol_Put,
                           .release = &Honey_Making_Machine::returnJar});
        setStep(Spin, {.enter = &Honey_Making_Machine::ready,
                       .hint = [this] { showArrow(overCrank); },
                       .touch = &Honey_Making_Machine::spin});
        setStep(EndCycle, {.enter = &Honey_Making_Machine::endCycle});
    }

private:
    struct JarParts {
        Sprite* stream;
        Sprite* honey;
        Sprite* cap;
    };

    void layOutBox() {
        addItem("HMM_Honey_Table_Back.png", {193, 206});
        Frame.push_back(addItem("HMM_Table_Honey.png", {165, 232}));
        addItem("HMM_Honey_Table_WoodPart.png", {167, 252});
        Frame.push_back(addItem("HMM_Table_Honey.png", {184, 222}));
        addItem("HMM_Honey_Table_WoodPart.png", {194, 241});
        Frame.push_back(addItem("HMM_Table_Honey.png", {212, 209}));
        addItem("HMM_Honey_Table_Up.png", {193, 206});
        Box_Lid = addItem("HMM_Table_Top.png", {192, 267});
    }

    void layOutTank() {
        addItem("HMM_Table.png", {697, 100});
        Sprite* tank = addItem("HMM_Honey_Tank.png", {699, 301});
        // At z -1 the frame lies between the tank's back at -2 and the tank's own picture, so it
        // sinks out of sight as Honey_Put_Tank moves it down by 200.
        Tank_Frame =
            tank->addSprite("HMM_Table_Honey.png", {.at = frameAboveTank, .z = -1, .visible = false});
        tank->addSprite("HMM_Honey_Tank_Back.png", {.at = tank->size().centre(), .z = -2});
        Tank_Lid = tank->addSprite("HMM_Tank_Open_Frame_1.png", {.at = {115, 484.84}});
        Tank_Cap = tank->addSprite("HMM_Tank_Cap_Frame_1.png", {.at = {138.34, 331.5}, .visible = false});
    }

    void layOutJars() {
        for (const Vec2 home : jarHomes) {
            Sprite* jar = Jar.emplace_back(addItem("HMM_Honey_Bottle.png", home));
            jar->addSprite("HMM_Honey_Bottle_Back.png", {.at = jar->size().centre(), .z = -3});
            jarParts.push_back({.stream = jar->addSprite("", {.at = {81, 129}, .z = -1, .visible = false}),
                                .honey = jar->addSprite("", {.at = {76, 73}, .z = -2}),
                                .cap = jar->addSprite("HMM_Honey_Bottle_CAP.png", {.at = capOnJar})});
        }
        // Stays hidden: its box is the target for the jar, and the arrow points at it.
        Jar_Spot =
            addSprite("SBMV_OnOff_1.png", {.at = {698, 123}, .scale = Item_Scale - 0.2, .visible = false});
    }

    void Enter_Effect() override { sky.start(); }

    // A drop switches all input off, until the next step is ready.
    void ready() {
        // Without this a step that follows Honey_Put_Tank or Honey_Bottol_Put would get no touch,
        // since both call Touch_Disable.
        Touch_Enable();
        Tool_Indication();
    }

    /// If the thing has the tag `from` and is touched, it gets the tag `to`.
    bool tapped(Sprite* thing, int from, int to) {
        // The tag is changed at the first touch, before any animation has run, so a second tap
        // fails this test and cannot start the sequence twice.
        if (thing->tag() != from || !touched(thing)) return false;
        thing->setTag(to);
        Tap_Sound();
        return true;
    }

    /// As the last of a sequence: praise, and on to the given step.
    Action praiseThen(int nextStep, Vec2 at) {
        return [=, this] {
            Tool_Done_Particle(at);
            goOnTo(nextStep);
        };
    }

    void openTank() {
        if (!tapped(Tank_Lid, Untouched, Open)) return;
        toolSounds.play("door_close.mp3");
        Frame_Animation_WO_SOUND(Tank_Lid, 0, 1, 5, "HMM_Tank_Open_Frame_", 1, 0.15);
        // Five frames at 0.15 s take 0.75 s, so the praise comes when the lid is fully open. In
        // the first cycle the index is 0, which gives OpenBox.
        run(delay(0.75), praiseThen(stepAfterOpening[Cycle_Count], tankPraise));
    }

    void openBox() {
        if (!tapped(Box_Lid, Untouched, Used)) return;
        toolSounds.play("Put_Sfx.mp3");
        Box_Lid->run(hopTo({277, 80}), praiseThen(FirstFrame, {187, 273}));
    }

    void raiseFrame(int frame) {
        Frame_Index = frame;
        Frame[frame]->run(moveBy({0, 80}, 0.5));
        hintAfter(frameRaised);
    }

    void Honey_Put_Tank() {
        if (!dragBox().intersects(tankMouth)) return;
        Reset_Began();
        Touch_Disable();
        toolSounds.play("put sound.mp3");
        Drag_Sprite->setVisible(false);
        Frame[Frame_Index]->setTag(Used);
        // The carried picture has just been hidden, and the frame inside the tank takes its place,
        // from where it can sink behind the tank's front.
        Tank_Frame->setVisible(true);
        Tank_Frame->run(moveBy({0, -200}, 0.5), praiseThen(CloseTank, tankPraise));
    }

    void closeTank() {
        if (!tapped(Tank_Lid, Open, Closed)) return;
        toolSounds.play("door_close.mp3");
        Reverse_Frame_Animation(Tank_Lid, 0, 1, 4, "HMM_Tank_Open_Frame_", 1, 0.15);
        // Four frames at 0.15 s take 0.6 s; then the lid goes and the cap appears at the same
        // moment. If the frames change, both delays have to follow.
        Tank_Lid->run(delay(0.6), hide());
        Tank_Cap->run(delay(0.6), show(), praiseThen(PlaceJar, tankPraise));
    }

    void takeJar() {
        Jar_Index = indexOf(Jar, Tool_Thumb);
        // Above the 0 and 1 that restackJars gives to the jars at rest.
        Jar[Jar_Index]->setZ(2);
    }

    void returnJar() {
        // The jar is restacked only on landing, so it stays in front while it flies. Reset_Began
        // does not wait for that, and by then another jar may be in hand.
        Jar[Jar_Index]->run(moveTo(jarHomes[Jar_Index], flyBackTime), [this] { restackJars(); });
        Reset_Began();
    }

    // The last jar stands in front of the others, though not of one that has been picked up meanwhile.
    void restackJars() {
        for (Sprite* jar : Jar) {
            if (!Tool_In_Hand || jar != Tool_Thumb) jar->setZ(jar == Jar.back() ? 1 : 0);
        }
    }

    void Honey_Bottol_Put() {
        Sprite* jar = Jar[Jar_Index];
        if (!jar->box().intersects(Jar_Spot->box())) return;
        Reset_Began();
        Touch_Disable();
        toolSounds.play("Put_Sfx.mp3");
        jar->setTag(Used);
        jar->setPosition({698, 143});
        jarParts[Jar_Index].cap->run(delay(0.3), hopTo({350, 230}), praiseThen(Spin, jar->position()));
    }

    void spin() {
        if (!tapped(Tank_Cap, Untouched, Used)) return;
        toolSounds.loop("maze_claw_working.mp3");
        Frame_Animation_WO_SOUND(Tank_Cap, 0, 1, 14, "HMM_Tank_Cap_Frame_", forEver, 0.1);

        constexpr double runUp = 0.45;
        const JarParts& jar = jarParts[Jar_Index];
        Frame_Animation_WO_SOUND(jar.honey, runUp, 1, 7, "HMM_Honey_Liquid_Frame_", 1, 0.5);
        Frame_Animation_WO_SOUND(jar.stream, runUp, 1, 19, "HMM_Liquid_Frame_", 1, 0.2);
        // Nineteen frames at 0.2 s make the 3.8 s of this wait, and the honey's seven at 0.5 s are
        // done after 3.5 s. All of them start after the same runUp, and the end of the stream is
        // what stops the machine.
        jar.stream->run(delay(runUp), show(), delay(3.8), hide(), [this] { stopSpinning(); });
    }

    void stopSpinning() {
        Tank_Cap->stopActions();
        toolSounds.stopLoop();
        jarParts[Jar_Index].cap->run(delay(0.3), hopTo(capOnJar),
                                     praiseThen(EndCycle, Jar[Jar_Index]->position()));
    }

    // Puts back what the cycle changed on the tank. The tags must be Untouched again or tapped
    // would refuse the next tap, and the inner frame has to go back up by the 200 it sank. The lid
    // of the box stays off, so its tag is left alone.
    void endCycle() {
        Tank_Cap->setVisible(false);
        Tank_Cap->setTag(Untouched);
        Tank_Lid->setVisible(true);
        Tank_Lid->setTag(Untouched);
        Tank_Frame->setVisible(false);
        Tank_Frame->setPosition(frameAboveTank);
        Jar[Jar_Index]->run(sound("Tool_Exit.mp3"), backOut(moveBy({1000, 0}, 1)));

        // The count is raised first, so it is 1 or 2 when the tank is opened again and 3 after the
        // last jar. The 1.1 s let the jar's one-second exit end.
        if (++Cycle_Count < cycles) {
            goOnTo(OpenTank, 1.1);
        } else {
            beginStep(Finished);
            schedule(&Honey_Making_Machine::View_Done, 1.1);
        }
    }

    Sprite* Background = addBackdrop("HM_Sky.png");
    Sky sky{*this, {.birdScale = Item_Scale - 0.3}};
    Sprite* Foreground = addBackdrop("HMM_BG_Up.png");
    std::vector<Sprite*> Frame;
    std::vector<Sprite*> Jar;
    std::vector<JarParts> jarParts;
    Sprite* Box_Lid = nullptr;
    Sprite* Tank_Frame = nullptr;
    Sprite* Tank_Lid = nullptr;
    Sprite* Tank_Cap = nullptr;  // the shut lid, whose crank can turn
    Sprite* Jar_Spot = nullptr;
    int Cycle_Count = 0;
    int Frame_Index = 0;
    // Set by takeJar, and the index of the same jar in Jar, jarParts and jarHomes.
    int Jar_Index = 0;
};

}  // namespace

const SceneMaker extractor{Honey_Making_Machine::createScene,
                           {"common", "honey/extractor", "honey/sky", "panel"}};

}  // namespace game::honey
