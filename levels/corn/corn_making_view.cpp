// Six holes are dug, sown, covered and watered; a crow is scared off three times; twelve cobs go in the
// basket.

#include "levels/common/basket.h"
#include "levels/common/field_scene.h"
#include "levels/common/gathering.h"
#include "levels/common/rub_bar.h"
#include "levels/common/sway.h"
#include "levels/corn/corn.h"
#include "shell/sky.h"

namespace game {
namespace {

// Plays the corn field as seven steps, registered in the constructor and driven by the base scene.
// layOut builds the whole field first, and a spot's number links its parts: spot n has hole, pile,
// seed place and plant n, and cobs 2n and 2n + 1. Digging and covering use shared steps that call
// back with a spot, while sowing, watering, scaring and harvesting have drag handlers here. Tags
// on Seed_Place tell sown places from untouched ones, and Scare_Count chooses the crow's next
// perch.
Setting_Panel* CMV_STN = nullptr;
Hand_Indication* CMV_Hand = nullptr;

using enum corn::CornStep;

// clang-format off
/// What each spot of the field has besides its hole and pile.
struct CornSpot {
    Vec2 seed, plant;
};
constexpr CornSpot cornSpots[]{{{384, 218}, {381, 207}}, {{660, 217}, {656, 210}}, {{904, 218}, {896, 206}},
                               {{348, 70}, {345, 59}},   {{666, 70}, {652, 59}},   {{929, 71}, {922, 57}}};
constexpr Vec2 bucketPlaces[]{{281.5, 133.17}, {248.17, 154.84}, {206.5, 173.17}, {149.83, 184.84},
                              {98.17, 181.5},  {66.5, 181.5},    {91.5, 159.84},  {121.5, 149.84},
                              {163.17, 141.5}, {203.17, 129.84}, {231.5, 124.84}, {134.83, 128.17}};
// clang-format on
using corn::crowPerches;
constexpr Vec2 crowAway{1200, 800};
constexpr Vec2 bowlHome{121, 204};
constexpr Rect bucketMouth{46, 180, 173, 90};

// 6 % 3 is 0 and passes, 7 % 3 is 1 and does not. Zero would pass too, so callers that start from
// an index add one.
bool praised(int count) { return count % corn::praiseEvery == 0; }

class CornMaking_View : public FieldScene {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::of<CornMaking_View>("CornMaking_View"); }

    CornMaking_View()
        : FieldScene({.panel = CMV_STN, .hand = CMV_Hand, .screenName = "CornMaking_View"},
                     {.spots = sixSpots, .arrowStaysWhileCovering = true}) {
        // Has to come first: the lines below hand over Bucket, Bowl, Can and the rest, which are
        // null until layOut has run.
        layOut();
        gathering.set({.basket = Bucket,
                       .reached =
                           [](Rect cob) {
                               // A 50 by 70 box at the cob's centre is tested rather than its
                               // whole picture, so the middle of the cob counts, not its edge.
                               return Rect(cob.centre(), {50, 70}).intersects(bucketMouth);
                           },
                       .landing = Gathering::Landing::Plopping,
                       .twinsInOrderOfDrops = true,
                       .settling = 0.2,
                       .hintAfter = std::nullopt,
                       .praise = [this](int cobs) { cheer(cobs, Bucket->position(), 3); }},
                      Cob, twinsIn(Bucket_Cob), Cob_Count);
        setStep(Dig, withTools(digStep({}), {Dig_Thumb}));
        setStep(Sow, {.tools = {Bowl},
                      .change = swapping,
                      .tool = Bowl,
                      .grip = {.anchor = {0.8, 0.5}},
                      .aim = [this] { pointAt(markerOfFirstSeed(Untouched)); },
                      .drag = &CornMaking_View::Corn_Seed_Action});
        setStep(Cover, withTools(coverStep({}), {Dig_Thumb}, swapping));
        setStep(Water, {.tools = {Can},
                        .change = swapping,
                        .tool = Can,
                        .grip = canGrip,
                        .picked = can.picking(),
                        .aim = [this] { can.aim(firstTagged(Seed_Place, Sown)); },
                        .drag = &CornMaking_View::Water_Action});
        // Entering the step starts the first landing, with Scare_Count still 0, so the crow comes
        // down at {504, 397}. Crow_Action chains the later landings itself.
        setStep(Scare, {.tools = {Scare_Thumb},
                        .change = swapping,
                        .enter = [this] { Crow->run(landing()); },
                        .tool = Scare_Thumb,
                        .grip = {.anchor = {0.5, 0.7}},
                        .drag = &CornMaking_View::Crow_Action});
        // It is a cob that is dragged, not the bucket: no tool is named, the grip shows a cob's
        // picture, and the touch chooses which cob is meant.
        setStep(Harvest, {.tools = {Bucket},
                          .change = swapping,
                          .grip = {.picture = "CMV_Corn_Bucket_Corn.png"},
                          .touch = [this] { tryPickFirst(Cob); },
                          .drag = &CornMaking_View::Buket_Action});
        setStep(Finale, {.enter = [this] { finale([this] { present(Bucket, Item_Scale + 0.2); }); }});
    }

private:
    // A spot added to the field does not build until it has a row here and places for its two cobs in the
    // bucket.
    static_assert(std::size(cornSpots) == std::size(sixSpots) &&
                  std::size(bucketPlaces) == 2 * std::size(sixSpots));

