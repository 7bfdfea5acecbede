/*
 * Runs the spade work, the sowing and the watering of a bed, where a spot's number is its index in
 * the lists of holes, markers, piles and seeds alike. A drag calls Dig_Action or Sand_Action,
 * which begins a first stroke if no soil is held, and otherwise a second one at Current_Spot. Tags
 * change as a stroke begins, but the soil flags change later in its animation, so hints look at
 * both. tipSoil counts the spots and ends the job at the last. tipSower tags a seed Sown, and
 * waterSeeds looks for that tag.
 */
#include "levels/common/field_scene.h"

#include "levels/common/shadow.h"
#include "shell/bridge_class.h"

namespace game {
namespace {

constexpr double spadeScale = Item_Scale + 0.2;
constexpr Vec2 spadeHandle{0.8, 0.8};
constexpr double swingTime = 0.2;

/// Swings the spade one way and back, with something happening at the turn.
Action swing(double degrees, Action atTheTurn) {
    // rotateBy is relative, so the two turns cancel out and the spade ends at the angle it had,
    // 0.4 s later.
    return sequence(rotateBy(degrees, swingTime), std::move(atTheTurn), rotateBy(-degrees, swingTime));
}

}  // namespace

FieldScene::FieldScene(Setup setup, FieldStyle style)
    : ActivityScene(std::move(setup)), style_(std::move(style)) {}

void FieldScene::addHole() {
    // The list's size before the push is the new hole's index, so the third call takes spot 2. The
    // hole is there from the start at scale 0, until openHole gives it its size.
    Hole.push_back(addSprite("CMV_Hole.png", {.at = spot(Hole.size()).hole, .scale = 0}));
}

void FieldScene::addMarker() {
    Dig_Marker.push_back(addSprite("CMV_Dig.png", {.at = spot(Dig_Marker.size()).hole, .scale = Item_Scale}));
}

void FieldScene::addPile() {
    Soil_Pile.push_back(addSprite("CMV_Sand.png", {.at = spot(Soil_Pile.size()).pile, .scale = 0}));
}

void FieldScene::onEnter() {
    ActivityScene::onEnter();
    for (const auto& [things, name] : {std::pair{&Hole, "holes"},
                                       {&Dig_Marker, "markers"},
                                       {&Soil_Pile, "piles"},
                                       {&Seed_Place, "seeds"}}) {
        // The strokes use one index for all these lists, so a bed of three spots with only two
        // seeds has to be reported here.
        if (std::ssize(*things) != spotCount()) {
            tablesDisagree("the field has " + std::to_string(spotCount()) + " spots, and " +
                           std::to_string(things->size()) + " " + name);
        }
    }
}

Sprite* FieldScene::addSpade(Vec2 home, int z) {
    Home_Point = home;
    Dig_Thumb =
        addSprite("CMV_Dig_Thumb.png",
                  {.at = home - Vec2{toolSlide, 0}, .scale = spadeScale, .anchor = spadeHandle, .z = z});
    // Under the tip of its blade; it goes with the spade, and not into the hand.
    addShadow(*Dig_Thumb, "CMV_Dig_Shadow.png", {.at = {40, 4}, .z = -1});
    // A child of the Drag_Sprite, so it moves and turns with the spade in the hand; the strokes
    // just switch its visibility.
    Spade_Soil = Drag_Sprite->addSprite("CMV_Dig_Sand.png", {.at = {44.2, 29.67}, .visible = false});
    Dust_Particle = add<ParticleSystem>({.at = farAway, .scale = Item_Scale, .z = 1},
                                        "DIG_DUST_Particle.plist", ParticleSystem::Grouped);
    guard({Dig_Thumb});
    return Dig_Thumb;
}

// The spade.

Step FieldScene::spadeStep(Reaction enter, Vec2 SpotPlaces::*restPoint, const int& spotsDone) {
    const auto hint = [this] {
        if (!midJob()) return pointAt(Dig_Thumb, style_.spadeArrow);
        // Asks again on each frame until the spade has reached its resting place, so that the
        // arrow points at where it stays.
        if (Drag_Sprite->busy() && !Tool_In_Hand) return hintAfter(nextFrame);  // it is not parked yet
        pointAt(Drag_Sprite, style_.parkedArrow);
    };
    const auto touch = [this] {
        if (!midJob()) {
            tryPick(Dig_Thumb);
        } else if (Drag_Sprite->visible() && touched(Drag_Sprite)) {
            resumeDrag();
        }
    };
    // `spotsDone` is captured by reference because it is one of the scene's counters: a copy would
    // keep the value it had when the step was built.
    const auto release = [=, this, &spotsDone] {
        // midJob() stays true from the first stroke until the last spot is done, also between two
        // spots, so the spade then parks beside Current_Spot. flyBack() is left for a spade that
        // has not yet made a stroke in this job.
        if (midJob()) {
            Drag_Sprite->run(moveTo(spot(Current_Spot).*restPoint, 0.2));
        } else if (spotsDone == spotCount()) {
            Drag_Sprite->run(moveTo({-1500, 0}, 0.2), hide());
        } else {
            flyBack();
        }
        Reset_Began();
    };
    return {.enter = std::move(enter),
            .grip = {.scale = spadeScale, .anchor = spadeHandle},
            .hint = hint,
            .touch = touch,
            .release = release};
}

Step FieldScene::digStep(Reaction enter) {
    Step step = spadeStep(std::move(enter), &SpotPlaces::Rest_Point, Dug_Count);
    step.drag = &FieldScene::Dig_Action;
    step.aim = [this] {
        Sprite* pile = Soil_Pile[Current_Spot];
        if (!Dig_Soil_In_Hand) return pointAt(firstTagged(Dig_Marker, Untouched), style_.digArrow);
        // heapSoil tags the pile as its stroke begins, while Dig_Soil_In_Hand stays true until the
        // stroke ends. The tag keeps the arrow off the pile in between.
        if (pile->tag() == Untouched) pointAt(pile, style_.digArrow);
    };
    return step;
}

Step FieldScene::coverStep(Reaction enter) {
    Step step = spadeStep(std::move(enter), &SpotPlaces::Take_Snap_Point, Covered_Count);
    step.drag = &FieldScene::Sand_Action;
    step.aim = [this] {
        Sprite* marker = Dig_Marker[Current_Spot];
        if (!Cover_Soil_In_Hand) return pointAt(firstTagged(Soil_Pile, Heaped), style_.coverArrow);
        if (marker->tag() == Emptied) pointAt(marker, style_.coverArrow);
    };
    return step;
}

void FieldScene::Dig_Action() {
    // A stroke is an action running on the Drag_Sprite, so a drag cannot begin another one before
    // it is over.
    if (Drag_Sprite->busy()) return;
    if (Dig_Soil_In_Hand) {
        if (bladeBox().intersects(Soil_Pile[Current_Spot]->box())) heapSoil();
    } else if (const Sprite* marker = firstHit(Dig_Marker, dragBox(), Untouched)) {
        openHole(indexOf(Dig_Marker, marker));
    }
}

void FieldScene::Sand_Action() {
    if (Drag_Sprite->busy()) return;
    if (Cover_Soil_In_Hand) {
        // The seed's box is the target here, not the hole's, so where the seed lies decides when
        // the soil drops.
        if (bladeBox().intersects(Seed_Place[Current_Spot]->box())) closeHole();
    } else if (const Sprite* pile = firstHit(Soil_Pile, dragBox(), Heaped)) {
        takeSoilBack(indexOf(Soil_Pile, pile));
    }
}

// Current_Spot must be set before the call, because the snap point is read from it. The name
// "NO_END" is what midJob() tests; it stays until tipSoil has finished the last spot.
void FieldScene::beginStroke(const std::string& sound, Vec2 SpotPlaces::*snapPoint, bool hideArrow) {
    if (hideArrow) Hand->HideArrow1();
    Dig_Thumb->setName("NO_END");
    if (!sound.empty()) toolSounds.play(sound);
    Drag_Sprite->setPosition(spot(Current_Spot).*snapPoint);
}

void FieldScene::openHole(int spot) {
    Current_Spot = spot;
    beginStroke(style_.digSound, &SpotPlaces::Dig_Snap_Point);
    Dig_Marker[spot]->setTag(Dug);
    if (style_.openingDust) puffDust(Hole[spot]->position() + *style_.openingDust);
    BridgeClass::Vibrate(35);
    const auto scoop = [=, this] {
        Spade_Soil->setVisible(true);
        Dig_Soil_In_Hand = true;
        style_.markerFades ? Dig_Marker[spot]->setOpacity(0) : Dig_Marker[spot]->setScale(0);
        Hole[spot]->setScale(Item_Scale);
        holeOpened(spot);
        liftedSoil(false);
    };
    // After the 0.4 s swing the spade shifts aside in another 0.2 s: at the first of the six spots
    // from (444, 302) to (464, 277).
    Drag_Sprite->run(swing(20, scoop), moveBy({20, -25}, 0.2));
}

void FieldScene::heapSoil() {
    // A local copy, so that pileGrown gets this spot 0.2 s later, whatever Current_Spot is by
    // then.
    const int spot = Current_Spot;
    beginStroke(style_.digSound, &SpotPlaces::Pile_Snap_Point);
    Dig_Marker[spot]->setTag(Emptied);
    Soil_Pile[spot]->setTag(Heaped);
    puffDust(Soil_Pile[spot]->position() + Vec2{0, 10});
    soilDropped(spot);
    Soil_Pile[spot]->run(scaleTo(Item_Scale, 0.2), [=, this] { pileGrown(spot); });
    tipSoil(Dug_Count, Dig_Soil_In_Hand);
}

void FieldScene::takeSoilBack(int spot) {
    Current_Spot = spot;
    beginStroke(style_.coverSound, &SpotPlaces::Take_Snap_Point);
    Soil_Pile[spot]->setTag(TakenBack);
    Soil_Pile[spot]->run(scaleTo(0, 0.2));
    // The clod shows at the turn, after 0.2 s, but the soil counts as held only when the swing is
    // over, after 0.4 s.
    Drag_Sprite->run(swing(20, [this] { Spade_Soil->setVisible(true); }), [this] {
        Cover_Soil_In_Hand = true;
        liftedSoil(true);
    });
}

void FieldScene::closeHole() {
    const int spot = Current_Spot;
    beginStroke(style_.coverSound, &SpotPlaces::Cover_Snap_Point, !style_.arrowStaysWhileCovering);
    Dig_Marker[spot]->setTag(Covered);
    Soil_Pile[spot]->setTag(PutBack);
    puffDust(Hole[spot]->position() + style_.closingDust);
    // Serves both looks of an open spot's marker: one shrunk to 0 grows back, while a faded one is
    // already at full size and reappears when its opacity is restored at the end.
    Dig_Marker[spot]->run(scaleTo(Item_Scale, 0.2), [=, this] {
        Hole[spot]->setScale(0);
        Dig_Marker[spot]->setOpacity(255);
    });
    tipSoil(Covered_Count, Cover_Soil_In_Hand);
}

// If the finger was lifted during the stroke, the hint that its release asked for is still to come.
void FieldScene::liftedSoil(bool covering) {
    if (Tool_In_Hand) soilLifted(covering);
}

// The second stroke of either job. The last one ends the drag at once, which cuts its own sound off.
void FieldScene::tipSoil(int& spotsDone, bool& soilInHand) {
    // Counted as the stroke begins, and `last` is copied into the callback that ends it 0.4 s
    // later. With three spots, the third call makes 3 == 3.
    const bool last = ++spotsDone == spotCount();
    if (last) Reset_Began();
    // `soilInHand` refers to a member of the scene, so it can still be cleared after this call has
    // returned.
    Drag_Sprite->run(swing(-20, [this] { Spade_Soil->setVisible(false); }), [=, this, &soilInHand] {
        soilInHand = false;
        if (last) {
            Dig_Thumb->setName("END");
            // Tells the two jobs apart: digging ends with Covered_Count still 0, while covering
            // has raised it to the number of spots by now.
            Dig_Thumb->setTag(Covered_Count == 0 ? 1 : 2);
            Dig_Thumb->setPosition(Home_Point);
            Tool_End();
            finishStep(style_.nextStepAfter);
            if (Covered_Count > 0) lastHoleCovered();
        } else if (Tool_In_Hand) {
            Tap_Indication();
        }
    });
}

void FieldScene::puffDust(Vec2 at) {
    Dust_Particle->setPosition(at);
    Dust_Particle->restart();
}

// Sowing and watering.

void FieldScene::pourPacket(Sprite* seed, ParticleSystem* stream, std::function<void()> then) {
    // Starts together with the packet's sequence: the seed shows at 0.7 s and comes to rest at 1.2
    // s, as the stream stops; `then` follows at 1.4 s. The seed sinks by 60, so it has to be
    // placed that far above where it is to lie.
    seed->run(delay(0.7), show(), moveBy({0, -60}, 0.5), [=, this] { Tool_Done_Particle(seed->position()); });
    Drag_Sprite->run(
        rotateTo(-90, 0.2), sound("Packet_drop.mp3"), [=] { stream->restart(); }, delay(1),
        [=] { stream->stop(); }, rotateTo(0, 0.2), std::move(then));
}

void FieldScene::tipSower(Sprite* seed, Vec2 offset, Action pour, ParticleSystem* stream, Vec2 home) {
    Reset_Began();
    seed->setTag(Sown);
    // Sown_Count rises only when the tool is upright again, so it lags behind the seed's tag.
    Drag_Sprite->run(
        moveTo(seed->position() + offset, 0.2), rotateBy(-80, 0.2), std::move(pour), delay(1),
        [=] { stream->stop(); }, rotateTo(0, 0.2),
        [=, this] { putSowerDown(++Sown_Count == spotCount(), home); });
}

// The hand may hold the tool by another point than the one it stands on, so the tool is put down where it is
// seen, and goes home held by its own point.
void FieldScene::putSowerDown(bool last, Vec2 home) {
    // Taken before the anchor changes, because a new anchor at the old position would make the
    // picture jump.
    const Vec2 standing = dragBox().at(Tool_Thumb->anchor());
    Drag_Sprite->setAnchor(Tool_Thumb->anchor());
    Drag_Sprite->setPosition(standing);
    Tool_Thumb->setPosition(last ? home : standing);
    Tool_End();
    moveOn(last);
}

void FieldScene::waterSeeds(Waving waving, const std::function<void(int)>& grow) {
    // Waters at most one seed a call; a stream that meets two gets to the second on a later call.
    if (Sprite* seed = firstHit(Seed_Place, can.stream(), Sown)) {
        seed->setTag(Watered);
        ++Watered_Count;
        Tap_Indication();
        grow(indexOf(Seed_Place, seed));
    }
    // Once the step is finished, a further call stops here if waving is Harmless; with
    // PostponesTheEnd it runs the two lines below again.
    if (Watered_Count < spotCount() || (stepFinished() && waving == Waving::Harmless)) return;
    schedule(&FieldScene::Tool_End, canPoursOn);
    finishStep(wateringEnds);
}

Sprite* FieldScene::markerOfFirstSeed(int tag) const {
    const Sprite* seed = firstTagged(Seed_Place, tag);
    // Seed and marker share an index, which holds only if the scene adds its seeds in the order of
    // the spots.
    return seed ? Dig_Marker[indexOf(Seed_Place, seed)] : nullptr;
}

}  // namespace game
