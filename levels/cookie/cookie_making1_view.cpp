// The basket of wheat is tipped into the mill, which grinds it into a sack of flour.

#include "levels/common/hopper.h"
#include "levels/common/machine_switch.h"
#include "levels/cookie/cookie.h"
#include "levels/cookie/produce.h"
#include "shell/sky.h"

namespace game {
namespace {

using namespace cookie;

Setting_Panel* COMV1_STN = nullptr;
Hand_Indication* COMV1_Hand = nullptr;

using enum MillStep::Name;
// Tag that the basket takes as it is tipped, in place of the Untouched (-1) that nodes start with.
constexpr int Emptied = 1;

constexpr Vec2 millPlace{573, 210};
constexpr Vec2 bagPlace{914, 55};
constexpr Vec2 basketHome{140, 98};
// Where the bundles show once they are in the hopper; all five places lie inside its mouth, x 231
// to 417 and y 341 to 392.
constexpr Vec2 hopperPlaces[]{{293, 386}, {369, 378}, {343, 385}, {289, 380}, {361, 370}};

// The long animations here, in Bucket_Action and grind(), report their own end: praiseAndFinish is
// called from the last action of a chain. Changing a time in such a chain therefore also moves the
// moment when the step ends.
class CookieMaking1_View : public ActivityScene {
public:
    static std::unique_ptr<Scene> createScene() {
        return Scene::of<CookieMaking1_View>("CookieMaking1_View");
    }

    CookieMaking1_View()
        : ActivityScene({.panel = COMV1_STN,
                         .hand = COMV1_Hand,
                         .screenName = "CookieMaking1_View",
                         .arrowOffset = {0, 70},
                         .arrowLook = {.wait = arrowAtOnce, .scale = 0.5},
                         .next = mixer}) {
        // Must run here, after the member initialisers, which would otherwise set the sprite
        // pointers back to null, and before the steps, which copy the value of Basket.
        layOut();
        setStep(Tip, {.tools = {Basket},
                      .change = {.hintAfter = afterLateArrival},
                      .tool = Basket,
                      .grip = {.ownHome = basketHome},
                      .aim = hopper.aiming(),
                      .drag = &CookieMaking1_View::Bucket_Action});
        // Tools::none() names an empty set, so the basket goes; default Tools would leave it
        // standing.
        setStep(SwitchOn, withTools(machineSwitch.onStep(&CookieMaking1_View::grind), Tools::none(),
                                    {.hintAfter = afterLateArrival}));
        setStep(SwitchOff, machineSwitch.offStep([this] { praiseAndFinish(Switch->position()); }));
        setStep(Finale, {.enter = [this] { finale([this] { presentBag(); }); }});
    }

private:
    void layOut() {
        // The order of adding is the order of the layers: back, wheat, body, so that the wheat
        // lies inside the machine.
        Sprite* back = addItem("COMV_Machine_Back.png", millPlace);
        for (const Vec2 place : hopperPlaces) {
            hopper.hold(
                addSprite("COMV_Basket_Wheat.png", {.at = place, .scale = Item_Scale, .visible = false}));
        }
        Sprite* body = addItem("COMV_Machine.png", millPlace);
        Switch = addItem("COMV_Machine_off.png", {560, 175});
        Wheel = addItem("COMV_Machine_Wheel_1.png", {757, 171});

        // The sack's "Back" picture is its near side.
        Bag_Far_Side = addItem("COMV1_Floor_bag_Up.png", bagPlace);
        Flour_Stream = addItem("", {907, 116});
        // Added between the two sides of the sack, so that the flour shows inside it. Its frames
        // come in grind().
        Bag_Flour = addItem("", {915, 88});
        Bag_Near_Side = addItem("COMV1_Floor_bag_Back.png", bagPlace);

        // Waits toolSlide to the left of basketHome until the Tip step, which names it as a tool,
        // brings it in.
        Basket = addItem("CMV_Corn_Bucket_Back.png", basketHome - Vec2{toolSlide, 0});
        Basket_Bundle = addBundles(Basket, Filled::Yes);
        machineSwitch.set({.button = Switch,
                           .onPicture = "COMV_Machine_on.png",
                           .sound = "HandMachine.mp3",
                           .parts = {body, back, Switch, Wheel, Flour_Stream},
                           .buttonArrow = {-10, 70}});
    }

