// Six holes are dug and cleared of beetles, then planted, fertilised, covered and watered; the plants are
// pulled, and twelve potatoes go in the basket.

#include "levels/common/basket.h"
#include "levels/common/gathering.h"
#include "levels/common/insect_scene.h"
#include "levels/common/rub_bar.h"
#include "levels/common/turn_taking.h"
#include "levels/potato/potato.h"
#include "shell/sky.h"

namespace game {
namespace {

// Every spot has one index, which ties together its hole, beetle, seed and plant, and two
// potatoes. InsectScene runs digging, plucking and covering and calls back into the overrides
// here; the other steps find their target by tag, so a spot has to have passed one step before the
// next will take it. Most steps count their spots and call finishStep at the last one. While an
// animation plays, input is held off either for a fixed time or through turns, and in the second
// case it comes back with the next hint. The durations of the actions are therefore tied to the
// delays given to hintAfter and finishStep.
Setting_Panel* PMV_STN = nullptr;
Hand_Indication* PMV_Hand = nullptr;

using enum potato::PotatoStep;
// A seed goes from Untouched to Planted to Fertilised. Each sack looks for the tag that the one
// before it left, so no spot takes the same sack twice.
enum TimerTag { Planted = 1, Fertilised };
// Watering sets Grown and pull sets Pulled. Only a Grown plant answers a touch, so one that is
// already coming up cannot be pulled again.
enum PlantTag { Grown = 1, Pulled };
constexpr int Done = 1;  // a sack that has been picked up, a watered hole, a potato in the basket

// clang-format off
constexpr Vec2 insectPlaces[]{{437.44, 216.75}, {716.48, 216.75}, {955.42, 216.75},
                              {400.75, 65.59},  {713.92, 65.59},  {982.72, 65.29}};
// These are positions within the dish, since its beetles are its children and travel with it.
constexpr Vec2 dishPlaces[]{{397.33, 204.8},  {280.43, 137.39}, {384.53, 143.36},
                            {495.47, 134.83}, {570.56, 163.84}, {428.05, 85.33}};
// The places for the potatoes in the basket, two for each spot of the field.
constexpr Vec2 Bucket_Slot[]{{80, 150},  {130, 170}, {180, 150}, {90, 125},  {130, 110}, {170, 125},
                             {240, 140}, {200, 100}, {70, 100},  {120, 125}, {170, 100}, {220, 120}};
// clang-format on
constexpr Vec2 seedAboveHole{0, 3};
// raiseTargets lifts a seed by this much and Seed_Action moves it back by the same vector. A seed
// over a hole at (x, y) waits at (x + 72, y + 99) and drops from (x, y + 3).
constexpr Vec2 sackAboveSeed{72, 96};
constexpr Vec2 sackHome{100, 150};
constexpr double sackScale = Item_Scale - 0.1;
constexpr double potatoScale = 0.7;
constexpr Vec2 lowArrow{0, 90};
constexpr Vec2 dustAboveHole{0, 40};
/// The watered plants grow before the hint points at the first of them.
constexpr double plantsGrown = 2.5;
/// A sack that is not yet empty is set down, and the hint points at the next hole a moment later.
constexpr double sackSetDown = 0.1;
constexpr ArrowLook canArrow{};  // the usual arrow, in a scene whose others are larger and later
// Around the tips of the short tongs, which end 72 units left of the finger: a beetle is caught where the
// tips touch it, and one crawling under the arrow passes under them.
constexpr Rect pluckerReach{-50, 0, 90, 50};
// Up to the dish's rim, where its arrow points.
constexpr Rect dishMouth{40, 125, 125, 120};

/// Where a tool waits whose home keeps its distance from the window's left edge.
Vec2 parked(Vec2 home) { return home - Vec2{toolSlide + Max_Gap_WIDTH, 0}; }

/// The mouth of a container at that edge, stretched to wherever the window has taken it.
Rect toTheEdge(Rect mouth) {
    // Only the left side moves. With a gap of 100, {25, 145, 150, 50} becomes {-75, 145, 250, 50},
    // and its right side stays at 175.
    return {mouth.x - Max_Gap_WIDTH, mouth.y, mouth.width + Max_Gap_WIDTH, mouth.height};
}

Action breeze(double lean) {
    const auto phase = [](double swell, double degrees) {
        return together(scaleTo(Item_Scale + swell, 0.75), rotateTo(degrees, 0.75));
    };
    // Four phases of 0.75 seconds make a round of 3. Each goes to an absolute scale and angle, so
    // repeating it for ever builds up no drift. It also means that the plant must already stand at
    // Item_Scale, or the first phase would visibly resize it.
    return repeat(forEver, phase(0, lean), phase(0.01, 0), phase(0, -lean), phase(-0.01, 0));
}

class Potato_Making : public InsectScene {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::of<Potato_Making>("Potato_Making"); }

