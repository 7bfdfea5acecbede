// The wheat is tipped into the grinder, which is switched on, fills a sack with feed and is switched off.

#include "levels/common/hopper.h"
#include "levels/common/machine_switch.h"
#include "levels/milk/milk.h"
#include "levels/milk/wheat_basket.h"
#include "shell/sky.h"

namespace game {
namespace {

using milk::WheatBasket;

Setting_Panel* MMV1_STN = nullptr;
Hand_Indication* MMV1_Hand = nullptr;

using enum milk::GrinderStep::Name;
constexpr int Poured = 1;

// Shared by the back, top and body of the machine, so that the three pictures fit together.
constexpr Vec2 machinePlace{524, 221};
constexpr Vec2 bagPlace{837, 94};
// The basket's place at rest, which is also the home its grip names; it is created toolSlide to
// the left of this.
constexpr Vec2 basketHome{125, 141};

// The steps run from Fill through SwitchOn and SwitchOff to Finale. The pouring and the grinding
// each end their step themselves, through praiseAndFinish, when their animation is over.
class MilkMaking1_View : public ActivityScene {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::of<MilkMaking1_View>("MilkMaking1_View"); }

    MilkMaking1_View()
        : ActivityScene({.panel = MMV1_STN,
                         .hand = MMV1_Hand,
                         .arrowOffset = {0, 70},
                         .arrowLook = {.wait = arrowAtOnce, .scale = 0.5},
                         .next = milk::cowCare}) {
        // The parts can be named here because the member initialisers have created them all before
        // this body runs.
        machineSwitch.set(
            {.button = Switch,
             .onPicture = "MMV1_Machine_on.png",
             .sound = "Freezer running.mp3",
             .parts = {Machine_Body, Machine_Top, Switch, Machine_Back, Roller, Small_Roller, Flywheel},
             .buttonArrow = {-10, 70}});
        setStep(Fill, {.tools = {Basket},
                       .tool = Basket,
                       .grip = {.ownHome = basketHome},
                       .aim = hopper.aiming(),
                       .drag = &MilkMaking1_View::Bucket_Action});
        // The arrow comes once the basket has gone, as the change of tools asks.
        setStep(SwitchOn, withTools(machineSwitch.onStep(&MilkMaking1_View::grind), Tools::none()));
        setStep(SwitchOff, machineSwitch.offStep([this] { praiseAndFinish(Switch->position()); }));
        setStep(Finale, {.enter = [this] { finale([this] { presentBag(); }); }});
    }

private:
    void Enter_Effect() override { sky.start(); }

    // Called while the members are being initialised, so hopper has to be declared before
    // Hopper_Bundle.
    Sprite* addHopperBundle(Vec2 at) {
        return hopper.hold(
            addSprite("COMV_Basket_Wheat.png", {.at = at, .scale = Item_Scale, .visible = false}));
    }

    void Bucket_Action() {
        // Called throughout the drag; nothing happens until the hopper is reached.
        if (!hopper.reached()) return;
        Basket->setTag(Poured);
        Basket->setPosition({623, 517});
        // Tipping, waiting and righting take 0.2 + 1 + 0.2 = 1.4 s, and only then is the tool
        // ended and the step finished.
        Basket->run(rotateTo(-75, 0.2), delay(1), rotateTo(0, 0.2), [this] {
            Tool_End();
            praiseAndFinish({527, 447});
        });
        // Counting from 1 holds the first bundle back for the 0.2 s the basket needs to tip. The
        // three leave at 0.2, 0.4 and 0.6 s and are hidden by 0.8 s, well before the basket rights
        // itself at 1.2 s.
        for (int n = 1; n <= std::ssize(Hopper_Bundle); ++n) {
            Basket->bundle(n - 1)->run(
                delay(0.2 * n), [this] { toolSounds.play("shake_salt.mp3"); }, moveBy({-50, -10}, 0.2),
                hide());
        }
        hopper.fill(0.4);
    }

