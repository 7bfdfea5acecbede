// The field is cleared of leaves; then cane is sown in three holes, watered and cut.

#include "levels/common/field_scene.h"
#include "levels/common/reaping.h"
#include "levels/common/sway.h"
#include "levels/sugar/sugar.h"
#include "shell/sky.h"

namespace game {
namespace {

Setting_Panel* SMV_STN = nullptr;
Hand_Indication* SMV_Hand = nullptr;

using enum sugar::FieldStep::Name;
enum LeafTag { Raked = 1, Scooped };
enum TrashTag { Filled = 1 };

struct Plot {
    Vec2 seed, stream, cane, cutMarker;
    double fall;  // the degrees by which the cut cane topples
    Vec2 shownAt;
};
constexpr Plot plots[]{{{350, 174}, {354, 178}, {333, 90}, {387, 89}, 90, {568, 320}},
                       {{600, 242}, {602, 249}, {583, 157}, {627, 157}, -90, {618, 320}},
                       {{883, 178}, {890, 178}, {868, 92}, {912, 97}, -90, {618, 320}}};

struct LeafPlaces {
    Vec2 fallen, heaped;
};
constexpr LeafPlaces leafPlaces[]{
    {{266, 192}, {444, 205}}, {{919, 223}, {427, 200}}, {{821, 299}, {463, 212}}, {{660, 297}, {454, 187}},
    {{740, 255}, {481, 197}}, {{534, 274}, {432, 180}}, {{584, 329}, {420, 225}}, {{418, 318}, {469, 225}},
    {{774, 107}, {402, 194}}, {{604, 105}, {392, 214}}, {{467, 140}, {404, 176}}, {{486, 72}, {492, 211}}};

constexpr Vec2 trashArrow{140, 260};  // fixed, as the pan can be picked while the can is still sliding in
constexpr Rect trashMouth{87, 140, 122, 50};
constexpr Vec2 packetHome{108, 119};
constexpr Vec2 panHandle{0.88, 0.8};
constexpr Vec2 arrow{0, 80};
constexpr Vec2 tallToolArrow{0, 125};
constexpr ArrowLook lateArrow{.wait = arrowLate, .scale = 0.5};
/// Each tool comes a moment after the one before has begun to go.

class SugarMaking_View : public FieldScene {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::of<SugarMaking_View>("SugarMaking_View"); }

    SugarMaking_View()
        : FieldScene({.panel = SMV_STN,
                      .hand = SMV_Hand,
                      .screenName = "SugarMaking_View",
                      .arrowOffset = arrow,
                      .arrowLook = {.scale = 0.5},
                      .next = sugar::press},
                     {.spots = caneSpots,
                      .coverSound = "Sand_Collect_Sfx.mp3",
                      .spadeArrow = arrow,
                      .parkedArrow = {0, 60},
                      .digArrow = arrow,
                      .coverArrow = arrow}) {
        layOut();
        setClearingSteps();
        setGrowingSteps();
    }

private:
    // clang-format off
    /// The packet is tipped from the same point as the covering spade.
    static constexpr SpotPlaces caneSpots[]{
        {{351, 109}, {437, 171}, {416, 194}, {486, 244},  {495, 255},  {425, 229}, {416, 144}},
        {{599, 175}, {741, 214}, {660, 261}, {792, 289},  {797, 300},  {675, 292}, {660, 211}},
        {{884, 110}, {974, 175}, {943, 194}, {1026, 250}, {1031, 258}, {960, 231}, {943, 144}}};
    // clang-format on