    Potato_Making()
        : InsectScene({.panel = PMV_STN,
                       .hand = PMV_Hand,
                       .screenName = "Potato_Making",
                       .controlsZ = 4,
                       .dragZ = 3,
                       .arrowLook = {.wait = arrowLate, .scale = Item_Scale},
                       .burstZ = 15,
                       .starZ = 15,
                       .ending = {.shine = false, .handOverAfter = 0, .leaving = [] { BANNER_CALL = true; }}},
                      {.spots = sixSpots,
                       .digSound = "",
                       .coverSound = "",
                       .spadeArrow = lowArrow,
                       .parkedArrow = lowArrow,
                       .digArrow = lowArrow,
                       .coverArrow = lowArrow,
                       .nextStepAfter = 0.25,
                       .blade = Size{70, 70},
                       .markerFades = true,
                       .openingDust = std::nullopt,
                       .closingDust = dustAboveHole,
                       .arrowStaysWhileCovering = true}) {
        // The order counts: layOutTools makes as many basket potatoes as layOutSpots has put in
        // the field, and the gathering below is given both sets and the basket.
        layOutSpots();
        layOutTools();
        gathering.set({.basket = Potato_Bucket,
                       .reached =
                           [](Rect carried) {
                               return carried.intersects(toTheEdge({25, 145, 150, 50}));
                           },
                       .places = {std::begin(Bucket_Slot), std::end(Bucket_Slot)},
                       .gatheredTag = Done,
                       .settling = basketSettles,
                       .lastAfter = 1,
                       .hintAfter = afterBasket},
                      Field_Potato, twinsIn(Bucket_Potato), Potato_Count);
        schedule(&Potato_Making::Enter_Effects, 0.5);
        setStep(Dig, withTools(digStep({}), {Dig_Thumb}, {.hintAfter = afterSettling}));
        setStep(Pluck, withTools(pluckStep({}, {.holdingPicture = "PMV_Plucker_2.png",
                                                .pickReach = pluckerReach,
                                                .dishMouth = toTheEdge(dishMouth),
                                                .dishArrow = {70, 125},
                                                .aimLook = {.wait = arrowLate, .scale = Item_Scale},
                                                .praiseOffset = {75, 0},
                                                .stayInHand = false}),
                                 {Plucker_Thumb, Insect_Dish}, sweeping));
        // Both sacks use the same seeds as targets: the first wants those still Untouched, the
        // second those the first has tagged Planted.
        setStep(Plant, sackStep(Seed_Thumb, Untouched, &Potato_Making::Seed_Action));
        setStep(Fertilise, sackStep(Fertilizer_Thumb, Planted, &Potato_Making::Frtlzr_Action));
        setStep(Cover, withTools(coverStep({}), {Dig_Thumb}, sweeping));
        setStep(Water, {.tools = {Can_Thumb},
                        .change = sweeping,
                        .enter = &Potato_Making::hideHoles,
                        .tool = Can_Thumb,
                        .grip = canGrip.keptBelow(400),
                        .hint =
                            [this] {
                                pointAt(Can_Thumb, {0, 40}, canArrow);
                            },
                        .aim = [this] { can.aim(firstTagged(Hole, Untouched), canArrow); },
                        .drag = &Potato_Making::Water_Action});
        setStep(Pull, {.tools = Tools::none(),
                       .change = {.hintAfter = plantsGrown, .swish = true},
                       .hint =
                           [this] {
                               pointAt(firstTagged(Potato_Plant, Grown), {0, 200});
                           },
                       .touch = &Potato_Making::touchPlants});
        setStep(Collect, {.tools = {Potato_Bucket},
                          .change = basketComing,
                          .grip = carriedGrip,
                          .hint = &Potato_Making::pulsePotatoes,
                          .touch = [this] { tryPickFirst(Field_Potato); },
                          .picked = [this] { Tool_Thumb->stopActions(); },
                          .aim =
                              [this] {
                                  pointAt(Potato_Bucket, {0, 70});
                              },
                          .drag = &Potato_Making::Potato_Collect});
        setStep(Finale, {.enter = [this] { harvestFinale(Potato_Bucket, Item_Scale + 0.2); }});
    }

private:
    // A spot added to the field does not build until it has a beetle, a place in the dish and two in the
    // basket.
    static_assert(std::size(insectPlaces) == std::size(sixSpots) &&
                  std::size(dishPlaces) == std::size(sixSpots));
    static_assert(std::size(Bucket_Slot) == 2 * std::size(sixSpots));

