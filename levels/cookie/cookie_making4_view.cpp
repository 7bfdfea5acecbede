// The cookies are eaten. What the child sees is a copy of the full plate over a bare one, and each bite
// erases its shape from the copy. Between the two lies the cookies' cut side: a bite takes a little less
// from it, so that a band of it edges the hole, and drops crumbs into it.

#include "levels/common/activity_scene.h"
#include "levels/cookie/cookie.h"
#include "levels/cookie/produce.h"
#include "shell/bridge_class.h"

namespace game {
namespace {

using namespace cookie;

Setting_Panel* COMV4_STN = nullptr;
Hand_Indication* COMV4_Hand = nullptr;

using enum EatingStep::Name;
constexpr int Eaten = 1;

constexpr double large = Item_Scale + 0.3;
constexpr Placement platePlace{.at = {596, 157}, .scale = large};
// clang-format off
constexpr Vec2 bitePlaces[]{{445.12, 171.52}, {491.2, 201.39},  {556.05, 215.04}, {608.96, 219.31}, {668.69, 210.77},
                            {725.01, 187.73}, {678.93, 161.28}, {624.32, 168.96}, {587.63, 149.33}, {540.69, 163.84},
                            {509.97, 149.33}, {637.12, 140.8},  {587.63, 181.76}, {530.45, 203.09}, {556.91, 175.79}};
// clang-format on

class CookieMaking4_View : public ActivityScene {
public:
    static std::unique_ptr<Scene> createScene() {
        return Scene::of<CookieMaking4_View>("CookieMaking4_View");
    }

    CookieMaking4_View()
        : ActivityScene({.panel = COMV4_STN,
                         .hand = COMV4_Hand,
                         .screenName = "CookieMaking4_View",
                         // With nothing left to show off, there is no shine.
                         .ending = {.shine = false, .handOverAfter = 1}}) {
        addCookies(Full_Plate, Filled::Yes);
        addToppings(Full_Plate, Filled::Yes);
        Uneaten->capture(*Full_Plate);
        Full_Plate->setVisible(false);
        addCookieInsides(Insides);
        Bitten_Edge->capture(*Insides);
        Insides->setVisible(false);
        Bite_Brush->setBlend(Blend::Erase);
        Edge_Brush->setBlend(Blend::Erase);
        Tap_Prompt->run(repeat(forEver, press(Item_Scale + 0.7, Item_Scale + 0.6, 0.3)));
        for (const Vec2 place : bitePlaces) {
            Bite_Spot.push_back(addSprite("Eat.png", {.at = place, .scale = large, .visible = false}));
        }

        // The hand shows once a tap bites.
        setStep(Eat, {.enter = [this] { Tap_Prompt->setVisible(true); }, .touch = &CookieMaking4_View::bite});
        setStep(Finale, {.enter = [this] { schedule(&CookieMaking4_View::View_Done, 0.22); }});
    }

private:
    void bite() {
        Sprite* spot = firstHit(Bite_Spot, {Touch_Point, {0, 0}}, Untouched);
        if (!spot) return;
        spot->setTag(Eaten);
        toolSounds.stop();
        toolSounds.play("Eating.mp3");
        BridgeClass::Vibrate(35);
        Tap_Prompt->stopActions();
        Tap_Prompt->setVisible(false);
        Bite_Brush->setPosition(Touch_Point);
        Uneaten->capture(*Bite_Brush);
        Edge_Brush->setPosition(Touch_Point);
        Bitten_Edge->capture(*Edge_Brush);
        Crumbs->setPosition(Touch_Point);
        Crumbs->setRotation(Bite_Count * 137.5);  // no two bites drop theirs alike
        Bitten_Edge->capture(*Crumbs);

        if (++Bite_Count != bitesInAll) return;
        Uneaten->clear();
        Bitten_Edge->clear();
        Tool_Done_Particle(Bare_Plate->position());
        // Not finishStep: a child in full swing still gets a crunch from the two spots that are left.
        schedule(&CookieMaking4_View::Tool_Entry_Exit, 0.22);
    }

    Sprite* Background = addBackdrop("COMV2_BG.png");
    Sprite* Bare_Plate = addSprite("COMV3_Plate.png", platePlace);
    Sprite* Full_Plate = addSprite("COMV3_Plate.png", platePlace);
    // Only its cookies are drawn: the plate itself is the bare one.
    Sprite* Insides = addSprite("COMV3_Plate.png", {.at = platePlace.at, .scale = large, .opacity = 0});
    RenderTexture* Bitten_Edge = add<RenderTexture>({.at = stageCentre});
    RenderTexture* Uneaten = add<RenderTexture>({.at = stageCentre});
    // Never seen on screen: behind the backdrop.
    Sprite* Bite_Brush = addSprite("Eat.png", {.scale = large, .z = -1});
    Sprite* Edge_Brush = addSprite("Eat.png", {.scale = large * 0.8, .z = -1});
    Sprite* Crumbs = addSprite("COMV3_Crumbs.png", {.scale = large, .z = -1});
    Sprite* Tap_Prompt =
        addSprite("TapToEat.png", {.at = {599, 283}, .scale = Item_Scale + 0.6, .visible = false});
    std::vector<Sprite*> Bite_Spot;
    int Bite_Count = 0;
};

}  // namespace

const SceneMaker cookie::eating{CookieMaking4_View::createScene,
                                {"cookie/eating", "cookie/kitchen", "panel"}};

}  // namespace game
