// The cow walks in, is fed and watered, and is swept up after; a tap on her udder leads on to the milking.

#include "engine/skeleton.h"
#include "levels/common/activity_scene.h"
#include "levels/common/rub_bar.h"
#include "levels/milk/milk.h"
#include "shell/sky.h"

namespace game {
namespace {

Setting_Panel* MMV2_STN = nullptr;
Hand_Indication* MMV2_Hand = nullptr;

using enum milk::CowCareStep::Name;

constexpr Vec2 bagHome{120, 112};
constexpr Vec2 pipeHome{1006, 272};
constexpr Vec2 bucketParked{-633, 156};
constexpr Vec2 inBucket{363, 195};
constexpr Rect bucketOpening{286, 179, 163, 50};
// The whole of her udder and teats as drawn, so that a small finger anywhere on them leads on.
constexpr Rect udder{705, 140, 88, 80};
constexpr Size workingEnd{100, 70};  // of the bag, the pipe and the broom alike
// The bag is carried by its neck, so that the mouth that pours is where the finger is.
constexpr Vec2 bagNeck{0.5, 0.81};
constexpr Vec2 bagMiddle{0.5, 0.5};
constexpr double walkTime = 8;
constexpr double slideWait = 0.52;

class MilkMaking2_View : public ActivityScene {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::of<MilkMaking2_View>("MilkMaking2_View"); }

    MilkMaking2_View()
        : ActivityScene({.panel = MMV2_STN,
                         .hand = MMV2_Hand,
                         .arrowOffset = {0, 90},
                         .arrowLook = {.wait = arrowAtOnce, .scale = 0.5},
                         .next = milk::milking,
                         .transition = {Transition::Fade, 0.5}}) {
        Cow->setAnimation("idle_walk", true);
        Bag->addSprite("MMV1_Bag_Up.png", {.at = Bag->size().centre()});
        bar.addTop();
        // The pipe and the pan wait on the right. The pipe goes off by itself once it has poured.
        toolWay(Pipe, slidingIn(Right), {});
        toolWaitsAt(Pan, Right);

        const auto atBucket = [this] { pointAt(Bucket_Back); };
        setStep(Feed, {.tools = {Bag},
                       .change = swappingLate,
                       .enter = &MilkMaking2_View::bringBucket,
                       .tool = Bag,
                       .grip = {.ownHome = bagHome},
                       .picked =
                           [this] {
                               holdBy(Bag, bagNeck);
                               Bag->setPosition(Touch_Point);
                           },
                       .aim = atBucket,
                       .drag = &MilkMaking2_View::Food_Action,
                       .release =
                           [this] {
                               holdBy(Bag, bagMiddle);
                               letGo();
                           }});
        setStep(Eat, {.tools = Tools::none(),
                      .enter = [this] { schedule(&MilkMaking2_View::PlayEat_Animation, slideWait); }});
        setStep(Water, {.tools = {Pipe},
                        .change = {.hintAfter = slideWait},
                        .tool = Pipe,
                        .grip = {.ownHome = pipeHome},
                        .aim = atBucket,
                        .drag = &MilkMaking2_View::Water_Action});
        setStep(Drink, {.enter = [this] { schedule(&MilkMaking2_View::PlayDrink_Animetion, slideWait); }});
        setStep(Sweep, {.tools = {Broom, Pan},
                        .change = {.hintAfter = slideWait},
                        .tool = Broom,
                        .grip = {.anchor = {0.7, 0.7}},
                        .aim = [this] { pointAt(Dung); },
                        .drag = &MilkMaking2_View::Pan_Action});
        setStep(TapUdder, {.tools = Tools::none(),
                           .change = {.hintAfter = slideWait},
                           .hint = [this] { showArrow(Vec2(759, 214)); },
                           .touch = &MilkMaking2_View::tapUdder});
        finishStep(0.5 + walkTime);
    }

private:
    void Enter_Effect() override {
        cowSound.start("Cow_walk.mp3");
        Cow->run(moveBy({-1000, 0}, walkTime), [this] {
            cowSound.stop();
            toolSounds.play("Cow_Moos.mp3");
            Random_Animation();
        });
        sky.start();
    }