    void layOutSpots() {
        // addHole comes first in each turn because the plant is placed from Hole[spot].
        for (int spot = 0; spot < spotCount(); ++spot) {
            addHole();
            addMarker();
            addPile();
            Sprite* plant = Potato_Plant.emplace_back(
                addSprite("PMV_GrowTree_1.png", {.at = Hole[spot]->position() + Vec2{-5, 6},
                                                 .scale = 0,
                                                 .anchor = {0.44, 0.14},
                                                 .visible = false}));
            // The potatoes are children of their plant, so they turn with it when it is pulled
            // over. Spot 2, for example, owns Field_Potato[4] and Field_Potato[5], and the second
            // of each pair is mirrored.
            for (const Vec2 root : {Vec2{130, 16.67}, Vec2{70.33, 48.34}}) {
                Field_Potato.push_back(plant->addSprite(
                    "PMV_SeedPotato.png", {.at = root, .scale = potatoScale, .visible = false}));
            }
            Field_Potato.back()->setMirrored(true);
            Field_Insect.push_back(
                addSprite("PMV_Insect_1.png",
                          {.at = insectPlaces[spot], .scale = Item_Scale, .z = 1, .visible = false}));
        }
        for (const Sprite* hole : Hole) {
            // At 100 percent the whole seed is drawn; Seed_Action winds it down to 0 while it
            // sinks. It starts with no opacity and is faded in when it is first poured.
            Seed_Timer.push_back(add<ProgressTimer>(
                {.at = hole->position() + seedAboveHole, .scale = Item_Scale - 0.3, .opacity = 0},
                "PMV_SeedPotato.png", Vec2{1, 1}, Vec2{0, 1}, 100));
        }
        Seed_Place = Hole;  // the seed sinks out of sight, so the soil goes back to the hole itself
    }

