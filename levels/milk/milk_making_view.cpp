// Wheat for the cow is sown in three holes, watered, cut with the sickle and carried to the basket.

#include "levels/common/field_scene.h"
#include "levels/common/gathering.h"
#include "levels/common/reaping.h"
#include "levels/common/sway.h"
#include "levels/milk/milk.h"
#include "levels/milk/wheat_basket.h"
#include "shell/sky.h"

namespace game {
namespace {

using milk::WheatBasket;

// Each hole of the field has one index, shared by its plot, seed, plant and basket bundle, and the
// steps pass their work along by it. FieldScene, Reaping and Gathering supply the general handling
// of digging, cutting and carrying; the class gives them its sprites in the constructor and reacts
// in small callbacks that take a spot or a sprite. layOut has to run first, since the steps and
// the gathering are set up from what it creates. Progress is kept in the tags of the seeds and
// plants, which decide where the hints point.
Setting_Panel* MMV_STN = nullptr;
Hand_Indication* MMV_Hand = nullptr;

using enum milk::FieldStep::Name;
constexpr int Done = 1;  // the tag of a plant that is in the basket

struct Plot {
    Vec2 seed, plant, cutMarker;
    double fall;  // the degrees by which the cut plant topples
};
// The cut markers lie beside the foot of the plants: the first is 390 - 348 = 42 to the right and
// 142 - 122 = 20 below, and the others are within a few units of that.
constexpr Plot plots[]{{{364, 149}, {348, 142}, {390, 122}, 90},
                       {{563, 238}, {549, 229}, {586, 208}, -90},
                       {{812, 177}, {802, 166}, {845, 146}, -90}};
// Used twice: the bag starts here, and tipSower is given the same place in Seed_Action.
constexpr Vec2 bagParked{-881, 205};
constexpr Vec2 arrow{0, 70};

class MilkMaking_View : public FieldScene {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::of<MilkMaking_View>("MilkMaking_View"); }

    MilkMaking_View()
        : FieldScene({.panel = MMV_STN,
                      .hand = MMV_Hand,
                      .arrowOffset = arrow,
                      .arrowLook = {.scale = 0.5},
                      .next = milk::grinder},
                     {.spots = threeSpots,
                      .spadeArrow = arrow,
                      .parkedArrow = arrow,
                      .digArrow = arrow,
                      .coverArrow = arrow}) {
        layOut();
        std::vector<Node*> bundles;
        // Plant and bundle are paired by index. WheatBasket makes exactly three bundles and
        // bundle() does not check its index, so the number of plots has to stay within that.
        for (size_t plant = 0; plant < Plant.size(); ++plant) bundles.push_back(Basket->bundle(int(plant)));
        gathering.set({.basket = Basket,
                       .reached = [this](Rect bundle) { return bundle.intersects(Basket->box()); },
                       .landing = Gathering::Landing::Plopping,
                       .gatheredTag = Done,
                       .praise = [this](int) { Tool_Done_Particle(Basket->position()); }},
                      Plant, std::move(bundles), Gathered_Count);
        setStep(Dig, withTools(digStep({}), {Dig_Thumb}));
        setStep(Sow, {.tools = {Seed_Bag},
                      .change = swapping,
                      .tool = Seed_Bag,
                      .grip = {.anchor = {0.5, 0.5}},
                      .targets = targetsIn(Seed_Place),
                      .drag = &MilkMaking_View::Seed_Action});
        setStep(Cover, withTools(coverStep({}), {Dig_Thumb}, swapping));
        setStep(Water, {.tools = {Can},
                        .change = swapping,
                        .tool = Can,
                        .grip = canGrip,
                        .toolArrow = Vec2{0, 100},
                        .picked = can.picking(),
                        .aim = [this] { can.aim(firstTagged(Seed_Place, Sown)); },
                        .drag = &MilkMaking_View::Water_Action});
        setStep(Cut,
                withTools(reaping.step({}, Sickle, &MilkMaking_View::Wheat_Cut_Action), {Sickle}, swapping));
        // A plant is carried under the same picture that WheatBasket uses for its bundles, so what
        // is dropped matches what lies in the basket.
        setStep(Gather, {.tools = {Basket},
                         .change = swapping,
                         .grip = {.picture = "COMV_Basket_Wheat.png"},
                         .hint = [this] { pointAt(firstTagged(Plant, Untouched)); },
                         .touch = [this] { tryPickFirst(Plant); },
                         .aim = [this] { pointAt(Basket); },
                         .drag = &MilkMaking_View::Wheat_Put_Action});
        setStep(Finale, {.enter = [this] { finale([this] { present(Basket, Item_Scale + 0.3); }); }});
    }

private:
    static_assert(std::size(plots) == std::size(threeSpots), "a plot for each spot of the field");