    // The cow.

    /// Interrupts whatever she is doing, and answers how long the new animation takes.
    double perform(const std::string& animation) {
        unschedule(&MilkMaking2_View::Random_Animation);
        Cow->stopActions();
        return Cow->setAnimation(animation, false);
    }

    void Random_Animation() {
        constexpr std::array moods{"idle_Happy", "idle_Normal", "idle_sad"};
        moodsAfter(perform(moods[dice().between(0, 2)]));
    }
    void moodsAfter(double seconds) { schedule(&MilkMaking2_View::Random_Animation, seconds); }

    void PlayEat_Animation() {
        cowSound.start("Coweating.mp3");
        const double mouthful = perform("idle_Eating_2");
        Cow->run(repeat(2, delay(mouthful), [this] { Cow->setAnimation("idle_Eating_2", false); }));
        drain(Bucket_Feed, "MMV3_Buket_Food_", 3, mouthful, cowSound);
        moodsAfter(3.1 * mouthful);
        finishStep(3.1 * mouthful);
    }

    void PlayDrink_Animetion() {
        cowSound.start("Cow_Water.mp3");
        const double drinking = perform("idle_Drink_1");
        drain(Bucket_Water, "MMV3_Buket_Water_", 4, drinking / 4, cowSound);
        moodsAfter(drinking + 0.2);
        schedule(&MilkMaking2_View::PlayPoo_Animetion, drinking + 0.2);
    }

    void PlayPoo_Animetion() {
        const double straining = perform("idle_potty");
        Dung->run(delay(straining), show());
        moodsAfter(straining + 0.2);
        finishStep(straining + 0.2);
    }

    /// Plays the frames of something full backwards until it is gone, and ends the sound of its going.
    void drain(Sprite* contents, const std::string& prefix, int frames, double secondsPerFrame,
               SoundLoop& sound) {
        Reverse_Frame_Animation(contents, 0, 1, frames, prefix, 1, secondsPerFrame);
        contents->run(delay(frames * secondsPerFrame), hide(), [&sound] { sound.stop(); });
    }

    // The child.

    // The bucket comes at once, without a sound, and stays to the end; the bag follows it.
    void bringBucket() {
        for (Sprite* half : {Bucket_Back, Bucket_Front}) half->run(slidingIn(Left));
    }

    /// Takes hold of a sprite at another point of it, which stays where it was.
    static void holdBy(Sprite* sprite, Vec2 anchor) {
        const Rect box = sprite->box();
        const Vec2 was = sprite->anchor();
        sprite->setAnchor(anchor);
        sprite->setPosition(sprite->position() +
                            Vec2{box.width * (anchor.x - was.x), box.height * (anchor.y - was.y)});
    }

    void Food_Action() {
        if (!Rect(dragBox().at({0.5, 1}), workingEnd).intersects(bucketOpening)) return;
        Reset_Began();
        Bag->setAnchor(bagMiddle);
        Bag->setPosition({257, 315});
        Bag->run(
            rotateTo(90, 0.2), [this] { pourFeed(); }, delay(2.2), rotateTo(0, 0.2),
            [this] {
                Tool_End();
                Tool_Done_Particle(inBucket);
                finishStep();
            });
        Frame_Animation_WO_SOUND(Bucket_Feed, 0.3, 1, 3, "MMV3_Buket_Food_", 1, 0.7);
    }

    void pourFeed() {
        Feed_Particle->restart();
        pourSound.start("DropFood.mp3");
        drain(Bag_Wheat, "MMV1_Bag_Wheat_", 4, 0.5, pourSound);
        Feed_Particle->run(delay(2), [this] { Feed_Particle->stop(); });
    }