    void layOut() {
        for (const Plot& plot : plots) {
            addHole();
            Seed_Place.push_back(addSprite("SMV_Sugarcan_Seeds.png",
                                           {.at = plot.seed, .scale = Item_Scale, .visible = false}));
            addPile();
            addMarker();
            reaping.addMarker(plot.cutMarker);
            Cane.push_back(addSprite("", {.at = plot.cane, .scale = Item_Scale, .anchor = {0.5, 0}}));
        }
        for (const LeafPlaces& places : leafPlaces)
            Leaf.push_back(addItem(numbered("HM_Leaf_", Leaf.size() + 1), places.fallen));
        addSpade();
        Packet = addItem("SMV_Seed_Thumb.png", packetHome - Vec2{toolSlide, 0});
        Can = addItem("CMV_Water_Can_Thumb.png", {-854, 200});
        Cutter = addSprite("SMV_CutTool_Thumb.png", {.at = {-854, 250}, .scale = Item_Scale - 0.2});
        Trash_Can = addSprite("HM_TrashBack.png", {.at = {-860, 100}, .scale = Item_Scale, .visible = false});
        Trash_Can->addSprite("HM_TrashFront.png", {.at = Trash_Can->size().centre()});
        Leaf_Rake =
            addSprite("HM_LeafTool.png", {.at = {2068, 186}, .scale = Item_Scale, .z = 2, .visible = false});
        Pan = addSprite(
            "HM_LeafPan.png",
            {.at = {2101, 107}, .scale = Item_Scale, .anchor = panHandle, .z = 2, .visible = false});
        // The leaves' tools wait on the right; the others on the left.
        toolWaitsAt(Leaf_Rake, Right);
        toolWaitsAt(Pan, Right);
        Seed_Particle =
            add<ParticleSystem>({.at = farAway, .z = 2}, "SMV_Seed_Particle.plist", ParticleSystem::Grouped);
        can.hang({.stream = [](Rect can) { return Rect{can.at({0, 0.5}) - Vec2{70, 40}, {100, 100}}; }});
    }

    void setClearingSteps() {
        setStep(Rake,
                {.tools = {Leaf_Rake},
                 .tool = Leaf_Rake,
                 .grip = {.anchor = {0.7, 0.7}},
                 .picked = [this] { Drag_Sprite->run(repeat(forEver, rotateTo(-5, 0.2), rotateTo(5, 0.2))); },
                 .aim = [this] { pointAt(firstTagged(Leaf, Untouched), Vec2(0, 70), lateArrow); },
                 .drag = &SugarMaking_View::LeafTool_Action});
        setStep(Scoop, {.tools = {Pan},
                        .change = swappingLate.hintingAt(afterSlowSwap),
                        .tool = Pan,
                        .grip = {.anchor = panHandle},
                        .aim = [this] { pointAt(Leaf.front(), Vec2(10, 100), lateArrow); },
                        .drag = &SugarMaking_View::Leaf_Put});
        setStep(EmptyPan, {.tools = {Pan, Trash_Can},
                           .change = {.hintAfter = afterLateArrival},
                           .tool = Pan,
                           .grip = {.anchor = panHandle},
                           .aim = [this] { showArrow(trashArrow, lateArrow); },
                           .drag = &SugarMaking_View::Leaf_Put_Dustbin});
    }

    void setGrowingSteps() {
        setStep(Dig, withTools(digStep({}), {Dig_Thumb}, swappingLate));
        setStep(Sow, {.tools = {Packet},
                      .change = swappingLate,
                      .tool = Packet,
                      .grip = {.anchor = {0.5, 0.5}},
                      .toolArrow = tallToolArrow,
                      .targets = targetsIn(Seed_Place),
                      .drag = &SugarMaking_View::Seed_Action});
        setStep(Cover, withTools(coverStep({}), {Dig_Thumb}, swapping));
        setStep(Water,
                {.tools = {Can},
                 .change = swapping,
                 .tool = Can,
                 .grip = canGrip,
                 // Once the three are watered the can cannot be taken up again: no arrow shows it.
                 .hint = [this] { pointAt(Watered_Count < spotCount() ? Can : nullptr, tallToolArrow); },
                 .picked = can.picking(),
                 .aim = [this] { can.aim(firstTagged(Seed_Place, Sown)); },
                 .drag = &SugarMaking_View::Water_Action});
        setStep(Cut, withTools(reaping.step({}, Cutter, &SugarMaking_View::SugerCan_Cut_Action), {Cutter},
                               swapping));
        setStep(Finale,
                {.tools = Tools::none(), .change = clearing, .enter = &SugarMaking_View::presentCanes});
    }

    void Enter_Effect() override {
        for (Sprite* cane : Cane) sway(cane, 4, 2, 5);
        sky.start();
    }

    void soilLifted(bool covering) override { covering ? Tool_Indication() : Tap_Indication(); }

    /// The rake's tines, or the pan's lip.
    Rect workingEnd() const { return {dragBox().origin(), {50, 100}}; }

