// The bowl of milk is poured into the milk machine, runs through it and fills a churn.

#include "levels/common/activity_scene.h"
#include "levels/common/rub_bar.h"
#include "levels/milk/milk.h"
#include "shell/sky.h"

namespace game {
namespace {

// One successful drag sets off the whole pour: when the carried bowl meets the one on the machine,
// MilkBowel_Action starts all the animations together, each with its own delay, and schedules the
// machine's start and stop beside them. No animation waits for another to end, so the delays and
// picture counts must be kept in agreement by hand. stopMachine then slides the emptied bowl away
// and finishes the Pour step, after which Finale presents the churn from its three separate
// sprites.
Setting_Panel* MMV4_STN = nullptr;
Hand_Indication* MMV4_Hand = nullptr;

using enum milk::MachineStep::Name;
constexpr int Poured = 1;

constexpr Vec2 churnPlace{771, 125};
constexpr double flowFrame = 0.15;  // seconds for each picture of running milk

class MilkMaking4_View : public ActivityScene {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::of<MilkMaking4_View>("MilkMaking4_View"); }

    MilkMaking4_View()
        : ActivityScene({.panel = MMV4_STN,
                         .hand = MMV4_Hand,
                         .arrowOffset = {0, 70},
                         .arrowLook = {.wait = arrowAtOnce, .scale = 0.5},
                         .starZ = 1,  // behind the churn, which has come forward
                         .next = milk::bottling}) {
        bar.addTop();
        setStep(Pour, {.tools = {Bowl},
                       .tool = Bowl,
                       .grip = {.anchor = {0.5, 0.2}},
                       .aim = [this] { showArrow(Vec2(426, 418)); },
                       .drag = &MilkMaking4_View::MilkBowel_Action});
        setStep(Finale, {.enter = [this] { finale([this] { presentChurn(); }); }});
    }

private:
    void Enter_Effect() override { sky.start(); }

    void MilkBowel_Action() {
        // Until the carried bowl overlaps Top_Bowl nothing changes and the drag goes on. Top_Bowl
        // is still hidden at this point, so only its box serves as the target.
        if (!dragBox().intersects(Top_Bowl->box())) return;
        Reset_Began();
        Bowl->setTag(Poured);
        Drag_Sprite->setVisible(false);
        Top_Bowl->setVisible(true);

        // The milk's way, each stretch timed from the drop.
        Frame_Animation_WO_SOUND(Top_Bowl, 0, 1, 3, "MMV4_Milk_Bowel_", 1, 0.2);
        // Eight pictures at 0.15 seconds take 1.2, so this run ends at 1.8, just as the loop of
        // pictures 6 to 9 begins. In the same way the churn's three pictures at 3 seconds each
        // last from 3 to 12, when the closing pictures start.
        Frame_Animation_WO_SOUND(Bowl_Milk, 0.6, 1, 8, "MMV4_Bowl_Milk_Anim_", 1, flowFrame);
        Frame_Animation_WO_SOUND(Bowl_Milk, 1.8, 6, 9, "MMV4_Bowl_Milk_Anim_", forEver, flowFrame);
        Frame_Animation_WO_SOUND(Machine_Milk, 2, 1, 2, "MMV4_Machine_Milk_", forEver, flowFrame);
        Frame_Animation_WO_SOUND(Churn_Milk, 3, 1, 3, "MMV4_MilkCan_Milk_", 1, 3);
        Frame_Animation_WO_SOUND(Bowl_Milk, 12, 10, 15, "MMV4_Bowl_Milk_Anim_", 1, flowFrame);
        schedule(&MilkMaking4_View::startMachine, 0.6);
        // The closing pictures 10 to 15 start at 12, so the last comes up at 12 + 5 x 0.15 =
        // 12.75, and the milk is hidden then.
        schedule(&MilkMaking4_View::stopMachine, 12.75);
    }

    void startMachine() {
        toolSounds.loop("pour_liquid.mp3");
        Machine_Sound_Id.start("Mixer run.mp3");
    }

    void stopMachine() {
        toolSounds.stopLoop();
        Machine_Sound_Id.stop();
        Bowl_Milk->setVisible(false);
        Machine_Milk->setVisible(false);
        Frame_Animation_WO_SOUND(Top_Bowl, 0, 4, 5, "MMV4_Milk_Bowel_", 1, 0.15);  // back again, empty
        // The delay of 0.3 covers the two pictures of 0.15 seconds started just above.
        Top_Bowl->run(delay(0.3), moveBy({-500 - Max_Gap_WIDTH, 0}, 0.5),
                      [this] { praiseAndFinish(Churn_Milk->position()); });
    }

    void presentChurn() {
        constexpr double large = Item_Scale + 0.2;
        present(Churn_Back, large);
        // The milk's centre is not the churn's: in the scene it sits 3 to the right of churnPlace
        // and 32 above it, so it needs a place of its own here.
        present(Churn_Milk, large, {574, 360});
        present(Churn_Front, large);
    }

    RubBar bar{*this};
    Sprite* Background = addBackdrop("MMV2_BG1.png");
    Sky sky{*this, {}};
    Sprite* Foreground = addBackdrop("MMV2_BG2.png");
    Sprite* Dairy_Yard = addSprite("MMV4_Dairy_Yard.png", {.at = {748, 290}});
    Sprite* Machine_Shadow = addItem("MMV4_Machine_shadow.png", {768, 66});
    Sprite* Machine_Back = addItem("MMV4_Machine_Back.png", {427, 371});
    Sprite* Chamber = addItem("MMV4_Machine_Chamber.png", {670, 226});
    Sprite* Top_Bowl =
        addSprite("MMV4_Milk_Bowel_1.png", {.at = {354, 468}, .scale = Item_Scale, .visible = false});
    Sprite* Bowl_Milk = addItem("", {422, 368});
    Sprite* Churn_Back = addItem("MMV4_MilkCan_Back.png", churnPlace);
    Sprite* Churn_Milk = addItem("", {774, 157});
    Sprite* Machine_Milk = addItem("", {770, 174});
    Sprite* Machine = addItem("MMV4_Machine.png", {587, 245});
    Sprite* Churn_Front = addItem("MMV4_MilkCan_Up.png", churnPlace);
    Sprite* Bowl = addItem("MMV4_Milk_Bowel_1.png", {-873, 118});
    SoundLoop Machine_Sound_Id;
};

}  // namespace

const SceneMaker milk::machine{MilkMaking4_View::createScene,
                               {"common", "milk/machine", "milk/pasture", "milk/pasture_sky", "panel"}};

}  // namespace game