    void layOutTools() {
        const auto addParked = [this](const std::string& picture, Vec2 home, double scale, int z) {
            return addSprite(picture, {.at = parked(home), .scale = scale, .z = z, .visible = false});
        };
        const auto addStream = [this](const std::string& file, double scale) {
            return add<ParticleSystem>({.at = farAway, .scale = scale, .z = 1}, file,
                                       ParticleSystem::Grouped);
        };
        Can_Thumb = addSprite("CMV_Water_Can_Thumb.png",
                              {.at = {-840, 250}, .scale = Item_Scale, .anchor = {0.6, 1}});
        can.hang({.shower = "water_Shower.plist",
                  .rose = {40, 230},
                  .showerScale = 0.7,
                  .loop = "",
                  .rub = "add_powder.mp3",
                  .rubPause = 2});
        addSpade({121 - Max_Gap_WIDTH, 204}, 2)->setVisible(false);
        Seed_Particle = addStream("PMV_Seed_Particle.plist", Item_Scale + 0.1);
        Fertilizer_Particle = addStream("Fertilizer.plist", Item_Scale);
        stopOnLetGo({Seed_Particle, Fertilizer_Particle, Dust_Particle});

        Insect_Dish = addParked("PMV_Dish.png", {91, 165}, Item_Scale, 2);
        // The dish hurries in, and is emptied once it has gone.
        toolWay(Insect_Dish, moveBy({toolSlide, 0}, 0.25), sequence(slidingOut(Left), [this] {
                    for (Sprite* insect : Dish_Insect) insect->setVisible(false);
                }));
        for (const Vec2 place : dishPlaces) {
            Dish_Insect.push_back(
                Insect_Dish->addSprite("PMV_Insect_2.png", {.at = place, .z = 1, .visible = false}));
        }
        for (const int turned : {2, 4}) Dish_Insect[turned]->setMirrored(true);
        Plucker_Thumb = addParked("PMV_Plucker_1.png", {220, 285}, Item_Scale, 3);
        Plucker_Thumb->setAnchor({0.8, 0.5});
        Seed_Thumb = addParked("PMV_PotatoSeed.png", sackHome, sackScale, 3);
        Fertilizer_Thumb = addParked("PMV_Fertilizer.png", sackHome, sackScale, 3);

        Potato_Bucket = addParked("CMV_Corn_Bucket_Back.png", {100, 150}, Item_Scale, 3);
        // One hidden potato is made for each one in the field, so the two lists match in length.
        // They all start at the same point; their separate places are in Bucket_Slot.
        while (Bucket_Potato.size() < Field_Potato.size()) {
            Bucket_Potato.push_back(
                Potato_Bucket->addSprite("PMV_SeedPotato.png", {.at = {175, 75}, .visible = false}));
        }
        // Added after the potatoes, so that the front of the basket stands before them.
        addBasketFront(*Potato_Bucket, "CMVB_Corn_Bucket_Corn.png");

        bar.addEdge(Right);
        addDoneButton({.at = {55, 360}, .scale = Item_Scale, .z = -3, .visible = false});
    }

    // The farm ambience: clouds and birds, but no swaying until the plants have been watered.
    void Enter_Effects() { sky.start(); }

    // Whatever switches input off leaves it to the next hint to switch it on again.
    void Tool_Indication() override {
        // This undoes the playOurPart calls in lastHoleCovered, Water_Action and pull. Each of
        // those has to lead to another hint, or input would stay off.
        turns.yourTurn();
        InsectScene::Tool_Indication();
    }

    // The spade works without praise, and turns up the beetles.

    void holeOpened(int) override {}
    void pileGrown(int) override {}
    void soilLifted(bool covering) override { pointAt(Drag_Sprite, covering ? Vec2{-25, 50} : lowArrow); }
    void lastHoleCovered() override { turns.playOurPart(); }

    void soilDropped(int spot) override {
        Field_Insect[spot]->setVisible(true);
        // One round takes 4 seconds and brings the beetle back to its start, facing as before, so
        // it stays near its hole however long it waits.
        Field_Insect[spot]->run(
            repeat(forEver, moveBy({-100, 0}, 2), mirror(true), moveBy({100, 0}, 2), mirror(false)));
    }

    // The marker keeps its place, while the beetle itself wanders 100 units to and fro.
    const Node* insectTarget(int spot) const override { return Dig_Marker[spot]; }

    // Planting and fertilising. Each seed is first the unseen target of a sack, up where the sack will pour.

    Step sackStep(Sprite* sack, int wantedTag, Reaction drag) {
        return {.tools = {sack},
                .change = sweeping,
                .tool = sack,
                .grip = {.scale = sackScale, .anchor = {0.5, 0.5}},
                .toolArrow = Vec2{0, 140},
                .picked = &Potato_Making::raiseTargets,
                .aim =
                    [=, this] {
                        pointAt(firstTagged(Seed_Timer, wantedTag), {0, 50});
                    },
                .drag = std::move(drag)};
    }

    void raiseTargets() {
        // This runs each time a sack is picked up, but the seeds may be raised only once per sack:
        // a later pick would lift those already poured back out of their holes. The tag belongs to
        // the sack, so the fertiliser raises them afresh.
        if (Tool_Thumb->tag() == Done) return;
        Tool_Thumb->setTag(Done);
        for (int spot = 0; ProgressTimer * seed : Seed_Timer) {
            seed->setPercentage(100);
            // Planting has left the seeds wound down to 0 percent. Filled again for the
            // fertiliser, they would show in the air if they were not hidden.
            seed->setVisible(false);
            seed->setPosition(Hole[spot++]->position() + seedAboveHole + sackAboveSeed);
        }
    }

