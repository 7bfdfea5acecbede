// Ten bees are carried to the comb, and each empties its bucket into a cell.

#include "levels/common/activity_scene.h"
#include "levels/honey/bee.h"
#include "levels/honey/honey.h"

namespace game::honey {
namespace {

Setting_Panel* HGV_STN = nullptr;
Hand_Indication* HGV_Hand = nullptr;

using enum CombStep;
// Both may be 1 because cells and bees are searched in separate lists.
enum { Filled = 1, Emptied = 1 };  // tags of a cell and of a bee

// Each bee fills one cell and the scene ends when no cell is untouched, so there must not be more
// cells than hover points: ten of each.
constexpr Vec2 cellPlaces[]{{341, 404}, {463, 268}, {588, 470}, {713, 402}, {899, 437},
                            {651, 234}, {775, 234}, {463, 471}, {588, 132}, {277, 301}};
// Left and right alternate to match `crossings`: bees with an even index hover on the left, the
// odd ones on the right.
constexpr Vec2 Hover_Point[]{{63, 365},   {1062, 392}, {59, 228}, {982, 241}, {165, 235},
                             {1093, 251}, {73, 86},    {916, 77}, {222, 78},  {1057, 79}};
constexpr int beeCount = std::size(Hover_Point);
constexpr Vec2 overBee{30, 60};
// A hovering bee is held a little below its middle, so that the tip of the bobbing arrow over it lies on it.
constexpr Vec2 hoverAnchor{0.5, 0.35};
constexpr Vec2 overCell{0, 95};
/// A bee has poured its honey into a cell; the hint points at the next bee half a second later.
constexpr double cellFilled = 0.5;

/// The bees cross the stage, from either side in turn.
struct Crossing {
    bool rightwards;
    Vec2 start;  ///< From the hover point.
    Vec2 perch;  ///< From the cell, as is `spout`.
    Vec2 spout;
    double exitX;
};
// Bee 0 hovers at x = 63, so it starts at -637 and flies right; bee 1 hovers at 1062, starts at
// 1762 and flies left.
constexpr Crossing crossings[]{{true, {-700, 0}, {-50, 50}, {-30, 40}, 1500},
                               {false, {700, 0}, {40, 50}, {20, 40}, -300}};
constexpr const Crossing& crossingOf(int bee) { return crossings[bee % 2]; }

class Honey_Grid_View : public ActivityScene {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::of<Honey_Grid_View>("Honey_Grid_View"); }

    Honey_Grid_View()
        : ActivityScene({.panel = HGV_STN,
                         .hand = HGV_Hand,
                         .screenName = "Honey_Grid_View",
                         .arrowLook = {.wait = arrowAtOnce, .scale = 0.5},
                         .starZ = 1,
                         .next = extractor,
                         .transition = {Transition::FadeUp, 1},
                         .ending = {.shine = false, .handOverAfter = 2.5}}) {
        layOut();
        unschedule(&Honey_Grid_View::Tool_Entry_Exit);  // the bees must arrive first
        // The single step has no moveOn: Grid_Fill_Action schedules View_Done itself once the comb
        // is full.
        setStep(FillCells, {.enter = [this] { hintAfter(afterArrival); },
                            .grip = {.picture = beePicture, .anchor = {0.5, 0.5}},
                            .hint = [this] { pointAt(firstTagged(Bee, Untouched), overBee); },
                            .touch = &Honey_Grid_View::tryPickBee,
                            .picked = &Honey_Grid_View::takeBee,
                            .targets = targetsIn(Cell),
                            .targetArrow = overCell,
                            .drag = &Honey_Grid_View::Grid_Fill_Action});
    }

private:
    void layOut() {
        for (const Vec2 place : cellPlaces) Cell.push_back(addItem("HGV_Grid.png", place));
        for (int bee = 0; bee < beeCount; ++bee) {
            const Crossing& crossing = crossingOf(bee);
            Bee.push_back(addSprite(beePicture, {.at = Hover_Point[bee] + crossing.start,
                                                 .scale = facing(crossing.rightwards, Item_Scale - 0.1),
                                                 .anchor = hoverAnchor,
                                                 .z = 1}));
            // Same index as in Bee, for the pouring animation runs on the bucket of the bee that
            // was carried.
            Bucket.push_back(hangBucket(Bee.back(), fullBucket));
        }
        Drag_Bucket->setVisible(false);
    }

