// Three holes are dug and cleared of beetles, then sown, covered and watered; the flowers go in the bucket.

#include "levels/common/insect_scene.h"
#include "levels/common/rub_bar.h"
#include "levels/common/sway.h"
#include "levels/flower/flower.h"
#include "levels/flower/props.h"
#include "shell/sky.h"

namespace game {
namespace {

using namespace flower;

Setting_Panel* FMV_STN = nullptr;
Hand_Indication* FMV_Hand = nullptr;

using enum FieldStep::Name;
// Set on the flower in the bucket, not on the plant in the field; the hint and the end of the step
// both go by it.
enum BucketFlowerTag { Gathered = 1 };

// One row per hole; the index is shared with Seed_Place, Flower_Plant, Seed_Packet and
// Seed_Particle. The places are on the stage.
struct Bed {
    Vec2 insect;
    Vec2 seed;    ///< Above the hole, into which it slides when it is sown.
    Vec2 packet;  ///< While it pours.
    Vec2 stream;
    Vec2 plant;
    // Number of the last growth picture, counted from 1.
    int growthFrames;
};
constexpr Bed beds[flowerCount]{{{388, 158}, {365, 210}, {454, 269}, {382, 220}, {361, 142}, 9},
                                {{589, 245}, {568, 296}, {646, 346}, {567, 304}, {549, 228}, 6},
                                {{835, 181}, {817, 237}, {889, 290}, {810, 242}, {817, 166}, 6}};
// Centred on the tips, which meet at the left edge of the short tweezers, 48 units left of the finger.
constexpr Rect tweezersReach{-50, 0, 100, 50};
constexpr Vec2 highArrow{0, 125};
// The arrow goes by this, for a flower may be pulled before the bucket has come.
constexpr Vec2 bucketPlace{128, 226};
// A flower is held by its stem's end, and goes in once its middle is over the bucket: the tip lies on the
// bucket's front, low enough for that.
constexpr Vec2 intoBucket{0, 65};

class FlowerMaking_View : public InsectScene {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::of<FlowerMaking_View>("FlowerMaking_View"); }

    FlowerMaking_View()
        : InsectScene(
              {.panel = FMV_STN, .hand = FMV_Hand, .screenName = "FlowerMaking_View", .next = planting},
              {.spots = threeSpots}) {
        // Both layouts come before the steps, which name packets, can, tweezers and bucket that do
        // not exist until then.
        layOutBeds();
        layOutTools();
        setStep(Dig, withTools(digStep({}), {Dig_Thumb}));
        // The tweezers and the dish come together, once the spade has gone.
        setStep(Pluck, withTools(pluckStep({}, {.holdingPicture = "FMV_Pluker_Use.png",
                                                .pickReach = tweezersReach,
                                                .dishMouth = sidePanelMouth,
                                                .dishArrow = highArrow}),
                                 {Plucker_Thumb, Insect_Dish}, swappingLate.hintingAt(afterSlowSwap)));
        // One step per packet. Adding the spot to SowFirst relies on the three sowing steps being
        // consecutive in FieldStep. The callbacks capture spot by value, since they run long after
        // the loop has ended.
        for (int spot = 0; spot < flowerCount; ++spot) {
            setStep(SowFirst + spot, {.tools = {Seed_Packet[spot]},
                                      .change = swapping,
                                      .tool = Seed_Packet[spot],
                                      .grip = {.anchor = {0.5, 0.5}},
                                      .toolArrow = highArrow,
                                      .picked = [=, this] { Current_Spot = spot; },
                                      .aim = [=, this] { pointAt(Dig_Marker[spot]); },
                                      .drag = &FlowerMaking_View::Seed1_Action});
        }
        setStep(Cover, withTools(coverStep({}), {Dig_Thumb}, swapping));
        setStep(Water, {.tools = {Can_Thumb},
                        .change = swapping,
                        .tool = Can_Thumb,
                        .grip = canGrip,
                        .toolArrow = highArrow,
                        .picked = can.picking(),
                        .aim = [this] { can.aim(firstTagged(Seed_Place, Sown)); },
                        .drag = &FlowerMaking_View::Water_Action});
        setStep(Gather, {.tools = {Flower_Bucket},
                         .change = swapping,
                         .hint = &FlowerMaking_View::pointAtNextFlower,
                         .touch = &FlowerMaking_View::pullFlower,
                         .aim = [this] { showArrow(bucketPlace + intoBucket); },
                         .drag = &FlowerMaking_View::FlowerPut_Action});
        setStep(Finale,
                {.enter = [this] { finale([this] { present(Flower_Bucket, presentedBucketScale); }); }});
    }

private:
    // The table has flowerCount rows by its type, so this really checks that the field has as many
    // spots.
    static_assert(std::size(beds) == std::size(threeSpots), "a bed for each spot of the field");

    void layOutBeds() {
        Leaf_Particle->restart();
        // Each pass adds one seed and one plant, which keeps their index equal to the bed's. Only
        // the picture numbers start at 1.
        for (int number = 1; const Bed& bed : beds) {
            addHole();
            addCrawler("FMV_Insect_1.png", bed.insect);
            Seed_Place.push_back(addSprite(numbered("FMV_Flower_Seed_", number++),
                                           {.at = bed.seed, .scale = Item_Scale, .visible = false}));
            addPile();
            addMarker();
            // Held by the middle of its lower edge, so the growing pictures rise from bed.plant
            // and the swaying turns about the foot.
            Flower_Plant.push_back(addSprite("", {.at = bed.plant, .scale = Item_Scale, .anchor = {0.5, 0}}));
        }
    }

