// Three strips are raked, sown and dug in; twelve wheat plants are watered, cut and carried to the basket.

#include "levels/common/gathering.h"
#include "levels/common/rake_scene.h"
#include "levels/common/reaping.h"
#include "levels/common/sway.h"
#include "levels/cookie/cookie.h"
#include "levels/cookie/produce.h"
#include "shell/sky.h"

namespace game {
namespace {

Setting_Panel* COMV_STN = nullptr;
Hand_Indication* COMV_Hand = nullptr;

using enum cookie::FieldStep::Name;
enum { Watered = 2, Gathered = 1 };  // tags of a seed and a plant

// The three spots that belong to one wheat plant. Their position in the table is the plant's index
// everywhere else, so a new plant needs a full row here and an entry in sowingOrder.
struct PlantingPlace {
    Vec2 seed, plant, marker;
};

// clang-format off
constexpr PlantingPlace plantingPlaces[]{
    {{894, 237}, {881, 224}, {914, 216}},
    {{719, 236}, {706, 222}, {737, 216}},
    {{540, 237}, {528, 225}, {552, 209}},
    {{350, 233}, {336, 223}, {371, 210}},
    {{942, 161}, {926, 148}, {950, 138}},
    {{767, 162}, {752, 146}, {779, 135}},
    {{578, 164}, {565, 148}, {589, 140}},
    {{376, 165}, {364, 149}, {390, 137}},
    {{904, 85},  {893, 72},  {914, 67}},
    {{731, 83},  {721, 71},  {742, 56}},
    {{536, 86},  {526, 73},  {547, 60}},
    {{341, 83},  {330, 70},  {355, 49}}};
// clang-format on
constexpr int plantCount = std::size(plantingPlaces);
/// The places, counted from 1, as the packet passes over them.
constexpr int sowingOrder[]{4, 3, 2, 1, 5, 6, 7, 8, 12, 11, 10, 9};
// The packet has to touch this area once to start the sowing; after that the sweep runs by itself.
constexpr Rect sowingField{149, 13, 500, 250};
/// The sickle waits while the wheat ripens.
constexpr double wheatRipens = 4;
/// After a cut that leaves wheat standing, the arrow goes to the next stalk once the blade has passed.
constexpr double afterCut = 0.22;

// Seed, Plant and the reaping markers are parallel lists: entry 5 of each is the same plant.
// Watering goes from a seed to its plant by index, and cutting gets the index from the reaping
// helper.
class CookieMaking_View : public RakeScene {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::of<CookieMaking_View>("CookieMaking_View"); }

    CookieMaking_View()
        : RakeScene({.panel = COMV_STN,
                     .hand = COMV_Hand,
                     .screenName = "CookieMaking_View",
                     .arrowOffset = {0, 70},
                     .arrowLook = {.wait = arrowAtOnce, .scale = 0.5},
                     .next = cookie::mill},
                    {.stripPicture = "COMV_Flatten_Land_",
                     .places = {{{{621, 229}, {395, 236}, 305},
                                 {{616, 152}, {351, 158}, 345},
                                 {{613, 74}, {308, 80}, 384}}},
                     .heapPicture = "COMV_Extra_Sand.png",
                     .heapScale = {0.2, 0.6, 1},
                     .seedFade = 15}) {
        // Has to come first. The steps and the gathering below copy the sprite pointers, and those
        // are null until layOut has made the sprites.
        layOut();
        // Each bundle gets particles at the basket, and each third one spoken praise as well: with
        // twelve plants, at 3, 6, 9 and 12.
        gathering.set({.basket = Basket,
                       .reached = [this](Rect bundle) { return bundle.intersects(Basket->box()); },
                       .landing = Gathering::Landing::Plopping,
                       .gatheredTag = Gathered,
                       .praise =
                           [this](int bundles) {
                               Particle(this, Basket->position(), 0, false, 3);
                               if (bundles % 3 == 0) Appriciation();
                           }},
                      Plant, twinsIn(Bundle), Gathered_Count);
        setStep(Rake, rakeStep(Rake_Thumb));
        setStep(Sow, {.tools = {Packet},
                      .change = swappingLate,
                      .tool = Packet,
                      .grip = {.anchor = {0.5, 0.5}},
                      .drag = &CookieMaking_View::Seeds_Action});
        setStep(Bury, withTools(trowelStep(Trowel), {Trowel}, swappingLate));
        setStep(Water, {.tools = {Can},
                        .change = swappingLate,
                        .tool = Can,
                        .grip = canGrip,
                        .picked = can.picking(),
                        .aim = &CookieMaking_View::pointAtDrySeed,
                        .drag = &CookieMaking_View::PlantGrow_Action});
        // Both delays count from the same start: the sickle is held back for 4 seconds of
        // ripening, and the hint comes later still, once the sickle has had time to arrive.
        setStep(Cut, withTools(reaping.step({}, Sickle, &CookieMaking_View::Wheat_Cut_Action), {Sickle},
                               {.arriveAfter = wheatRipens, .hintAfter = wheatRipens + afterLateArrival}));
        setStep(Gather, {.tools = {Basket},
                         .change = swappingLate,
                         .grip = {.picture = "COMV_Basket_Wheat.png"},
                         .hint = [this] { pointAt(firstTagged(Plant, Untouched)); },
                         .touch = [this] { tryPickFirst(Plant); },
                         .aim = [this] { pointAt(Basket); },
                         .drag = &CookieMaking_View::Wheat_Put_Action});
        setStep(Finale, {.enter = &CookieMaking_View::showBasket});
    }

private:
    void layOut() {
        addStrips();
        // One pass fills all three lists, which is what keeps their indices equal. The seeds start
        // at opacity 0 and fade in as they are sown.
        for (const PlantingPlace& place : plantingPlaces) {
            Seed.push_back(
                addSprite("COMV_Wheat_Seeds.png", {.at = place.seed, .scale = Item_Scale, .opacity = 0}));
            reaping.addMarker(place.marker);
            // Anchored at the middle of its foot, so that swaying and the quarter turn of the cut
            // pivot where the stalk meets the ground.
            Plant.push_back(addSprite("", {.at = place.plant, .scale = Item_Scale, .anchor = {0.5, 0}}));
        }
        addSideBar();
        Rake_Thumb =
            addSprite("HM_Hand_Rakes.png", {.at = {-881, 223}, .scale = Item_Scale, .visible = false});
        addRakeShadow(*Rake_Thumb);
        Packet = addItem("COMV_Seeds_Thumb.png", {-901, 209});
        Trowel = addItem("COMV_Trowel_Thumb.png", {-879, 231});
        Can = addItem("CMV_Water_Can_Thumb.png", {-854, 200});
        Sickle = addSprite("SMV_CutTool_Thumb.png", {.at = {-899, 200}, .scale = Item_Scale - 0.2});

        Basket = addItem("CMV_Corn_Bucket_Back.png", {-882, 202});
        Bundle = cookie::addBundles(Basket, cookie::Filled::No);

        addSeedStream("COMV_Seed_Particle.plist", {47.76, 252.78});
        can.hang({});
        guard({Packet, Can, Sickle});
    }

