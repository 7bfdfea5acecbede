// Three strips are raked, sown with three kinds of flower, dug in and watered; five bees fill their buckets.

#include <algorithm>

#include "levels/common/rake_scene.h"
#include "levels/common/sway.h"
#include "levels/honey/bee.h"
#include "levels/honey/honey.h"
#include "shell/sky.h"

namespace game::honey {
namespace {

// Builds the field as a table of steps: the constructor lays out the sprites, then ties each step
// to its tools and to the method that answers a drag or a tap. Sowing goes through Seed_Action
// into Seed_Move_Action, which shows one seed after another and keeps its place in Sown_Count from
// one kind to the next. Water_Action opens a flower for each seed, after which Bee_Come sends the
// bees and tapBee closes the scene. A seed, its flower and its kind are tied together by position:
// index i in Seed and Flower is seed number i + 1.
Setting_Panel* HM_STN = nullptr;
Hand_Indication* HM_Hand = nullptr;

using enum FieldStep;
enum { Watered = 1, Tapped = 1 };  // tags of a seed, and of the first bee for all five

// Seeds and their flowers are numbered from 1.
constexpr Vec2 seedPlaces[]{{360, 229}, {459, 225}, {558, 228}, {669, 227}, {763, 227}, {869, 229},
                            {916, 176}, {788, 172}, {637, 179}, {522, 180}, {422, 180}, {316, 183},
                            {341, 129}, {482, 129}, {600, 129}, {726, 127}, {859, 124}, {946, 84},
                            {794, 81},  {667, 88},  {466, 87},  {361, 78},  {260, 84}};
// There are 23 places, so Sowing_Order has to hold 23 numbers, each once: eight of kind 1, eight
// of kind 2 and seven of kind 3. Seed_Move_Action reads that table up to this count, and a shorter
// table would be read past its end.
constexpr int seedCount = std::size(seedPlaces);
// clang-format off
constexpr int Sowing_Order[]{1, 5, 7, 11, 13, 17, 19, 23,
                             2, 4, 8, 10, 14, 16, 20, 22,
                             3, 6, 9, 12, 15, 18, 21};
// clang-format on
constexpr int kindOf(int seed) { return seed % 3 == 0 ? 3 : seed % 2 == 0 ? 2 : 1; }
constexpr Rect sowingField{260, 100, 679, 112};
// One step for each kind, from 1.
constexpr FieldStep sowingSteps[]{SowFirstKind, SowSecondKind, SowThirdKind};
constexpr int kindCount = std::size(sowingSteps);

/// Where they wait in a window of the stage's own shape.
constexpr Vec2 beePlaces[]{{-150, 500}, {-300, 600}, {1200, 400}, {1300, 500}, {1400, 600}};
constexpr int beeCount = std::size(beePlaces);
constexpr int flowersPerBee = 5;
constexpr Vec2 overBee{0, 140};
// A bee hovers a little above the point over its flower, so that neither it nor its bucket covers the face of
// the flower it came for, and so that the tip of the arrow over it, bobbing, lies on the bee.
constexpr Vec2 beeAnchor{0.5, -0.78};

std::string seedPicture(int kind) { return numbered("FMV_Flower_Seed_", kind); }
std::string packetPicture(int kind) { return "FMV_Seed" + std::to_string(kind) + "_Thumb.png"; }

class Honey_Making : public RakeScene {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::of<Honey_Making>("Honey_Making"); }

