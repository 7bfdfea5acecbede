// The three flowers are planted out; their blossoms are cut off and gathered in the bucket.

#include "levels/common/activity_scene.h"
#include "levels/common/rub_bar.h"
#include "levels/common/shadow.h"
#include "levels/flower/flower.h"
#include "levels/flower/props.h"

namespace game {
namespace {

using namespace flower;

Setting_Panel* FMV1_STN = nullptr;
Hand_Indication* FMV1_Hand = nullptr;

using enum PlantingStep::Name;
// Counting starts at 1 so that a stem or blossom nobody has handled still answers to Untouched,
// which the steps search for. A blossom goes from Untouched to Fallen to Gathered: cutting looks
// for the first, the gathering hint for the second.
enum StemTag { Planted = 1 };
enum BlossomTag { Fallen = 1, Gathered };

// One row per flower, with the same index as in Flower_Stem, Blossom, Bucket_Flower and
// Bucket_Blossom. The places are on the stage, except inBucket, which counts from the bucket
// because that blossom is the bucket's child.
struct Places {
    Vec2 stem;
    Vec2 blossom;
    Vec2 scissors;  ///< While they cut.
    Vec2 inBucket;
};
constexpr Places places[flowerCount]{{{258, 258}, {251, 317}, {457, 237}, {88.17, 158.17}},
                                     {{520, 247}, {513, 309}, {722, 226}, {213.17, 158.17}},
                                     {{726, 253}, {728, 299}, {932, 225}, {159.84, 129.84}}};
// The arrow goes by this, for a blossom may be picked up before the bucket is back.
constexpr Vec2 bucketPlace{990, 127};
// Fixed in stage units, x from 908 to 1081 and y from 97 to 187, around bucketPlace. It does not
// follow that constant, so a bucket moved there needs this moved too.
constexpr Rect bucketMouth{908, 97, 173, 90};

class FlowerMaking1_View : public ActivityScene {
public:
    static std::unique_ptr<Scene> createScene() {
        return Scene::of<FlowerMaking1_View>("FlowerMaking1_View");
    }

    FlowerMaking1_View()
        : ActivityScene({.panel = FMV1_STN,
                         .hand = FMV1_Hand,
                         .screenName = "FlowerMaking1_View",
                         .toolSide = Right,
                         .next = pot}) {
        // Must precede the steps, which name the bucket and the scissors: both are null until
        // layOut() has made them.
        layOut();
        setStep(Plant, {.tools = {Flower_Bucket},
                        .tool = Flower_Bucket,
                        .touch = &FlowerMaking1_View::takeFlowerOut,
                        .drag = &FlowerMaking1_View::Flower_Put_Action,
                        .release = &FlowerMaking1_View::putFlowerBack});
        setStep(Cut, {.tools = {Scissors_Thumb},
                      .change = swapping,
                      .tool = Scissors_Thumb,
                      .grip = {.anchor = {0.9, 0.5}},
                      .targets = targetsIn(Blossom),
                      .drag = &FlowerMaking1_View::Flower_Cut_Action});
        setStep(Gather, {.tools = {Flower_Bucket},
                         .change = swapping,
                         .hint = [this] { pointAt(firstTagged(Blossom, Fallen)); },
                         .touch = [this] { tryPickFirst(Blossom); },
                         .picked = [this] { Carried_Flower = indexOf(Blossom, Tool_Thumb); },
                         .aim = [this] { showArrow(bucketPlace + Vec2(0, 100)); },
                         .drag = &FlowerMaking1_View::FlowerPutBasket_Action});
        setStep(Finale,
                {.enter = [this] { finale([this] { present(Flower_Bucket, presentedBucketScale); }); }});
    }

private:
    void layOut() {
        const auto hidden = [](Vec2 at, double scale) {
            return Placement{.at = at, .scale = scale, .visible = false};
        };
        // Flowers count from 0 and pictures from 1, so k = 2 asks for "FMV1_Flower3_". Number 1 is
        // the stem, number 2 the blossom.
        const auto part = [](int k, int number) {
            return numbered("FMV1_Flower" + std::to_string(k + 1) + "_", number);
        };
        for (int k = 0; k < flowerCount; ++k) {
            Flower_Stem.push_back(addSprite(part(k, 1), hidden(places[k].stem, Item_Scale)));
            Blossom.push_back(addSprite(part(k, 2), hidden(places[k].blossom, Item_Scale)));
            // Under it once it lies on the ground; it goes with the blossom when that is picked up.
            const Size blossom = Blossom.back()->size();
            addShadow(*Blossom.back(), "FMV1_Blossom_Shadow.png",
                      {.at = {blossom.width / 2 + 6, 8}, .z = -1, .visible = false});
        }
        // Starts toolSlide to the right of its place, the side given as toolSide, and slides in
        // from there.
        Flower_Bucket = addBucket(*this, bucketPlace + Vec2{toolSlide, 0});
        Bucket_Flower = addBucketFlowers(*Flower_Bucket, true);
        for (int k = 0; k < flowerCount; ++k) {
            Bucket_Blossom.push_back(Flower_Bucket->addSprite(part(k, 2), hidden(places[k].inBucket, 0.5)));
        }
        Scissors_Thumb = addItem("FMV1_Cutter_1.png", {1973, 135});
        bar.addTop();
    }