    void grind() {
        hopper.empty(0.2, sequence(moveBy({0, -15}, 0.2), hide()));
        // Four pictures of 1 s each, starting at 0.8 s, last until 4.8 s, so the sack is full
        // before runEmpty comes at 5.2 s.
        Frame_Animation_WO_SOUND(Bag_Fill, 0.8, 1, 4, "MMV1_Bag_Wheat_", 1, 1);
        Roller->run(repeat(forEver, rotateBy(360, 2)));
        // Turns against the large roller, and faster: once in 1.5 s instead of 2.
        Small_Roller->run(repeat(forEver, rotateBy(-360, 1.5)));
        Flywheel->run(repeat(forEver, rotateBy(360, 1)));
        // Repeats without end, so runEmpty has to hide it.
        Frame_Animation_WO_SOUND(Passing_Feed, 0.4, 1, 3, "MMV1_Machine_Feed_", forEver, 0.1);
        Wheat_Particle->run(delay(0.6), [this] { Wheat_Particle->restart(); });
        schedule(&MilkMaking1_View::runEmpty, 5.2);
    }

    // Stops the feed but not the rollers or the flywheel, which go on turning while the next step
    // waits for the switch.
    void runEmpty() {
        Passing_Feed->setVisible(false);
        Wheat_Particle->stop();
        praiseAndFinish(Bag_Fill->position());
    }

    void presentBag() {
        constexpr double large = Item_Scale + 0.3;
        // The sack is presented as three sprites, back, feed and front, all at the same enlarged
        // scale; the feed alone is given a place of its own.
        present(Bag_Back, large);
        present(Bag_Fill, large, {568, 368});
        present(Bag_Front, large);
    }

    MachineSwitch machineSwitch{*this};
    // Must stay above Hopper_Bundle, whose initialiser already calls it.
    Hopper hopper{*this, {.mouth = {422, 409, 181, 50}, .overMouth = {515, 490}}};
    Sprite* Background = addBackdrop("MMV_BG1.png");
    Sky sky{*this, {}};
    Sprite* Foreground = addBackdrop("MMV1_BG.png");
    // From here on the order of declaration is the order in which the sprites join the scene: the
    // bundles come between the back and the top of the machine, and the feed between the two
    // halves of the sack.
    Sprite* Machine_Back = addItem("MMV1_Machine_Back.png", machinePlace);
    // Their number also sets how many bundles Bucket_Action takes out of the basket, so the basket
    // must hold at least as many.
    std::array<Sprite*, 3> Hopper_Bundle{addHopperBundle({478, 436}), addHopperBundle({521, 435}),
                                         addHopperBundle({565, 434})};
    Sprite* Bag_Back = addItem("MMV1_Bag_Back.png", bagPlace);
    // Without a picture until grind plays the filling frames.
    Sprite* Bag_Fill = addItem("", {840, 126});
    Sprite* Machine_Top = addItem("MMV1_Machine_Up.png", machinePlace);
    ParticleSystem* Wheat_Particle =
        add<ParticleSystem>({.at = {781, 187}}, "MMV1_Wheat_Particle.plist", ParticleSystem::Grouped);
    Sprite* Machine_Body = addItem("MMV1_Machine.png", machinePlace);
    Sprite* Passing_Feed = addItem("", {614, 242});
    Sprite* Roller = addItem("MMV1_Machine_Roller.png", {487, 222});
    Sprite* Small_Roller = addSprite("MMV1_Machine_Gear.png", {.at = {541, 243}, .scale = Item_Scale - 0.05});
    Sprite* Flywheel = addItem("MMV1_Machine_Gear.png", {388, 214});
    Sprite* Bag_Front = addItem("MMV1_Bag_Up.png", bagPlace);
    Sprite* Switch = addItem("MMV1_Machine_off.png", {685, 218});
    WheatBasket* Basket =
        add<WheatBasket>({.at = basketHome - Vec2{toolSlide, 0}, .scale = Item_Scale}, WheatBasket::Full);
};

}  // namespace

const SceneMaker milk::grinder{MilkMaking1_View::createScene,
                               {"common", "field", "milk", "milk/grinder", "milk/wheat_sky", "panel"}};

}  // namespace game