    void layOut() {
        Leaf_Particle = add<ParticleSystem>({.at = {1400, 800}}, "leaf_particls.plist");
        Leaf_Particle->restart();
        // One pass adds everything a spot has, so one index fits all the lists. The two cobs go in
        // one after the other, spot 3 owning Cob[6] and Cob[7], and Water_Action counts on that.
        for (int spot = 0; spot < spotCount(); ++spot) {
            addHole();
            addPile();
            Seed_Place.push_back(addSprite("CMV_Corn_Seeds.png",
                                           {.at = cornSpots[spot].seed, .scale = Item_Scale, .opacity = 0}));
            addMarker();
            // Anchored at the middle of its foot, so a taller picture grows up from the ground and
            // not down into it.
            Sprite* plant = Plant.emplace_back(
                addSprite("", {.at = cornSpots[spot].plant, .scale = Item_Scale, .anchor = {0.5, 0}}));
            // A child of its plant, so it moves along when the plant sways. At scale 0 it stays
            // unseen until watering makes it grow.
            Cob.push_back(
                plant->addSprite("CMV_Corn.png", {.at = {115, 166.67}, .scale = 0, .anchor = {0.1, 0}}));
            Cob.push_back(plant->addSprite(
                "CMV_Corn.png", {.at = {93.33, 198.34}, .scale = 0, .anchor = {0.9, 0}, .mirrored = true}));
        }
        addSpade();
        Bowl = addItem("CMV_Corn_Bowl.png", {-879, 204});
        Can = addItem("CMV_Water_Can_Thumb.png", {-861, 257});
        Scare_Thumb = addItem("CMV_Scare_Thumb.png", {-845, 39});
        Crow = addItem("CMV_Crow_Frame_1.png", crowAway);
        // The wings beat without end; landing() stops them once the crow is on its perch.
        Frame_Animation_WO_SOUND(Crow, 0, 1, 5, "CMV_Crow_Frame_", forEver, 0.2);

        Bucket = addItem("CMV_Corn_Bucket_Back.png", {-868, 208});
        for (const Vec2 place : bucketPlaces) {
            Bucket_Cob.push_back(
                Bucket->addSprite("CMV_Corn_Bucket_Corn.png", {.at = place, .visible = false}));
        }
        // Put on after the cobs, so that they lie between the bucket's back and its front.
        addBasketFront(*Bucket, "CMV_Corn_Bucket_Up.png");

        bar.addTop();
        can.hang({});
        Seed_Particle = add<ParticleSystem>({.z = 2}, "CMV_Seed_Particle.plist", ParticleSystem::Grouped);
        Seed_Particle->setLife(0.65);
        addDoneButton({.at = {63, 373}, .scale = Item_Scale, .z = 3, .opacity = 0});
        guard({Bowl});
    }

    void Enter_Effect() override {
        for (Sprite* plant : Plant) sway(plant, 5, 0.5, 1.5);
        for (Sprite* cob : Cob) sway(cob, 5, 0.5, 1.5, 2.5);
        sky.start();
    }