    // They come out in order, wherever the bucket is touched.
    void takeFlowerOut() {
        if (!touched(Flower_Bucket)) return;
        // Carried_Flower stays valid for the whole drag: the drop and the return both use it to
        // find the stem and blossom that blink.
        Carried_Flower = indexOf(Flower_Stem, firstTagged(Flower_Stem, Untouched));
        Ghost_Blink(Flower_Stem[Carried_Flower]);
        Ghost_Blink(Blossom[Carried_Flower]);
        Click_Common_Action(Bucket_Flower[Carried_Flower], uprooted(Carried_Flower), Touch_Point);
    }

    // True leaves stem and blossom standing in their own colours, which is how a flower gets
    // planted; false hides them again.
    void stopBlinking(bool planted) {
        endGhostBlink(Flower_Stem[Carried_Flower], planted);
        endGhostBlink(Blossom[Carried_Flower], planted);
    }

    // The stem keeps its Untouched tag, so the next touch on the bucket brings out the same
    // flower.
    void putFlowerBack() {
        stopBlinking(false);
        stopAndFlyBack();
        Reset_Began();
    }

    void Flower_Put_Action() {
        // The blossom's box is the target, not the stem's, so the flower has to be held at its
        // full height over the place.
        const Sprite* place = Blossom[Carried_Flower];
        if (!dragBox().intersects(place->box())) return;
        putDown(place->position());
        // Tagged before the search below, so that planting the third flower finds no untouched
        // stem and passes true to moveOn.
        Flower_Stem[Carried_Flower]->setTag(Planted);
        stopBlinking(true);
        moveOn(!firstTagged(Flower_Stem, Untouched));
    }

    // One snip ends the drag: the scissors are picked up anew for each blossom.
    void Flower_Cut_Action() {
        // Their whole length, from the blades' tips to the hand: they cut whatever part of them is over it.
        const Rect blades{dragBox().x, dragBox().centre().y, dragBox().width, 70};
        // Blossoms already cut are passed over, so dragging the scissors across one does nothing.
        Sprite* blossom = firstHit(Blossom, blades, Untouched);
        if (!blossom) return;
        Reset_Began();
        // Tagged at once rather than on landing, so that the next snip and the check at the end no
        // longer count it.
        blossom->setTag(Fallen);
        Drag_Sprite->setPosition(places[indexOf(Blossom, blossom)].scissors);
        toolSounds.play("scissor cut.mp3");
        Frame_Animation_WO_SOUND(Drag_Sprite, 0, 1, 2, "FMV1_Cutter_", 1, 0.2);
        // The first frame lasts 0.2 s, so the second one, with which the snip ends, is already
        // showing at 0.22 s.
        schedule(&FlowerMaking1_View::Tool_End, 0.22);
        // It falls in front of the scissors, which close on the stem behind it, and lies on the ground again.
        blossom->setZ(Drag_Sprite->z());
        // It lands 0.6 s after the snip, 200 units down: the first blossom drops from y = 317 to
        // 117. The shadow waits for that moment, and the depth goes back to 0 only then.
        blossom->run(delay(0.1), moveBy({0, -200}, 0.5), [blossom] {
            blossom->setZ(0);
            shadowOf(*blossom).setVisible(true);
        });
        Tool_Done_Particle(blossom->position());
        moveOn(!firstTagged(Blossom, Untouched));
    }

    void FlowerPutBasket_Action() {
        if (!dragBox().intersects(bucketMouth)) return;
        putDown(Flower_Bucket->position());
        Blossom[Carried_Flower]->setTag(Gathered);
        Bucket_Blossom[Carried_Flower]->setVisible(true);
        // Counted up before the comparison, so the third blossom gives 3 == 3 and ends the step.
        moveOn(++Blossom_Count == flowerCount);
    }

    RubBar bar{*this};
    // Member initialisers run before the constructor's body, so the backdrop is there before
    // layOut() adds anything.
    Sprite* Background = addBackdrop("FMV1_BG.png");
    std::vector<Sprite*> Flower_Stem;
    std::vector<Sprite*> Blossom;
    std::vector<Sprite*> Bucket_Flower;
    std::vector<Sprite*> Bucket_Blossom;
    Sprite* Flower_Bucket = nullptr;
    Sprite* Scissors_Thumb = nullptr;
    int Carried_Flower = 0;
    int Blossom_Count = 0;
};

}  // namespace

const SceneMaker flower::planting{FlowerMaking1_View::createScene,
                                  {"common", "field", "flower", "flower/garden", "flower/planting", "panel"}};

}  // namespace game