    void Seed_Action() {
        ProgressTimer* seed = firstHit(Seed_Timer, dragBox(), Untouched);
        if (!seed) return;
        const int Plant_Index = indexOf(Seed_Timer, seed);
        Seed_Particle->setPosition(Dig_Marker[Plant_Index]->position() + Vec2{5, 70});
        // The count goes up before the call, so pour receives the number of pours including this
        // one.
        pour(seed->position() + Vec2{5, 0}, Seed_Particle, ++Planted_Count);
        seed->setTag(Planted);
        // The seed waits 0.2 + 0.45 = 0.65 seconds, until the sack has tipped and begun to spill.
        // The show is needed because raiseTargets hid it, and the moves of zero length put it over
        // the hole at once, before it sinks for a second.
        seed->run(delay(0.2), fadeIn(0), delay(0.45), show(), moveBy(-sackAboveSeed, 0),
                  together(progressTo(0, 1), moveBy({0, -35}, 1)));
    }

    void Frtlzr_Action() {
        ProgressTimer* seed = firstHit(Seed_Timer, dragBox(), Planted);
        if (!seed) return;
        Fertilizer_Particle->setPosition(Dig_Marker[indexOf(Seed_Timer, seed)]->position() + Vec2{0, 79});
        pour(seed->position(), Fertilizer_Particle, ++Fertilised_Count);
        seed->setTag(Fertilised);
    }

    // Ends the drag: the sack tips by itself.
    void pour(Vec2 from, ParticleSystem* stream, int poursMade) {
        // The sack tips for 0.2 seconds, spills for 1 and rights itself in 0.2, so it is done at
        // 1.4. leaveSack then asks for a hint after 0.1, which brings it to the 1.5 of sackPours.
        // A longer tilt or spill needs a longer sackPours.
        Touch_Duration(potato::sackPours);
        Reset_Began();
        const auto spill = [=, this] {
            stream->restart();
            // Four sounds 0.2 seconds apart last 0.8, which stays within the second of spilling.
            run(repeat(4, sound("DropItem.mp3"), delay(0.2)));
        };
        Drag_Sprite->setPosition(from);
        // The sixth pour sends the sack home and finishes the step; after an earlier one it is set
        // down over the field for the next hole.
        Drag_Sprite->run(rotateBy(-65, 0.2), spill, delay(1), rotateTo(0, 0.2),
                         [=, this] { poursMade == spotCount() ? sendSackHome() : leaveSack(); });
    }

    void leaveSack() {
        Drag_Sprite->setVisible(false);
        // The tool takes over from the dragged sprite exactly where that one stopped, so the
        // change is not seen.
        Tool_Thumb->setPosition(Drag_Sprite->position());
        Tool_Thumb->setVisible(true);
        hintAfter(sackSetDown);
    }

    void sendSackHome() {
        // An earlier leaveSack may have left the tool over the field, so it is put back home
        // before Tool_End.
        Tool_Thumb->setPosition(sackHome);
        Tool_End();
        finishStep(0.3);
    }

    // Watering. The closed holes, unseen, are its targets.

    void hideHoles() {
        for (Sprite* hole : Hole) {
            // Water_Action tests against the boxes of the holes, so they are given their normal
            // size even though they are not seen.
            hole->setScale(Item_Scale);
            hole->setVisible(false);
        }
    }

    void Water_Action() {
        can.moved();
        // The falling water has to meet the hole, not the can itself, which is held well above it.
        Sprite* hole = firstHit(Hole, can.stream(), Untouched);
        if (!hole) return;
        const int Watered_Index = indexOf(Hole, hole);
        Sprite* plant = Potato_Plant[Watered_Index];
        // The hole's tag keeps it from being watered twice; the plant's tag lets it be pulled
        // later. They are set at once, although the plant is still growing.
        hole->setTag(Done);
        plant->setTag(Grown);
        plant->setScale(Item_Scale);
        plant->setVisible(true);
        Frame_Animation_WO_SOUND(plant, 0, 1, 4, "PMV_GrowTree_", 1, 0.4);
        Tap_Indication();
        if (++Watered_Count < spotCount()) return;

        turns.playOurPart();
        // Growing takes 4 x 0.4 = 1.6 seconds, so a breeze that starts at 1.7 finds even the last
        // plant fully grown. Neighbours lean opposite ways, by the parity of their index.
        for (int spot = 0; spot < spotCount(); ++spot)
            Potato_Plant[spot]->run(delay(1.7), breeze(spot % 2 ? 1 : -1));
        // Scheduled and not called, so that this drag reaction can end before the can is put away.
        schedule(&Potato_Making::Tool_End, 0);
        finishStep(0.25);
    }

