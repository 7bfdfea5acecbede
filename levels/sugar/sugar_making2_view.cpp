// The juice is poured into the sugar machine, which is switched on, fills a packet and is switched off.

#include "levels/common/hopper.h"
#include "levels/common/machine_switch.h"
#include "levels/sugar/sugar.h"

namespace game {
namespace {

Setting_Panel* SMV2_STN = nullptr;
Hand_Indication* SMV2_Hand = nullptr;

using enum sugar::MachineStep::Name;
constexpr int Poured = 1;

constexpr Vec2 machinePlace{532, 248};
constexpr Vec2 packetPlace{642, 92};
constexpr double frameTime = 0.15;

class SugarMaking2_View : public ActivityScene {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::of<SugarMaking2_View>("SugarMaking2_View"); }

    SugarMaking2_View()
        : ActivityScene({.panel = SMV2_STN,
                         .hand = SMV2_Hand,
                         .screenName = "SugarMaking2_View",
                         .toolSide = Right,
                         .arrowLook = {.scale = 0.5}}) {
        addJuice(Jug);
        Drag_Sprite->setVisible(false);  // or its juice would show before the jug is picked
        machineSwitch.set({.button = Switch,
                           .onPicture = "COMV_Machine_on.png",
                           .sound = "Mixer run.mp3",
                           .parts = {Machine_Body, Switch, Machine_Back, Sugar}});
        setStep(Pour, {.tools = {Jug},
                       .tool = Jug,
                       .grip = {.anchor = {0.8, 0.7}},
                       .aim = funnel.aiming(),
                       .drag = &SugarMaking2_View::Jug_Action});
        setStep(SwitchOn, machineSwitch.onStep(&SugarMaking2_View::fillPacket));
        setStep(SwitchOff, machineSwitch.offStep([this] { praiseAndFinish(Switch->position(), 0.51); }));
        setStep(Finale, {.enter = [this] { finale([this] { present(Packet_Front, Item_Scale + 0.3); }); }});
    }

private:
    /// It lies over the jug's own picture, which is empty.
    static Sprite* addJuice(Sprite* jug) {
        return jug->addSprite("SMV2_Jug_Juice_1.png", {.anchor = {0, 0}});
    }

    void Jug_Action() {
        if (!funnel.reached()) return;
        constexpr double tipTime = 3 * frameTime;
        constexpr double streamEnds = 8;
        constexpr double pourEnds = 9.05;
        Jug->setTag(Poured);

        Drag_Sprite->setPosition({427, 506});
        Frame_Animation_WO_SOUND(Drag_Sprite, 0, 1, 3, "SMV2_Sugercan_Jug_", 1, frameTime);
        Reverse_Frame_Animation(Drag_Sprite, pourEnds, 1, 3, "SMV2_Sugercan_Jug_", 1, frameTime);
        Drag_Sprite->run(delay(pourEnds + tipTime), moveBy({-1000, 0}, 0.5),
                         [this] { praiseAndFinish(Vec2(307, 393)); });

        Frame_Animation_WO_SOUND(Carried_Juice, 0, 1, 3, "SMV2_Jug_Juice_", 1, frameTime);
        Frame_Animation_WO_SOUND(Carried_Juice, 0.5, 1, 16, "SMV2_Jug_Draining_", 1, 0.47);
        Carried_Juice->run(delay(streamEnds), fadeOut(0.3));

        Frame_Animation_WO_SOUND(Juice, tipTime, 1, 7, "SMV2_Juice_Frme_", 1, frameTime);
        Frame_Animation_WO_SOUND(Juice, 1.5, 7, 8, "SMV2_Juice_Frme_", 21, frameTime);
        Frame_Animation_WO_SOUND(Juice, streamEnds, 8, 15, "SMV2_Juice_Frme_", 1, frameTime);
        Juice->run(delay(tipTime), [this] { toolSounds.loop("pour_liquid.mp3"); });
        Juice->run(
            delay(pourEnds), [this] { toolSounds.stopLoop(); }, hide());
        Boiler_Juice->run(delay(pourEnds - frameTime), show());
    }

    void fillPacket() {
        Frame_Animation_WO_SOUND(Sugar, 0, 1, 11, "SMV2_Sugar_Frame_", 1, frameTime);
        Frame_Animation_WO_SOUND(Sugar, 11 * frameTime, 10, 11, "SMV2_Sugar_Frame_", forEver, frameTime);
        Sugar->run(delay(5), hide(), [this] {
            Packet_Back->setVisible(false);
            Packet_Front->setPicture("SMV2_SugarPacKet_Thumb.png");
            praiseAndFinish(packetPlace);
        });
    }

    MachineSwitch machineSwitch{*this};
    Hopper funnel{*this, {.mouth = {243, 352, 113, 50}, .overMouth = {296, 430}}};
    Sprite* Background = addBackdrop("SMV_BG3.png");
    Sprite* Machine_Back = addItem("SMV2_Machine_Back.png", machinePlace);
    Sprite* Boiler_Juice =
        addSprite("SMV2_Boiler_Juice.png", {.at = {346, 204}, .scale = Item_Scale, .visible = false});
    Sprite* Juice = addItem("", {302, 390});
    Sprite* Machine_Body = addItem("SMV2_Machine.png", machinePlace);
    Sprite* Switch = addItem("COMV_Machine_off.png", {550, 248});
    Sprite* Packet_Back = addItem("SMV2_SugarPacket_2.png", packetPlace);
    Sprite* Sugar = addItem("", {641, 188});
    Sprite* Packet_Front = addItem("SMV2_SugarPacket_1.png", packetPlace);
    Sprite* Jug = addItem("SMV2_Sugercan_Jug_1.png", {1997, 87});
    Sprite* Carried_Juice = addJuice(Drag_Sprite);
};

}  // namespace

const SceneMaker sugar::machine{SugarMaking2_View::createScene,
                                {"common", "panel", "sugar", "sugar/machine"}};

}  // namespace game