    void layOutTools() {
        addSpade();
        for (int spot = 0; spot < flowerCount; ++spot) {
            const std::string seed = "FMV_Seed" + std::to_string(spot + 1);
            Seed_Packet.push_back(addItem(seed + "_Thumb.png", {-892, 119}));
            Seed_Particle.push_back(add<ParticleSystem>({.at = beds[spot].stream, .z = 2},
                                                        seed + "_Particle.plist", ParticleSystem::Grouped));
        }
        Can_Thumb = addItem("CMV_Water_Can_Thumb.png", {-854, 291});
        addSidePanel("SMV_Side_Panel.png");
        // The dish comes from the right, whereas the packets, the can and the tweezers start at
        // negative x, left of the stage.
        toolWaitsAt(Insect_Dish, Right);
        Plucker_Thumb = addItem("FMV_Pluker_Thumb.png", {-882, 218});
        Flower_Bucket = addBucket(*this, bucketPlace - Vec2{toolSlide, 0});
        // Hidden at first; FlowerPut_Action shows each one when its plant is dropped in.
        Bucket_Flower = addBucketFlowers(*Flower_Bucket, false);
        bar.addTop();
        can.hang({});
    }

    void Enter_Effect() override {
        for (Sprite* plant : Flower_Plant) sway(plant, 5, 0.5, 1.5);
        sky.start();
    }

    // Sowing and watering.

    void Seed1_Action() {
        // Serves all three sowing steps: Current_Spot was set when the packet was picked up, so a
        // packet can be emptied over its own hole only.
        Sprite* seed = Seed_Place[Current_Spot];
        // A 70 by 70 box taken from the packet's centre decides, not the box of its whole picture.
        // Until it meets the seed's box the drag simply goes on.
        if (!Rect(dragBox().centre(), {70, 70}).intersects(seed->box())) return;
        Reset_Began();
        seed->setTag(Sown);
        Drag_Sprite->setPosition(beds[Current_Spot].packet);
        Seed_Particle[Current_Spot]->setZ(2);  // in front of the packet
        // The step ends in the callback, after the pouring, so the next packet does not come while
        // this one is still in use.
        pourPacket(seed, Seed_Particle[Current_Spot], [this] {
            Tool_End();
            finishStep();
        });
    }

    void Water_Action() {
        waterSeeds(Waving::Harmless, [this](int spot) {
            // Pictures 1 to growthFrames run once at 0.5 s each: 9 of them take 4.5 s for the
            // first flower, 6 take 3 s for the others.
            Frame_Animation_WO_SOUND(Flower_Plant[spot], 0, 1, beds[spot].growthFrames,
                                     "FMV_Flower_" + std::to_string(spot + 1) + "_", 1, 0.5);
        });
    }

    // Gathering.

    void pointAtNextFlower() {
        // Null once all three are in the bucket, and then there is nothing to point at. Otherwise
        // the index in the bucket leads to the plant in the field.
        const Sprite* missing = firstTagged(Bucket_Flower, Untouched);
        if (missing) pointAt(Flower_Plant[indexOf(Bucket_Flower, missing)]);
    }

    void pullFlower() {
        for (int k = 0; k < flowerCount; ++k) {
            // The flowers may be pulled in any order. Hidden plants are passed over, and where two
            // boxes overlap the lower index wins.
            if (!Flower_Plant[k]->visible() || !touched(Flower_Plant[k])) continue;
            Carried_Flower = k;
            // Returning here ends the search, so one touch pulls one flower.
            return Click_Common_Action(Flower_Plant[k], uprooted(k), Touch_Point);
        }
    }

    void FlowerPut_Action() {
        if (!Rect(dragBox().centre(), {50, 50}).intersects(Flower_Bucket->box())) return;
        putDown(Flower_Bucket->position());
        // Must come before the search below, or the last flower would still count as missing and
        // the step would not end.
        Bucket_Flower[Carried_Flower]->setTag(Gathered);
        Bucket_Flower[Carried_Flower]->setVisible(true);
        moveOn(!firstTagged(Bucket_Flower, Untouched));
    }

    RubBar bar{*this};
    Sprite* Background = addBackdrop("CMV_BG1.png");
    // Members are initialised in the order of their declaration, so the sky is made after the far
    // backdrop and before the foreground. Moving this line would change that order.
    Sky sky{*this, {.farBirdScale = Item_Scale}};
    Sprite* Foreground = addBackdrop("FMV_BG2.png");
    ParticleSystem* Leaf_Particle = add<ParticleSystem>({.at = {1200, 800}}, "leaf_particls.plist");
    std::vector<Sprite*> Flower_Plant;
    std::vector<Sprite*> Seed_Packet;
    std::vector<ParticleSystem*> Seed_Particle;
    std::vector<Sprite*> Bucket_Flower;
    Sprite* Can_Thumb = nullptr;
    Sprite* Flower_Bucket = nullptr;
    int Carried_Flower = 0;
};

}  // namespace

const SceneMaker flower::field = FlowerMaking_View::createScene;

}  // namespace game