    // The harvest.

    void touchPlants() {
        for (int spot = 0; spot < spotCount(); ++spot) {
            // Returning at the first match means that one touch pulls one plant, even where two
            // overlap.
            if (Potato_Plant[spot]->tag() == Grown && touched(Potato_Plant[spot])) return pull(spot);
        }
    }

    void pull(int Pulled_Index) {
        Sprite* plant = Potato_Plant[Pulled_Index];
        const auto tear = [=, this] {
            playSound("CrackSound.mp3");
            puffDust(Hole[Pulled_Index]->position() + dustAboveHole);
        };
        const auto unearth = [=, this] {
            // hideHoles put the holes out of sight for the watering; the open hole is needed again
            // once the plant lies beside it.
            Hole[Pulled_Index]->setVisible(true);
            Dig_Marker[Pulled_Index]->setOpacity(0);
            plant->setPicture("PMV_GrowTree_6.png");
            for (const auto& potato : plant->children()) potato->setVisible(true);
        };
        turns.playOurPart();
        // The breeze repeats for ever and would go on turning and scaling the plant while it is
        // pulled.
        plant->stopActions();
        plant->setTag(Pulled);
        // The tear comes at 0.1 + 0.2 = 0.3 seconds, the potatoes show at 1.0 and the plant rests
        // at 1.1, within the 1.2 of pullTime. The turn to -100 and back to -90 makes it bounce as
        // it lands.
        plant->run(rotateTo(-5, 0.1), rotateTo(5, 0.2), tear, rotateTo(-100, 0.7), unearth,
                   rotateTo(-90, 0.1));
        Reset_Began();
        // Both branches wait for pullTime, so neither the next hint nor the next step comes in
        // while the plant is still falling.
        ++Pulled_Count == spotCount() ? finishStep(potato::pullTime) : hintAfter(potato::pullTime);
    }

    void pulsePotatoes() {
        for (Sprite* potato : Field_Potato) {
            // The hint can come round again, and without this a second pulse would run on top of
            // the first.
            potato->stopActions();
            potato->run(repeat(forEver, press(0.9, potatoScale, 0.25)));
        }
    }

    void Potato_Collect() { gathering.dropIfReached(); }

    const TurnTaking turns{*this};
    Gathering gathering{*this};
    RubBar bar{*this};
    Sprite* Background = addBackdrop("CMV_BG1.png");
    // Declared between the two backdrops because members are initialised in that order, which puts
    // the clouds and birds behind the near scenery.
    Sky sky{*this,
            {.traffic = Sky::Roaming,
             .cloudOpacity = 255,
             .birdScale = Item_Scale - 0.3,
             .farBirdScale = Item_Scale}};
    Sprite* Foreground = addBackdrop("CMV_BG2.png");
    std::vector<Sprite*> Potato_Plant;
    std::vector<Sprite*> Field_Potato;
    std::vector<Sprite*> Bucket_Potato;
    std::vector<ProgressTimer*> Seed_Timer;
    Sprite* Seed_Thumb = nullptr;
    Sprite* Fertilizer_Thumb = nullptr;
    Sprite* Can_Thumb = nullptr;
    Sprite* Potato_Bucket = nullptr;
    ParticleSystem* Seed_Particle = nullptr;
    ParticleSystem* Fertilizer_Particle = nullptr;
    int Planted_Count = 0;
    int Fertilised_Count = 0;
    int Pulled_Count = 0;
    int Potato_Count = 0;
};

}  // namespace

const SceneMaker potato::field = Potato_Making::createScene;

}  // namespace game