    void LeafTool_Action() {
        Sprite* leaf = firstHit(Leaf, workingEnd(), Untouched);
        if (!leaf) return;
        leaf->setTag(Raked);
        Tap_Indication();
        leaf->run(together(rotateBy(360, 0.5), moveTo(leafPlaces[indexOf(Leaf, leaf)].heaped, 0.5)));
        toolSounds.rub("Mask.mp3", 0.25);
        if (++Leaf_Count < std::ssize(Leaf)) return;
        Tool_End();
        finishStep();
    }

    // The first leaf stands for the heap.
    void Leaf_Put() {
        if (!workingEnd().intersects(Leaf.front()->box())) return;
        Leaf.front()->setTag(Scooped);
        for (Sprite* leaf : Leaf) leaf->setVisible(false);
        Pan->setPicture("HM_LeafPan2.png");
        Pan->setPosition({592, 248});
        Tool_End();
        finishStep(0.25);
    }

    void Leaf_Put_Dustbin() {
        if (!dragBox().intersects(trashMouth)) return;
        Trash_Can->setTag(Filled);
        Reset_Began();
        Drag_Sprite->setPosition({292, 220});
        Drag_Sprite->run(
            rotateTo(-20, 0.2), sound("Tool_Exit.mp3"), [this] { Drag_Sprite->setPicture("HM_LeafPan.png"); },
            rotateTo(0, 0.2), [this] { Tool_Done_Particle(Vec2(133, 151)); }, backIn(moveBy({-1200, 0}, 1)));
        finishStep(1.5);
    }

    // The packet tips by itself, so the drag ends as soon as it meets an empty hole.
    void Seed_Action() {
        Sprite* seed = firstHit(Seed_Place, dragBox(), Untouched);
        if (!seed) return;
        const int spot = indexOf(Seed_Place, seed);
        Reset_Began();
        seed->setTag(Sown);
        Drag_Sprite->setPosition(caneSpots[spot].Cover_Snap_Point);
        Seed_Particle->setPosition(plots[spot].stream);
        Seed_Particle->setZ(2);  // in front of the packet
        pourPacket(seed, Seed_Particle, [this] { putSowerDown(++Sown_Count == spotCount(), packetHome); });
    }

    void Water_Action() {
        waterSeeds(Waving::PostponesTheEnd, [this](int spot) {
            Frame_Animation_WO_SOUND(Cane[spot], 0, 1, 5, "SMV_Plants_", 1, 0.5);
        });
    }

    void SugerCan_Cut_Action() {
        reaping.cut([this](int spot) {
            Cane[spot]->stopActions();
            Cane[spot]->run(rotateBy(plots[spot].fall, 0.5));
        });
    }

    void presentCanes() {
        for (int spot = 0; spot < spotCount(); ++spot) {
            Sprite* cane = Cane[spot];
            cane->run(
                delay(1), [=] { cane->setZ(3); }, delay(0.52),
                [=, this] { present(cane, Item_Scale, plots[spot].shownAt); }, delay(0.5), fadeOut(0.2));
        }
        // Where they meet, they are tied into the bundle that the press will get.
        Sprite* bundle = addSprite("SMV_Cane_Bundle.png", {.at = stageCentre, .scale = 0, .z = 4});
        bundle->run(delay(1 + 0.52 + 0.45), backOut(scaleTo(1.1, 0.3)));
        schedule(&SugarMaking_View::View_Done, 1 + 1.1);
    }

    Reaping reaping{*this};
    Sprite* Background = addBackdrop("SMV_BG2.png");
    Sky sky{*this, {}};
    Sprite* Foreground = addBackdrop("SMV_BG1.png");
    std::vector<Sprite*> Cane;
    std::vector<Sprite*> Leaf;
    Sprite* Packet = nullptr;
    Sprite* Can = nullptr;
    Sprite* Cutter = nullptr;
    Sprite* Trash_Can = nullptr;
    Sprite* Leaf_Rake = nullptr;
    Sprite* Pan = nullptr;
    ParticleSystem* Seed_Particle = nullptr;
    int Leaf_Count = 0;
};

}  // namespace

const SceneMaker sugar::field = SugarMaking_View::createScene;

}  // namespace game