    // A burst for everything done, but praise only for every third.
    void cheer(int count, Vec2 at, int z) {
        if (praised(count)) Appriciation();
        Particle(this, at, 0, false, z);
    }
    // Spots count from 0, so spot 2 is the third hole: cheer gets 3, and praise is heard.
    void holeOpened(int spot) override { cheer(spot + 1, Hole[spot]->position(), 2); }
    void pileGrown(int spot) override { cheer(spot + 1, Soil_Pile[spot]->position(), 3); }

    void Corn_Seed_Action() {
        // The Untouched filter passes over places already sown, so none is sown twice.
        Sprite* place = firstHit(Seed_Place, {dragBox().origin(), {100, 70}}, Untouched);
        if (place)
            tipSower(
                place, {60, 150}, [=, this] { pourSeeds(place); }, Seed_Particle, bowlHome);
    }

    void pourSeeds(Sprite* place) {
        toolSounds.play("Packet_drop.mp3");
        // The number is the place's index plus one, so the places at indexes 2 and 5 bring praise.
        place->run(fadeIn(1), [=, this] { cheer(indexOf(Seed_Place, place) + 1, place->position(), 3); });
        Seed_Particle->setZ(2);  // in front of the bowl
        Seed_Particle->setPosition(place->position() + Vec2{25, 80});
        Seed_Particle->restart();
    }

    void Water_Action() {
        waterSeeds(Waving::Harmless, [this](int spot) {
            // Five pictures at 0.5 seconds each take 2.5 seconds, which is the cobs' delay: they
            // swell only on a grown plant. If one time changes, the other must follow.
            Frame_Animation_WO_SOUND(Plant[spot], 0, 1, 5, "CMV_Corn_Plant_", 1, 0.5);
            for (Sprite* cob : {Cob[2 * spot], Cob[2 * spot + 1]}) cob->run(delay(2.5), scaleTo(2, 1));
        });
    }

    // The perch is looked up when the action is built, not when it runs, so Scare_Count must be
    // right beforehand and below crowScares.
    Action landing() {
        return sequence(moveTo(crowPerches[Scare_Count], 2), [this] {
            // Ends the endless wing beat, which would otherwise go on replacing the still picture
            // set next.
            Crow->stopActions();
            Crow->setPicture("CMV_Crow_Frame_1.png");
        });
    }

    void Crow_Action() {
        // Three seconds to fly off and two to come down on the next perch.
        constexpr double pause = 5;  // until the crow has landed again
        if (!dragBox().intersects(Crow->box())) return;
        Tool_End();
        toolSounds.play("CrowSound.mp3");
        // Raised before landing() reads it: 1 and 2 lead to the next perch, 3 ends the step.
        const bool forGood = ++Scare_Count == corn::crowScares;

        Crow->stopActions();
        Frame_Animation_WO_SOUND(Crow, 0, 1, 5, "CMV_Scare_Crow_Frame_", forEver, 0.2);
        // The crow flies off from wherever it was, so placeAt brings it to one fixed spot before
        // the next approach. On the last scare landing() is not called at all, as its index 3
        // would lie past the last perch.
        Crow->run(moveBy({-500, 500}, 3), placeAt(crowAway), forGood ? Action() : landing());
        // A bare wait that keeps an action running on Drag_Sprite until the crow is back.
        Drag_Sprite->run(delay(pause));
        if (forGood) {
            finishStep();
        } else {
            hintAfter(pause);
        }
    }

    void Buket_Action() { gathering.dropIfReached(); }

    RubBar bar{*this};
    Gathering gathering{*this};
    // Members are initialised in the order they are declared, so the sky is added between the two
    // backdrops, and all three before layOut adds anything.
    Sprite* Background = addBackdrop("CMV_BG1.png");
    Sky sky{*this, {}};
    Sprite* Foreground = addBackdrop("CMV_BG2.png");
    ParticleSystem* Leaf_Particle = nullptr;
    std::vector<Sprite*> Plant;
    std::vector<Sprite*> Cob;
    std::vector<Sprite*> Bucket_Cob;
    Sprite* Bowl = nullptr;
    Sprite* Can = nullptr;
    Sprite* Scare_Thumb = nullptr;
    Sprite* Crow = nullptr;
    Sprite* Bucket = nullptr;
    ParticleSystem* Seed_Particle = nullptr;
    int Scare_Count = 0;
    int Cob_Count = 0;
};

}  // namespace

const SceneMaker corn::field = CornMaking_View::createScene;

}  // namespace game