    void Enter_Effect() override {
        for (int bee = 0; bee < beeCount; ++bee) {
            // Bee 0 starts after 0.1 s, bee 9 after 1 s. A wing beat is two pictures of 0.1 s, so
            // neighbours are half a beat apart.
            flap(Bee[bee], 0.1 * (bee + 1), 0.1);
            Bee[bee]->run(moveTo(Hover_Point[bee], dice().uniform(2, 4)));
        }
        // No flight takes longer than 4 s, so the bees are in place when this call, taken off the
        // schedule in the constructor, is finally made.
        schedule(&Honey_Grid_View::Tool_Entry_Exit, 4);
    }

    void tryPickBee() {
        for (Sprite* bee : Bee) {
            // An emptied bee is still on the stage while it flies off; its tag keeps it from being
            // picked again.
            if (bee->tag() == Untouched && tryPick(bee)) return;
        }
    }

    void takeBee() {
        Bee_Index = indexOf(Bee, Tool_Thumb);
        // The carried bee must face the way its own bee does, and is drawn 0.1 larger than the
        // hovering ones.
        Drag_Sprite->setScale(facing(crossingOf(Bee_Index).rightwards, Item_Scale));
        Drag_Bucket->setVisible(true);
        flap(Drag_Sprite, 0, 0.1);
    }

    void Grid_Fill_Action() {
        // Any unfilled cell will do, whichever bee is carried. Over none the drag goes on.
        Sprite* cell = firstHit(Cell, dragBox(), Untouched);
        if (!cell) return;
        Reset_Began();
        cell->setTag(Filled);
        // The dark cover is gone after 0.3 + 0.6 = 0.9 s, and the sparkle follows.
        cell->run(delay(0.3), fadeOut(0.6), [=, this] { Tool_Done_Particle(cell->position()); });
        Drag_Sprite->setVisible(false);
        // Ends the endless flapping, which takeBee() starts afresh for the next bee. The sprite is
        // hidden but not moved, because emptyBucketAt() still reads its position.
        Drag_Sprite->stopActions();
        emptyBucketAt(Bee_Index, cell->position());
        hintAfter(cellFilled);
        if (!firstTagged(Cell, Untouched)) schedule(&Honey_Grid_View::View_Done, 2.5);
    }

    void emptyBucketAt(int bee, Vec2 cell) {
        const Crossing crossing = crossingOf(bee);
        // Runs after this function has returned, so it holds copies of the cell's place, the
        // crossing and the bee's number.
        const auto pour = [=, this] {
            Honey_Particle->setScale(facing(crossing.rightwards, Item_Scale));
            Honey_Particle->setPosition(cell + crossing.spout);
            Honey_Particle->restart();
            // Five pictures, from full down to empty, at 0.1 s each take 0.5 s, just as long as
            // the bee waits at the cell before it leaves.
            Reverse_Frame_Animation(Bucket[bee], 0, emptyBucket, fullBucket, bucketFrames, 1, 0.1);
        };
        playSound("shake_salt.mp3");
        Bee[bee]->setTag(Emptied);
        // The real bee takes over where the carried picture was let go, so it has to be moved
        // there before it is shown.
        Bee[bee]->setPosition(Drag_Sprite->position());
        Bee[bee]->setVisible(true);
        // Bee 0 at the cell (341, 404) perches at (291, 454), pours from (311, 444) and leaves to
        // the right, to x = 1500.
        Bee[bee]->run(moveTo(cell + crossing.perch, 0.1), pour, delay(0.5),
                      moveTo({crossing.exitX, dice().between(450, 600)}, 3));
    }

    Sprite* Background = addBackdrop("HGV_BG.png");
    // Stays full throughout, since the pouring is played on the bee's own bucket; the next bee
    // picked up can use it unchanged.
    Sprite* Drag_Bucket = hangBucket(Drag_Sprite, fullBucket);
    ParticleSystem* Honey_Particle =
        add<ParticleSystem>({.z = 2}, "HGV_Honey_Particle.plist", ParticleSystem::Grouped);
    std::vector<Sprite*> Cell;  // the dark covers of the empty ones
    std::vector<Sprite*> Bee;
    std::vector<Sprite*> Bucket;
    int Bee_Index = 0;
};

}  // namespace

const SceneMaker comb{Honey_Grid_View::createScene, {"honey", "honey/comb", "panel"}};

}  // namespace game::honey
