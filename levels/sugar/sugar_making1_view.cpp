// The press is switched on, squeezes a bundle of cane into a jug of juice, and is switched off.

#include "levels/common/machine_switch.h"
#include "levels/common/shadow.h"
#include "levels/sugar/sugar.h"

namespace game {
namespace {

Setting_Panel* SMV1_STN = nullptr;
Hand_Indication* SMV1_Hand = nullptr;

using enum sugar::PressStep::Name;
constexpr int Fed = 1;

constexpr Vec2 pressPlace{602, 276};
constexpr Vec2 pulleyPlace{565, 472};
constexpr Vec2 arrow{0, 100};

class SugarMaking1_View : public ActivityScene {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::of<SugarMaking1_View>("SugarMaking1_View"); }

    SugarMaking1_View()
        : ActivityScene({.panel = SMV1_STN,
                         .hand = SMV1_Hand,
                         .screenName = "SugarMaking1_View",
                         .arrowOffset = arrow,
                         .arrowLook = {.scale = 0.5},
                         .next = sugar::machine}) {
        machineSwitch.set({.button = Switch,
                           .onPicture = "SMV1_Machine_on.png",
                           .sound = "HandMachine.mp3",
                           .parts = {Body, Switch, Wheel, Belt, Pulley, Pulley_Shadow, Top, Jug, Jug_Shadow},
                           .buttonArrow = arrow});
        // The bundle waits on the floor; picked up, it leaves its shadow with its thumb.
        addShadow(*Bundle, "SMV_Bundle_Shadow.png", {.at = {Bundle->size().width / 2 + 8, 12}, .z = -1});
        setStep(SwitchOn, machineSwitch.onStep(&SugarMaking1_View::turnWheels));
        setStep(Feed, {.tools = {Bundle},
                       .tool = Bundle,
                       .aim = [this] { pointAt(Mouth, arrow, ArrowLook{.scale = 0.7}); },
                       .drag = &SugarMaking1_View::SugerCanRoads_Action});
        setStep(SwitchOff, machineSwitch.offStep([this] { finishStep(); }));
        setStep(Finale, {.enter = [this] { finale([this] { presentJug(); }); }});
    }

private:
    void turnWheels() {
        Pulley->run(repeat(forEver, rotateBy(360, 1)));
        Frame_Animation_WO_SOUND(Belt, 0, 1, 5, "SMV_Machine_Belt_Frame_", forEver, 0.15);
        Frame_Animation_WO_SOUND(Wheel, 0, 1, 2, "SMV_Machine_Wheel_Frame_", forEver, 0.15);
        praiseAndFinish(Switch->position(), 0.51);
    }

    void SugerCanRoads_Action() {
        if (!dragBox().intersects(Mouth->box())) return;
        putDown();
        Bundle->setTag(Fed);

        Mouth->setVisible(true);
        Frame_Animation_WO_SOUND(Mouth, 0, 1, 6, "SMV_Sugercan_roads_", 1, 0.5);
        Mouth->run(delay(3), moveBy({50, 0}, 0.7), hide());
        Frame_Animation_WO_SOUND(Crushing, 0.3, 1, 8, "SMV_Sugercan_roads_Out_", 1, 0.5);
        Crushing->run(delay(4), hide());
        Frame_Animation_WO_SOUND(Jug, 0.5, 1, 16, "SMV_Suger_Jug_Frame_", 1, 0.3);
        Crushed_Cane->run(delay(4), show(), moveTo({984, 120}, 0.5),
                          [this] { praiseAndFinish(Jug->position()); });
    }

    void presentJug() {
        Jug_Shadow->setVisible(false);
        present(Jug, Item_Scale + 0.3);
    }

    Sprite* addHidden(const std::string& picture, Vec2 at) {
        return addSprite(picture, {.at = at, .scale = Item_Scale, .visible = false});
    }

    MachineSwitch machineSwitch{*this};
    Sprite* Background = addBackdrop("SMV_BG3.png");
    Sprite* Mouth = addHidden("SMV_Sugercan_roads_1.png", {416, 311});  // the target, then the cane going in
    Sprite* Body = addItem("SMV1_Machine.png", pressPlace);
    Sprite* Jug_Shadow = addItem("SMV_Suger_Jug_Shadow.png", {745, 63});
    Sprite* Jug = addItem("SMV_Suger_Jug_Frame_1.png", {741, 136});
    Sprite* Top = addItem("SMV1_Machine_Up.png", pressPlace);
    Sprite* Crushing = addItem("", {794, 251});
    Sprite* Switch = addItem("SMV1_Machine_off.png", {397, 153});
    Sprite* Belt = addItem("SMV_Machine_Belt_Frame_1.png", {554, 313});
    Sprite* Wheel = addItem("SMV_Machine_Wheel_Frame_1.png", {554, 236});
    Sprite* Pulley_Shadow = addItem("SMV_Machine_Wheel_Small_Shadow.png", pulleyPlace);
    Sprite* Pulley = addItem("SMV_Machine_Wheel_Small.png", pulleyPlace);
    Sprite* Crushed_Cane = addHidden("SMV_Sugercan_roads_Out_9.png", {816, 249});
    Sprite* Bundle = addItem("SMV_SugarcanRoa_Thumb.png", {-824, 93});
};

}  // namespace

const SceneMaker sugar::press{SugarMaking1_View::createScene, {"panel", "sugar", "sugar/press"}};

}  // namespace game