    void layOut() {
        // One of each is added per turn, which is what keeps the indices of Seed_Place, Plant and
        // plots equal.
        for (const Plot& plot : plots) {
            addHole();
            Seed_Place.push_back(
                addSprite("COMV_Wheat_Seeds.png", {.at = plot.seed, .scale = Item_Scale, .opacity = 0}));
            addPile();
            addMarker();
            reaping.addMarker(plot.cutMarker);
            // The anchor at the middle of the bottom edge makes the plant sway and topple about
            // its foot.
            Plant.push_back(addSprite("", {.at = plot.plant, .scale = Item_Scale, .anchor = {0.5, 0}}));
        }
        addSpade();
        Seed_Bag = addItem("COMV_Seeds_Thumb.png", bagParked);
        Can = addItem("CMV_Water_Can_Thumb.png", {-882, 213});
        Sickle = addSprite("SMV_CutTool_Thumb.png", {.at = {-889, 203}, .scale = Item_Scale - 0.2});
        Basket = add<WheatBasket>({.at = {-870, 181}, .scale = Item_Scale}, WheatBasket::Empty);
        Seed_Particle = add<ParticleSystem>({.z = 2}, "COMV_Seed_Particle.plist", ParticleSystem::Grouped);
        Seed_Particle->setLife(0.65);
        can.hang({});
        guard({Seed_Bag});
    }

    void Enter_Effect() override {
        for (Sprite* plant : Plant) sway(plant, 5, 0.5, 1.5);
        sky.start();
    }

    void Seed_Action() {
        Sprite* seed = firstHit(Seed_Place, dragBox(), Untouched);
        if (!seed) return;
        // The seed is captured by value because the pouring is handed to tipSower as a callback
        // and uses it after Seed_Action's own variables are gone.
        const auto pour = [=, this] { pourSeeds(seed); };
        tipSower(seed, {100, 100}, pour, Seed_Particle, bagParked);
    }

    void pourSeeds(Sprite* seed) {
        toolSounds.loop("Rakes_Move.mp3");
        seed->run(fadeIn(1), [=, this] { Tool_Done_Particle(seed->position()); });
        Seed_Particle->setPosition(seed->position() + Vec2{25, 75});
        Seed_Particle->restart();
    }

    void Water_Action() {
        waterSeeds(Waving::Harmless, [this](int spot) {
            // Ten pictures at half a second each make the plant grow for 5 seconds; picture 11,
            // the cut plant, is kept for topple.
            Frame_Animation_WO_SOUND(Plant[spot], 0, 1, 10, "MMV_Wheat_Plant_", 1, 0.5);
        });
    }

    void Wheat_Cut_Action() {
        reaping.cut([this](int spot) { topple(spot); });
    }

    void topple(int spot) {
        Sprite* plant = Plant[spot];
        // The sway begun in Enter_Effect would otherwise go on turning the plant against its fall.
        plant->stopActions();
        plant->run(rotateBy(plots[spot].fall, 0.5), [plant] { plant->setPicture("MMV_Wheat_Plant_11.png"); });
    }

    void Wheat_Put_Action() { gathering.dropIfReached(); }

    Reaping reaping{*this};
    Gathering gathering{*this};
    Sprite* Background = addBackdrop("MMV_BG1.png");
    // Members are initialised in the order of their declaration, so the sky is added after the far
    // backdrop and before the near one, and the sprites from layOut come after all three.
    Sky sky{*this, {}};
    Sprite* Foreground = addBackdrop("MMV_BG2.png");
    std::vector<Sprite*> Plant;
    Sprite* Seed_Bag = nullptr;
    Sprite* Can = nullptr;
    Sprite* Sickle = nullptr;
    WheatBasket* Basket = nullptr;
    ParticleSystem* Seed_Particle = nullptr;
    int Gathered_Count = 0;
};

}  // namespace

const SceneMaker milk::field = MilkMaking_View::createScene;

}  // namespace game