    void Enter_Effect() override { sky.start(); }

    void Bucket_Action() {
        if (!hopper.reached()) return;
        Basket->setTag(Emptied);
        Basket->setPosition({434, 476});
        // The bundles leave one after another: the first waits 0.2 s and is gone at 0.4, the
        // second waits 0.4 s and is gone at 0.6.
        for (int turn = 1; Sprite * bundle : Basket_Bundle) {
            bundle->run(delay(0.2 * turn++), moveBy({-50, -10}, 0.2), hide());
        }
        hopper.fill(0.5);
        // The basket is upright again after 0.2 + 2.5 + 0.2 = 2.9 s, and only then does the step
        // end.
        Basket->run(rotateTo(-75, 0.2), delay(2.5), rotateTo(0, 0.2), [this] {
            Tool_End();
            praiseAndFinish({322, 394});
        });
    }

    void grind() {
        // The stream's first run starts at 1.5 s and shows 8 frames of 0.15 s, so it ends at 1.5 +
        // 1.2 = 2.7. Change this along with those numbers, or the loop below overlaps the run or
        // leaves a gap.
        constexpr double flowing = 2.7;  // when the stream has reached the sack
        Frame_Animation_WO_SOUND(Wheel, 0, 1, 3, "COMV_Machine_Wheel_", forEver, 0.15);
        hopper.empty(0.2, sequence(moveBy({0, -15}, 0.2), hide()));
        Frame_Animation_WO_SOUND(Flour_Stream, 1.5, 1, 8, "COMV1_Machine_Floor_", 1, 0.15);
        Frame_Animation_WO_SOUND(Flour_Stream, flowing, 6, 8, "COMV1_Machine_Floor_", 15, 0.15);
        // Four frames of 1 s fill the sack by 6.7 s, just before the stream is hidden at millRuns,
        // 7 s.
        Frame_Animation_WO_SOUND(Bag_Flour, flowing, 1, 4, "COMV1_Bag_Floor_", 1, 1);
        // The loop of 15 rounds would last until 2.7 + 6.75 = 9.45 s, so it is still running when
        // this hides it.
        Flour_Stream->run(delay(millRuns), hide(), [this] { praiseAndFinish(Flour_Stream->position()); });
    }

    void presentBag() {
        constexpr double large = Item_Scale + 0.3;
        present(Bag_Far_Side, large);
        // The flour's centre is 33 above that of the sack's sides, so it needs a place of its own
        // to stay fitted to them when enlarged.
        present(Bag_Flour, large, {568, 373});
        present(Bag_Near_Side, large);
    }

    MachineSwitch machineSwitch{*this};
    Hopper hopper{*this, {.mouth = {231, 341, 186, 51}, .overMouth = {320, 489}}};
    Sprite* Background = addBackdrop("COMV1_BG1.png");
    // Members are built in the order written, which puts the sky after the far backdrop and before
    // the near one.
    Sky sky{*this, {.traffic = Sky::Roaming, .cloudOpacity = 255, .farBirdScale = Item_Scale}};
    Sprite* Foreground = addBackdrop("COMV1_BG2.png");
    std::vector<Sprite*> Basket_Bundle;
    Sprite* Switch = nullptr;
    Sprite* Wheel = nullptr;
    Sprite* Flour_Stream = nullptr;
    Sprite* Bag_Far_Side = nullptr;
    Sprite* Bag_Flour = nullptr;
    Sprite* Bag_Near_Side = nullptr;
    Sprite* Basket = nullptr;
};

}  // namespace

// The extern declaration in cookie.h gives this constant external linkage; a const at namespace
// scope would otherwise be visible in this source alone.
const SceneMaker cookie::mill{CookieMaking1_View::createScene, {"common", "cookie/mill", "field", "panel"}};

}  // namespace game
