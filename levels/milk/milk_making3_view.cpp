// One tap on the cow's udder milks her into a bowl.

#include "engine/skeleton.h"
#include "levels/common/activity_scene.h"
#include "levels/common/rub_bar.h"
#include "levels/milk/milk.h"

namespace game {
namespace {

Setting_Panel* MMV3_STN = nullptr;
Hand_Indication* MMV3_Hand = nullptr;

using enum milk::MilkingStep::Name;

// Her udder and her teats as drawn, as far as they swing, so that a tap on any of them milks her.
constexpr Rect udder{550, 270, 272, 146};
constexpr Rect teats{582, 216, 207, 54};
constexpr int Filled = 1;

class MilkMaking3_View : public ActivityScene {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::of<MilkMaking3_View>("MilkMaking3_View"); }

    MilkMaking3_View() : ActivityScene({.panel = MMV3_STN, .hand = MMV3_Hand, .next = milk::machine}) {
        Cow->setAnimation("idle_feeding_milk_3", true);
        Bowl->addSprite("MMV3_Bowel_Milk_3.png", {.at = {282, 232.5}});
        bar.addTop();

        // No arrow here: the swaying udder is the hint.
        setStep(Milk, {.enter = [this] { hintAfter(nextFrame); }, .touch = &MilkMaking3_View::tapUdder});
        setStep(Finale, {.enter = &MilkMaking3_View::showBowl});
    }

private:
    void tapUdder() {
        if (!(udder.contains(Touch_Point) || teats.contains(Touch_Point)) || Bowl->tag() == Filled) return;
        Tap_Sound();
        toolSounds.play("CowMilk.mp3");
        Bowl->setTag(Filled);
        Cow->run(delay(Cow->setAnimation("idle_feeding_milk_1", false)), [this] {
            toolSounds.stop();
            Cow->setAnimation("idle_feeding_milk_2", true);
            Tool_Done_Particle({680, 175});
            finishStep();
        });
    }

    // Until now the bowl was part of the cow's animations; the sprite takes over in the same place.
    void showBowl() {
        Cow->setAnimation("idle_Happy", true);
        Bowl->setVisible(true);
        finale([this] { present(Bowl, Item_Scale + 0.2); });
    }

    RubBar bar{*this};
    Sprite* Background = addBackdrop("MMV3_BG.png");
    Skeleton* Cow = add<Skeleton>({.at = {524, 83}, .scale = Item_Scale + 1}, "Cow.json", "Cow.atlas");
    Sprite* Bowl = addSprite("MMV3_Bowel.png", {.at = {687, 99}, .scale = Item_Scale, .visible = false});
};

}  // namespace

const SceneMaker milk::milking{MilkMaking3_View::createScene,
                               {"common", "milk/milking", "panel", "skeletons/Cow"}};

}  // namespace game