    Honey_Making()
        : RakeScene({.panel = HM_STN,
                     .hand = HM_Hand,
                     .arrowLook = {.wait = arrowAtOnce, .scale = 0.5},
                     .starZ = 1,
                     .fitAbout = {0.5, 0.5},
                     .next = comb,
                     .transition = {Transition::FadeUp, 1},
                     .ending = {.shine = false, .handOverAfter = 2.5}},
                    {.stripPicture = "HM_Flatten_Land_",
                     .stripScale = Item_Scale + 0.05,
                     .places = {{{{611, 223}, {389, 226}, 305},
                                 {{607, 156}, {348, 165}, 335},
                                 {{613, 91}, {307, 97}, 390}}},
                     .heapPicture = "HM_Extra_Sand.png",
                     .heapScale = {0, 1, 1},
                     .seedFade = 5}) {
        // The steps below take the sprite pointers as they are at this moment, so the sprites must
        // exist first; a step set before this call would get a null tool.
        layOut();
        setStep(Rake, rakeStep(Rake_Thumb));
        // Each kind has its own packet, which takes the place of the one before.
        for (int kind = 1; const FieldStep step : sowingSteps) {
            Sprite* packet = Packet[kind - 1];
            // The lambda captures kind by value, because the counter goes on and then ends with
            // the loop while the step stays in use.
            setStep(step, {.tools = {packet},
                           .change = sweeping,
                           .tool = packet,
                           .aim = &Honey_Making::sweepHand,
                           .drag = [this, kind] { Seed_Action(kind); }});
            ++kind;
        }
        setStep(Bury, withTools(trowelStep(Trowel, Vec2{0, 140}), {Trowel}, sweeping));
        // The can is held at -30 degrees and layOut turns its shower by 30 to match, so the two
        // angles must change together.
        setStep(Water, {.tools = {Can},
                        .change = sweeping,
                        .tool = Can,
                        .grip = {.anchor = {0.6, 1}, .rotation = -30},
                        .picked = can.picking(),
                        .aim = &Honey_Making::pointAtDrySeed,
                        .drag = &Honey_Making::Water_Action});
        // The player has nothing to do here: no touch or drag is given, and Bee_Come starts one
        // second after the step begins.
        setStep(BeesFly, {.tools = Tools::none(), .change = {.swish = true}, .enter = [this] {
                              schedule(&Honey_Making::Bee_Come, 1);
                          }});
        setStep(TapBee, {.enter = &Honey_Making::Tool_Indication,
                         .hint = [this] { pointAt(Bee[dice().between(0, beeCount - 1)], overBee); },
                         .touch = &Honey_Making::tapBee});
    }

private:
    void layOut() {
        addStrips();
        for (int number = 1; const Vec2 place : seedPlaces) {
            const double turn = number % 2 == 0 ? -30 : 0;
            // The seeds stand in place from the start at opacity 0, and Seed_Move_Action only has
            // to fade them in.
            Seed.push_back(
                addSprite(seedPicture(kindOf(number++)),
                          {.at = place, .scale = Item_Scale - 0.15, .rotation = turn, .opacity = 0}));
            Flower.push_back(
                addSprite("", {.at = place - Vec2{15, 15}, .scale = Item_Scale - 0.1, .anchor = {0.5, 0}}));
        }
        for (const Vec2 place : beePlaces) {
            const bool fromLeft = place.x < 0;
            const Vec2 beyondTheGap{fromLeft ? -Max_Gap_WIDTH : Max_Gap_WIDTH, 0};
            Bee.push_back(addSprite(
                beePicture,
                {.at = place + beyondTheGap, .scale = facing(fromLeft, 0.45), .anchor = beeAnchor, .z = 1}));
            Bucket.push_back(hangBucket(Bee.back(), emptyBucket));
        }
        addSideBar();
        Rake_Thumb =
            addSprite("HM_Hand_Rakes.png", {.at = {-884, 353}, .scale = Item_Scale, .visible = false});
        addRakeShadow(*Rake_Thumb);
        for (int kind = 1; Sprite * &packet : Packet) {
            packet = addSprite(packetPicture(kind++),
                               {.at = {-940, 75}, .scale = Item_Scale - 0.1, .visible = false});
            guard({packet});
        }
        // Stood on its handle, with the blade up under the arrow, which hangs 140 above the trowel's place.
        Trowel = addSprite("COMV_Trowel_Thumb.png", {.at = {-940, 120},
                                                     .scale = Item_Scale - 0.1,
                                                     .anchor = {0.68, 0.5},
                                                     .rotation = 90,
                                                     .visible = false});
        Can = addItem("CMV_Water_Can_Thumb.png", {-950, 150});

        addSeedStream("TKM_Seed_Particle.plist", {87, 296});
        can.hang({.shower = "TKM_Waterjug_Particle.plist",
                  .rose = {60, 230},
                  .showerTurn = 30,  // against the can's tilt
                  .stream = WateringCan::besideTippedCan});
    }

    void Enter_Effect() override {
        sky.start();
        for (Sprite* flower : Flower) sway(flower, 4, 2, 5);
    }

    void sweepHand() { Hand->FourMove({264, 166}, {535, 214}, {720, 68}, {941, 233}, 0, 0, 0.5, forEver); }