    void Water_Action() {
        if (!Rect(dragBox().at({0, 0.5}) - Vec2{0, 20}, workingEnd).intersects(bucketOpening)) return;
        Reset_Began();
        Pipe->setPosition({506, 180});  // the hose drops to the grass in front of her muzzle
        Water_Particle->restart();
        Frame_Animation_WO_SOUND(Bucket_Water, 0.3, 1, 4, "MMV3_Buket_Water_", 1, 0.7);
        const auto turnOff = [this] {
            Tool_Done_Particle(inBucket);
            Water_Particle->stop();
        };
        Pipe->run(delay(2.8), turnOff, moveBy({toolSlide, 0}, 0.5), [this] { finishStep(); });
    }

    void Pan_Action() {
        if (!Rect(dragBox().at({0.5, 0}), workingEnd).intersects(Dung->box())) return;
        Reset_Began();
        toolSounds.play("shake_salt.mp3");
        Drag_Sprite->setPosition({896, 289});
        Drag_Sprite->run(repeat(2, rotateTo(-5, 0.2), rotateTo(5, 0.2)));
        Dung->run(delay(0.4), moveBy({50, 10}, 0.2), hide(), [this] {
            Pan->setPicture("HM_LeafPan3.png");
            Tool_Done_Particle(Pan->position());
            Tool_End();
            finishStep();
        });
    }

    void tapUdder() {
        if (!udder.contains(Touch_Point)) return;
        Tap_Sound();
        Tool_Entry_Exit();  // past the last step
        handOver();
    }

    RubBar bar{*this};
    // Her walking, eating and drinking, and the feed pouring from the bag, each end with what they go with,
    // and not with a drag.
    SoundLoop cowSound;
    SoundLoop pourSound;
    Sprite* Background = addBackdrop("MMV2_BG1.png");
    Sky sky{*this, {}};
    Sprite* Foreground = addBackdrop("MMV2_BG2.png");
    Sprite* Bucket_Back = addItem("MMV3_Buket_Back.png", bucketParked);
    Skeleton* Cow = add<Skeleton>({.at = {1690, 86}, .scale = Item_Scale}, "Cow.json", "Cow.atlas");
    Sprite* Dung = addSprite("MMV2_Cow_Poo_4.png", {.at = {854, 101}, .scale = Item_Scale, .visible = false});
    Sprite* Bucket_Feed = addItem("", inBucket);
    Sprite* Bucket_Water = addItem("", inBucket);
    Sprite* Bucket_Front = addItem("MMV3_Buket_Up.png", bucketParked);
    Sprite* Bag = addSprite("MMV1_Bag_Back.png", {.at = {-880, 112}, .scale = Item_Scale + 0.2});
    Sprite* Bag_Wheat = Bag->addSprite("MMV1_Bag_Wheat_4.png", {.at = {106.33, 139}});
    Sprite* Pan = addItem("HM_LeafPan.png", {2005, 103});
    Sprite* Broom = addItem("HM_LeafTool.png", {-907, 194});
    // Held at the nozzle, from which the hose drops to the grass.
    Sprite* Pipe = addSprite("MMV3_WaterPipe.png",
                             {.at = {2006, 272}, .scale = Item_Scale, .anchor = {0.1, 0.64}, .z = 2});
    ParticleSystem* Feed_Particle =
        add<ParticleSystem>({.at = {301, 317}, .z = 2}, "MMV3_Wheat_Particle.plist", ParticleSystem::Grouped);
    ParticleSystem* Water_Particle = add<ParticleSystem>({.at = {436, 218}, .z = 2}, "MMV3_WaterPipe.plist");
};

}  // namespace

const SceneMaker milk::cowCare{
    MilkMaking2_View::createScene,
    {"common", "milk", "milk/cow", "milk/pasture", "milk/pasture_sky", "panel", "skeletons/Cow"}};

}  // namespace game