    void Enter_Effect() override {
        for (Sprite* plant : Plant) sway(plant, 4, 2, 5);
        sky.start();
    }

    void Seeds_Action() {
        // The packet crosses the rows in a zigzag: right over the first, left over the second,
        // right over the third. sowingOrder follows it: seeds 4 to 1 run from x = 350 to 894, 5 to
        // 8 back from 942 to 376, and 12 to 9 from 341 to 904. Change one and the other must
        // follow.
        static constexpr Sweep path[]{{{350, 333}, 0.1}, {{894, 337}, 1},   {{950, 238}, 0.5},
                                      {{390, 237}, 1},   {{355, 149}, 0.5}, {{914, 167}, 1}};
        if (!dragBox().intersects(sowingField)) return;
        startSowing(path);
        Seed_Move_Action();
    }

    // Sows one seed per call and calls itself from the end of that seed's action, so a seed comes
    // up every 0.3 seconds. The twelve take about 3.6, and the call after the last one finishes
    // the sowing.
    void Seed_Move_Action() {
        if (Sown_Count == plantCount) return finishSowing({605, 189});
        toolSounds.play("Packet_drop.mp3");
        // The order counts from 1 and the list from 0. On the first call Sown_Count is 0, the
        // order gives 4, and Seed[3] at {350, 237 - 4} fades in; the count is already 1 when the
        // next call comes.
        Seed[sowingOrder[Sown_Count++] - 1]->run(fadeIn(0.2), delay(0.1), [this] { Seed_Move_Action(); });
    }

    void PlantGrow_Action() {
        Sprite* seed = seedToWater();
        if (!seed) return;
        // Tagged before the check for remaining seeds below, which would otherwise still find this
        // one and never let the step finish. The tag also keeps the seed from counting as dry
        // again.
        seed->setTag(Watered);
        Tap_Indication();
        // The plant stands at the same index as its seed. It grows through pictures 1 to 11;
        // picture 12 is kept for the cut stalk.
        Frame_Animation_WO_SOUND(Plant[indexOf(Seed, seed)], 0, 1, 11, "COMV_Plant_", 1, 0.5);
        if (firstTagged(Seed, Untouched)) return;
        Tool_End();
        finishStep();
    }

    void Wheat_Cut_Action() {
        reaping.cut([this](int spot) {
            Sprite* plant = Plant[spot];
            // Growth or swaying may still be running: 11 pictures at 0.5 take longer than the 4
            // seconds before the sickle comes. Left alone, a later growth picture could replace
            // the cut one.
            plant->stopActions();
            // The stalk falls over first and changes its picture only once it lies flat, half a
            // second later.
            plant->run(rotateBy(90, 0.5), [plant] { plant->setPicture("COMV_Plant_12.png"); });
        });
    }

    void Wheat_Put_Action() { gathering.dropIfReached(); }

    void showBasket() {
        // Three independent timers: the basket is raised to the front at 1, presented at 1.5, and
        // the view ends at 2.1. The raise must come before the presentation, so that the growing
        // basket is not covered.
        Basket->run(delay(1), [this] { Basket->setZ(3); });
        Basket->run(delay(1.5), [this] { present(Basket, Item_Scale + 0.2); });
        schedule(&CookieMaking_View::View_Done, 2.1);
    }

    // Members are built in this order, so the sky is set up after the back picture and before the
    // front one. Keep it between the two.
    Sprite* Background = addBackdrop("COMV_BG1.png");
    Sky sky{*this, {}};
    Sprite* Foreground = addBackdrop("COMV_BG2.png");
    Reaping reaping{*this, {.hintAfterCut = afterCut}};
    Gathering gathering{*this};
    // Empty or null until layOut runs in the constructor's body.
    std::vector<Sprite*> Plant;
    std::vector<Sprite*> Bundle;
    Sprite* Rake_Thumb = nullptr;
    Sprite* Packet = nullptr;
    Sprite* Trowel = nullptr;
    Sprite* Can = nullptr;
    Sprite* Sickle = nullptr;
    Sprite* Basket = nullptr;
    int Gathered_Count = 0;
};

}  // namespace

const SceneMaker cookie::field = CookieMaking_View::createScene;

}  // namespace game