    void Seed_Action(int kind) {
        // The second numbers add up to 5.45, close to the 5.6 seconds that Seed_Move_Action needs
        // for eight seeds at 0.5 + 0.2 each, so a change to one calls for a look at the other.
        static constexpr Sweep path[]{{{465, 320}, 0.1},  {{1122, 320}, 1},  {{1122, 265}, 0.5},
                                      {{465, 265}, 1},    {{545, 210}, 0.5}, {{1122, 210}, 1},
                                      {{1122, 155}, 0.5}, {{545, 155}, 0.85}};
        if (!dragBox().intersects(sowingField)) return;
        Seed_Particle->setPicture(seedPicture(kind));
        startSowing(path);
        Seed_Move_Action(kind);
    }

    // Shows one seed and calls itself again when that seed has faded in, until the next number in
    // Sowing_Order is of another kind. The first packet lays 1, 5, 7 and so on up to 23; then
    // Sown_Count is 8, Sowing_Order[8] is 2, of kind 2, and the sowing ends. The next packet goes
    // on from there.
    void Seed_Move_Action(int kind) {
        // The count is tested first, since after the last seed Sowing_Order[23] would lie past the
        // end.
        if (Sown_Count == seedCount || kindOf(Sowing_Order[Sown_Count]) != kind)
            return finishSowing({617, 161});
        playSound("Packet_drop.mp3");
        Seed[Sowing_Order[Sown_Count++] - 1]->run(delay(0.5), fadeIn(0.2),
                                                  [this, kind] { Seed_Move_Action(kind); });
    }

    void Water_Action() {
        Sprite* seed = seedToWater();
        if (!seed) return;
        seed->setTag(Watered);
        if (dice().next() % 10 == 6) Tool_Done_Particle(seed->position());
        Tap_Indication();
        const int index = indexOf(Seed, seed);
        const int kind = kindOf(index + 1);
        // Kind 1 has nine frames and the others six, at half a second each. Index 5 is seed 6, so
        // kind 3, and its flower takes 3 seconds to open; a flower of kind 1 takes 4.5.
        Frame_Animation_WO_SOUND(Flower[index], 0, 1, kind == 1 ? 9 : 6,
                                 "FMV_Flower_" + std::to_string(kind) + "_", 1, 0.5);
        if (++Watered_Count < seedCount) return;
        Tool_End();
        finishStep(0.21);
    }

    // Each bee has its own run of flowers to choose from. The slowest ends the step.
    void Bee_Come() {
        for (int bee = 0; bee < beeCount; ++bee) {
            const int first = bee * flowersPerBee;
            // The runs do not overlap, so no two bees choose the same flower. Bee 0 draws from
            // indexes 0 to 4; bee 4 starts at 20, and min(25, 23) - 1 ends its run at 22.
            const Sprite* flower =
                Flower[dice().between(first, std::min(first + flowersPerBee, seedCount) - 1)];
            flap(Bee[bee], 0, 0.1 * (bee + 1));
            // The flights take 5 to 9 seconds and the last bee is the slowest, so its landing
            // means that all have landed. The captures are copies, because the loop is long over
            // by then.
            Bee[bee]->run(moveTo(flower->position() + Vec2{0, 180}, 5 + bee), [=, this] {
                Frame_Animation_WO_SOUND(Bucket[bee], 0, emptyBucket, fullBucket, bucketFrames, 1, 0.2);
                if (bee == beeCount - 1) Tool_Entry_Exit();
            });
        }
    }

    void tapBee() {
        const auto underFinger = [this](const Sprite* bee) { return touched(bee); };
        // The first bee's tag stands for all five. Without this test a second tap during the
        // one-second wait would schedule View_Done again.
        if (Bee.front()->tag() == Tapped || std::ranges::none_of(Bee, underFinger)) return;
        Tap_Sound();
        Bee.front()->setTag(Tapped);
        for (Sprite* bee : Bee) bee->stopActions();
        schedule(&Honey_Making::View_Done, 1);
    }

    // Members are initialised in the order of their declaration, so the backdrop is added first,
    // then the sky and then the land; moving these lines changes that order.
    Sprite* Background = addBackdrop("HM_Sky.png");
    Sky sky{*this, {.birdScale = Item_Scale - 0.3}};
    Sprite* Land = addBackdrop("HM_Land.png");
    std::vector<Sprite*> Flower;
    std::vector<Sprite*> Bee;
    std::vector<Sprite*> Bucket;
    Sprite* Rake_Thumb = nullptr;
    std::array<Sprite*, kindCount> Packet{};
    Sprite* Trowel = nullptr;
    Sprite* Can = nullptr;
    int Watered_Count = 0;
};

}  // namespace

const SceneMaker field = Honey_Making::createScene;

}  // namespace game::honey
