// The sheep is fed, watered and swept up after; it grows its wool asleep to the radio, and is shorn; the
// fourteen tufts go in a bucket.

#include <algorithm>

#include "engine/skeleton.h"
#include "levels/common/animal_care.h"
#include "levels/common/gathering.h"
#include "levels/common/rub_bar.h"
#include "levels/common/shadow.h"
#include "levels/wool/wool.h"
#include "levels/wool/wool_scene.h"

namespace game {
namespace {

// The base constructor takes both pointers by reference, so they are variables at file scope and
// not temporaries.
Setting_Panel* SHEV_STN = nullptr;
Hand_Indication* SHEV_Hand = nullptr;

using enum wool::SheepStep;
// A tuft's tag moves one way, from Untouched through Cut and Lying to InBucket. Shearing picks out
// tufts by the first, the end of shearing tests for Cut, and the collecting hint looks for Lying.
enum TuftTag { Cut = 1, Lying, InBucket };
constexpr int Used = 1;  // the tag of the other props

// One row for each tuft. Row i belongs to Wool_Tuft[i], so adding, removing or moving a row
// changes which tuft falls where, and the number of rows must stay equal to woolCount.
struct TuftPlaces {
    Vec2 onSheep;
    double rotation;
    // Degrees added to the rotation, not the final angle: the sixth tuft starts at -55, turns by
    // 200 and lies at 145.
    double turnWhenCut;
    Vec2 onGround;
    Vec2 Bucket_Point;
};

// clang-format off
constexpr TuftPlaces tuftPlaces[]{
    {{399.04, 184.32}, 0,   300, {360, 50},  {90, 140}},
    {{566.29, 195.52}, 0,   330, {486, 75},  {160, 130}},
    {{381.97, 291.84}, 0,   280, {337, 101}, {230, 140}},
    {{581.53, 313.66}, 0,   260, {406, 95},  {90, 110}},
    {{622.61, 213.33}, 0,   230, {560, 41},  {160, 100}},
    {{645.65, 266.24}, -55, 200, {434, 35},  {220, 110}},
    {{441.71, 313.68}, 0,   360, {332, 175}, {125, 170}},
    {{513.39, 308.56}, 0,   330, {358, 137}, {195, 170}},
    {{409.28, 243.20}, 0,   300, {288, 62},  {160, 200}},
    {{483.52, 222.72}, 20,  280, {504, 25},  {125, 160}},
    {{469.87, 272.21}, 0,   230, {270, 150}, {195, 160}},
    {{586.77, 258.56}, 0,   260, {640, 40},  {230, 130}},
    {{539.84, 247.23}, 20,  360, {675, 100}, {160, 120}},
    {{655.89, 405.34}, -45, 330, {680, 170}, {90, 130}}};
// clang-format on
constexpr Vec2 bowlForFilling{800, 115};
// The bowl stands 100 to the right of this while it is filled, and slides here for each meal.
constexpr Vec2 bowlForSheep{700, 115};
// The feed packet and the water bucket both pour from here, above the bowl's filling place.
constexpr Vec2 overBowl{881, 250};
// On the stage, from 895 to 1015 across and from 100 to 150 up. A carried tuft counts as soon as
// its box overlaps this at all.
constexpr Rect bucketMouth{895, 100, 120, 50};
// The size of a cut tuft, and one end of its breathing while it is still on the sheep.
constexpr double tuftScale = Item_Scale - 0.1;
/// From the sweep to the pan's leaving with what it holds, which ends the step.
constexpr double panLeaves = 0.71;
/// From the tap on the radio to the end of its tune.
constexpr double lullabyLength = 14;
/// The sheep's hand-over points at the new tool 0.01 s later than the usual sweep does.
constexpr double handedOver = 1.22;
/// The usual sweep of the tools, a little slower to point at the new one.
constexpr ToolChange handingOver = sweeping.hintingAt(handedOver);
/// The bowl comes, and its filler 0.5 s after it: both have slid in after 1 s, and are given a moment more
/// to be seen before the hint points at the filler.
constexpr double bowlAndFillerIn = 1.05;
/// The broom comes once the sheep's droppings have fallen.
constexpr double broomComes = 3;
/// The radio hangs on the wall and nothing comes: its slot blinks a moment after the drop.
constexpr double radioHung = 0.2;

/// The small square at the middle of a thing.
Rect heartOf(const Node* node) { return {node->box().centre() - Vec2{20, 20}, {40, 40}}; }

// The constructor lays out all sprites and then describes the steps, from Feed to Finale. Handlers
// named there start the animations and call finishStep with the time these need, which moves the
// scene on. Progress within a step is kept in the sprites' tags, so a drag handler that runs on
// every move does its work once for each thing.
class Sheep_View : public WoolScene {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::of<Sheep_View>("Sheep_View"); }

    Sheep_View() : WoolScene(SHEV_STN, SHEV_Hand, "Sheep_View", wool::spinning) {
        // Must come first: the steps below copy the sprite pointers, which are null until then,
        // and the Sweep step even reads the broom's scale and anchor.
        layOut();
        std::vector<Vec2> bucketPlaces;
        for (const TuftPlaces& place : tuftPlaces) bucketPlaces.push_back(place.Bucket_Point);
        // The places and the bucket's hidden tufts run in the same order as tuftPlaces, so each
        // tuft has a place of its own in the bucket.
        gathering.set({.basket = Wool_Bucket,
                       .reached = [](Rect carried) { return carried.intersects(bucketMouth); },
                       .places = std::move(bucketPlaces),
                       .gatheredTag = InBucket,
                       .lastAfter = 1,
                       .hintAfter = afterBasket},
                      Wool_Tuft, twinsIn(Bucket_Wool), Wool_Count);
        // Shared by Eat and Drink. The Water step brings the bowl back to the filling place in
        // between.
        const Reaction toTheSheep = [this] { Sheep_Bowl->run(moveTo(bowlForSheep, 0.5)); };
        setStep(Feed, {.tools = {Sheep_Bowl, Feed_Packet},
                       .change = {.hintAfter = bowlAndFillerIn},
                       .hint = inviting(Feed_Packet, {0, 125}),
                       .touch = &Sheep_View::pourFeed});
        // Nothing is to be tapped here. The meal stands in the hint's place, so it begins by
        // itself when the hint would be due.
        setStep(Eat,
                {.tools = {Sheep_Bowl}, .change = serving, .enter = toTheSheep, .hint = &Sheep_View::eat});
        setStep(Water, {.tools = {Sheep_Bowl, Water_Bucket},
                        .change = {.hintAfter = bowlAndFillerIn, .quietly = true},
                        .enter = [this] { Sheep_Bowl->run(moveTo(bowlForFilling, 0.5)); },
                        .hint = inviting(Water_Bucket, {0, 135}),
                        .touch = &Sheep_View::pourWater});
        setStep(Drink,
                {.tools = {Sheep_Bowl}, .change = serving, .enter = toTheSheep, .hint = &Sheep_View::drink});
        // The grip repeats the broom's own scale and anchor, so that it neither grows nor jumps
        // when it is picked up.
        setStep(
            Sweep,
            {.tools = {Broom_Thumb},
             .change = {.arriveAfter = broomComes, .hintAfter = broomComes + afterSettling, .swish = true},
             .enter = &Sheep_View::dropPoo,
             .tool = Broom_Thumb,
             .grip = {.scale = Broom_Thumb->scale(), .anchor = Broom_Thumb->anchor()},
             .hint = inviting(Broom_Thumb, {0, 75}),
             .picked = &Sheep_View::bringPan,
             .aim = pointing(Sheep_Poo, {0, 60}),
             .drag = &Sheep_View::Broom_Action});
        // Letting go short of the slot stops the blinking and hides the slot before the radio is
        // released. A radio that reaches the slot is dealt with in Radio_Action, during the drag.
        setStep(HangRadio, {.tools = {Radio_Thumb},
                            .change = handingOver,
                            .tool = Radio_Thumb,
                            .grip = carriedGrip,
                            .hint = inviting(Radio_Thumb, {0, 95}),
                            .aim = &Sheep_View::blinkSlot,
                            .drag = &Sheep_View::Radio_Action,
                            .release = [this] {
                                settleSlot(false);
                                letGo();
                            }});
        setStep(Lullaby, {.enter = [this] { hintAfter(radioHung); },
                          .hint = inviting(Radio_Slot, {0, 95}),
                          .touch = &Sheep_View::startLullaby});
        setStep(Shear, {.tools = {Trimmer_Thumb},
                        .change = {.hintAfter = afterSettling},
                        .tool = Trimmer_Thumb,
                        .grip = {.picture = "SMV_Trimmer_1.png", .anchor = {0.5, 0.5}},
                        .hint = inviting(Trimmer_Thumb, {0, 95}),
                        .picked = &Sheep_View::startTrimmer,
                        .targets = targetsIn(Wool_Tuft),
                        .targetArrow = Vec2{0, 90},
                        .drag = &Sheep_View::Trimmer_Action});
        // No fixed tool is named, since any of the tufts may be the one carried: tryPickFirst
        // chooses it at the touch. The hint looks up a tuft still tagged Lying each time it runs,
        // so it does not point at one already in the bucket.
        setStep(Collect, {.tools = {Wool_Bucket},
                          .change = handingOver,
                          .grip = carriedGrip,
                          .hint = [this] { invite(firstTagged(Wool_Tuft, Lying), Vec2(0, 90)); },
                          .touch = [this] { tryPickFirst(Wool_Tuft); },
                          .aim = pointing(Wool_Bucket, {0, 80}),
                          .drag = &Sheep_View::Wool_Collect});
        setStep(Finale, {.enter = &Sheep_View::showWool});
    }

private:
    RubBar bar{*this};
    Gathering gathering{*this};

    void layOut() {
        addBackdrop("Sheep_View_BgBack.png");
        Background = addBackdrop("Sheep_View_Bg.png");
        addItem("SMV_SheepShadow.png", {492.05, 88.75});
        Poo_Pan = addHidden("SMV_Pan.png", {-794, 130});
        // Scale 0 keeps it unseen until dropPoo. The anchor at the top edge lets it grow downwards
        // from where it hangs.
        Sheep_Poo = addSprite("SMV_Poo.png", {.at = {352, 269}, .scale = 0, .anchor = {0.5, 1}});
        Sheep_Skeleton =
            add<Skeleton>({.at = {531.31, 54.61}, .scale = Item_Scale}, "sheep.json", "sheep.atlas");
        Sheep_Skeleton->setAnimation("idle_normal", true);
        Hide_All_Slot();

        // The tufts are made in the order of tuftPlaces, and Trimmer_Action relies on that. They
        // stay hidden at scale 0 until the sheep sleeps, and their shadows stay hidden until they
        // have landed.
        for (const TuftPlaces& places : tuftPlaces) {
            Wool_Tuft.push_back(addSprite("SMV_Wool.png", {.at = places.onSheep,
                                                           .scale = 0,
                                                           .rotation = places.rotation,
                                                           .opacity = 250,
                                                           .visible = false}));
            addShadow(*Wool_Tuft.back(), "SMV_Tuft_Shadow.png", {.z = -1, .visible = false});
        }

        // Water and feed are children of the bowl, so they travel with it. The front is added
        // after them, to cover their lower part.
        Sheep_Bowl = addHidden("SMV_Bowl_Back.png", {1800, 115});
        Bowl_Water = Sheep_Bowl->addSprite("SMV_Water_1.png", {.at = {140.48, 167.25}, .visible = false});
        Bowl_Feed = Sheep_Bowl->addSprite("SMV_Feed_1.png", {.at = {143.04, 159.57}, .visible = false});
        Sheep_Bowl->addSprite("SMV_Bowl_Front.png", {.at = Sheep_Bowl->size().centre()});

        Feed_Packet = addHidden("SMV_FeedPacket.png", {2010, 139}, 2);
        Water_Bucket = addHidden("SMV_Bucket_1.png", {2000, 125}, 2);
        // The bowl and the fillers go without hurry; a filler follows the bowl in.
        toolWay(Sheep_Bowl, slidingIn(Right), leaving(Right));
        for (Sprite* filler : {Feed_Packet, Water_Bucket})
            toolWay(filler, sequence(delay(0.5), slidingIn(Right)), leaving(Right));
        Water_Stream = addHidden("SMV_WaterAnim_1.png", farAway, 2);
        Broom_Thumb = addHidden("EH_Broom_1.png", {2000, 175}, 2);
        Broom_Thumb->setScale(Item_Scale - 0.3);
        Broom_Thumb->setAnchor({0.8, 0.75});
        // The same picture as the radio that is carried: it blinks as the place to aim for, and
        // then stays as the hung radio.
        Radio_Slot = addHidden("SMV_Radio_1.png", {320.53, 442.76});
        Radio_Thumb = addHidden("SMV_Radio_1.png", {2000, 85}, 2);
        Trimmer_Thumb = addItem("SMV_Trimmer_Thumb.png", {2000, 100});
        Wool_Bucket = addHidden("SMV_Wool_Bucket_Back.png", {1950, 100}, 2);
        // One hidden tuft for each on the sheep, added before the bucket's front so that the wool
        // shows inside the bucket.
        for (int piece = 0; piece < woolCount; ++piece) {
            Bucket_Wool.push_back(
                Wool_Bucket->addSprite("SMV_Wool.png", {.at = {175, 75}, .visible = false}));
        }
        Wool_Bucket->addSprite("SMV_Wool_Bucket_Front.png", {.at = Wool_Bucket->size().centre()});
        bar.addEdge(Left);  // never opened

        Food_Particle = addEmitter("SheepFood_Particls.plist", {.at = farAway, .scale = Item_Scale, .z = 1});
        Sleep_Particle =
            addEmitter("sleepingZZZ.plist", {.at = {630, 445}, .scale = Item_Scale + 0.4, .z = 1});
        Music_Particle = addEmitter("Music_Multi.plist", {.at = {320, 450}, .scale = Item_Scale});
        // A child of the carried sprite, so the flying wool follows the trimmer without being
        // moved by hand.
        Trimmer_Particle =
            Drag_Sprite->add<ParticleSystem>({.at = {50, 220}, .z = 1}, "SMV_Trimmer_Particle.plist");
        stopOnLetGo({Sleep_Particle, Food_Particle, Trimmer_Particle});
    }

    // The bare coat, without the blanket.
    void Hide_All_Slot() {
        Sheep_Skeleton->setSlotAlpha("2", 1);
        Sheep_Skeleton->setSlotAlpha("3", 0);
    }

    // Feeding and watering.

    void pourFeed() {
        if (!tryStart(Feed_Packet)) return;
        pourPacket(Feed_Packet, overBowl, Food_Particle, {815, 250}, Bowl_Feed, "SMV_Feed_");
        finishStep(2.2);
    }

    // The bucket arrives at 0.5 s, the water runs from 0.7 to 1.9 s, and the step ends at 2.2 s,
    // which leaves 0.3 s for the bucket to swing upright. The three lambdas run after this method
    // has returned, so they capture nothing local.
    void pourWater() {
        if (!tryStart(Water_Bucket)) return;
        const auto tip = [this] { Frame_Animation_WO_SOUND(Water_Bucket, 0, 1, 4, "SMV_Bucket_", 1, 0.05); };
        const auto pour = [this] {
            Water_Stream->setPosition(overBowl);
            Water_Stream->setVisible(true);
            Frame_Animation_WO_SOUND(Water_Stream, 0, 1, 2, "SMV_WaterAnim_", 5, 0.2);
            run(repeat(9, sound("add_water.mp3")));
            fillBowl(Bowl_Water, "SMV_Water_");
        };
        const auto stopPouring = [this] {
            // Five rounds of two pictures at 0.2 s would last 2 s, but the water runs for 1.2 s,
            // so the animation has to be stopped here.
            Water_Stream->stopActions();
            Water_Stream->setVisible(false);
            Reverse_Frame_Animation(Water_Bucket, 0, 1, 4, "SMV_Bucket_", 1, 0.05);
        };
        Water_Bucket->run(moveTo(overBowl, 0.5), tip, delay(0.2), pour, delay(1.2), stopPouring);
        finishStep(2.2);
    }

    void eat() { takeMeal("idle_Eating", Bowl_Feed, "SMV_Feed_"); }
    void drink() { takeMeal("idle_drink_water", Bowl_Water, "SMV_Water_"); }

    // The eating or drinking plays once, and the queued idle loop follows it, so the sheep does
    // not freeze in its last pose. The fill and the frames must belong together, as they do in eat
    // and drink.
    void takeMeal(const std::string& animation, Sprite* fill, const std::string& frames) {
        Sheep_Skeleton->setAnimation(animation, false);
        Sheep_Skeleton->queueAnimation("idle_normal", true);
        emptyBowl(fill, frames);
        finishStep(2.5);
    }

    // Sweeping.

    void dropPoo() {
        // Waits 2 s and falls for 1 s, so it lies on the ground at 3 s, just as broomComes brings
        // the broom. Change these times together. It lands at {313, 157}.
        Sheep_Poo->run(delay(2), together(scaleTo(Item_Scale, 0.25), jumpBy({-39, -112}, 1, 10, 1)));
    }

    void bringPan() {
        // The broom can be picked up more than once. Without the tag, each time would push the pan
        // another toolSlide to the right.
        if (Broom_Thumb->tag() == Used) return;
        Broom_Thumb->setTag(Used);
        Poo_Pan->run(show(), moveBy({toolSlide, 0}, 0.5));
    }

    // With input off, no move and no release will come: the drag ends by itself.
    void Broom_Action() {
        // Called on every move of the drag, so the tag keeps a second sweep from starting. The
        // bristles have to touch the droppings; the handle does not count.
        if (Sheep_Poo->tag() == Used || !bristlesOf(dragBox()).intersects(Sheep_Poo->box())) return;
        Touch_Disable();
        Hand->HideArrow1();
        Sheep_Poo->setTag(Used);
        Drag_Sprite->setPosition({347, 250});
        Frame_Animation_WO_SOUND(Drag_Sprite, 0, 1, 2, "EH_Broom_", 1, 0.2);
        Sheep_Poo->run(moveTo({240, 157}, 0.25));
        playSound("Mask.mp3");
        // The broom is put away at 0.5 s, before the step ends at 0.71 s.
        schedule(&Sheep_View::Tool_End, 0.5);
        // Both wait and move alike, so the droppings seem to lie on the pan. They reached it after
        // 0.25 s, well before it leaves, and the pan goes back by the same distance it came.
        for (Sprite* swept : {Sheep_Poo, Poo_Pan}) swept->run(delay(panLeaves), moveBy({-toolSlide, 0}, 0.5));
        finishStep(panLeaves);
    }

    // The radio.

    void blinkSlot() {
        Radio_Slot->run(show(), repeat(forEver, tintTo({20, 20, 20}, 0.2), tintTo({150, 150, 150}, 0.2)));
    }

    // Ends the blinking, which repeats for ever and has no other end. It may stop at a dark
    // moment, so the tint is reset too, or a hung radio could stay dim.
    void settleSlot(bool filled) {
        Radio_Slot->stopActions();
        Radio_Slot->setTint({});
        Radio_Slot->setVisible(filled);
    }

    void Radio_Action() {
        // The two squares are 40 wide, so the radio must be brought to within 40 of the slot's
        // centre both across and up. Overlapping edges of the pictures are not enough.
        if (!heartOf(Drag_Sprite).intersects(heartOf(Radio_Slot))) return;
        Reset_Began();
        Touch_Disable();
        settleSlot(true);
        Radio_Thumb->setTag(Used);
        Radio_Thumb->setOpacity(0);
        Drag_Sprite->setVisible(false);
        Appriciation();
        Particle(this, Radio_Slot->position(), 0, false, burstZ);
        finishStep(1);
    }

    void startLullaby() {
        // A tap elsewhere changes nothing, and the step goes on waiting.
        if (!touched(Radio_Slot)) return;
        Touch_Disable();
        Hand->HideArrow1();
        Radio_Slot->setTag(Used);
        playRadio(Radio_Slot, "SMV_Radio_", Music_Particle, 10, 1.4);
        Sleep_Particle->restart();
        // The tufts grow one a second, so the fourteenth sets out at about 14 s, just as the tune
        // and the step end.
        schedule(&Sheep_View::Sheep_Sleep, 0);
        run(delay(lullabyLength), [this] { stopRadio(Radio_Slot, "SMV_Radio_"); });
        finishStep(lullabyLength);
    }

    // The wool.

    // A tuft swells every second, and then breathes with the sheep until it is cut.
    void Sheep_Sleep() {
        for (int second = 1; Sprite * tuft : Wool_Tuft) {
            // The first tuft starts after 1 s and the last after 14 s. The breathing never ends by
            // itself; cut stops it.
            tuft->run(delay(second++), show(), repeat(forEver, press(tuftScale, Item_Scale - 0.05, 0.7)));
        }
        Sheep_Skeleton->setAnimation("idle_sleeping", true);
        // One second longer than the lullaby step, so that the last tuft still swells on a
        // sleeping sheep.
        run(delay(15), [this] {
            Sleep_Particle->stop();
            Sheep_Skeleton->setAnimation("idle_normal", true);
        });
    }

    // The moving blades and the motor's sound both loop without an end of their own.
    void startTrimmer() {
        Frame_Animation_WO_SOUND(Drag_Sprite, 0, 1, 2, "SMV_Trimmer_", forEver, 0.1);
        toolSounds.loop("Trimmer.mp3");
        Trimmer_Thumb->setTag(Used);
    }

    // At most one tuft a move.
    void Trimmer_Action() {
        for (int index = 0; index < woolCount; ++index) {
            Sprite* tuft = Wool_Tuft[index];
            // The trimmer must reach the middle of a tuft, not just its edge. A tuft already cut
            // is passed over, even while it is still falling.
            if (tuft->tag() == Untouched && heartOf(tuft).intersects(dragBox()))
                return cut(tuft, tuftPlaces[index]);
        }
    }

    void cut(Sprite* tuft, const TuftPlaces& places) {
        // Restarted only when it has stopped, so that several quick cuts share one unbroken spray.
        if (!Trimmer_Particle->isActive()) Trimmer_Particle->restart();
        Hand->HideArrow1();
        // The endless breathing would otherwise go on changing the scale while the tuft falls. The
        // fall then takes it from whatever size it had to tuftScale.
        tuft->stopActions();
        // Set at the cut and not at the landing, so the next move of the trimmer cannot cut the
        // same tuft again.
        tuft->setTag(Cut);
        tuft->setOpacity(255);
        tuft->run(together(scaleTo(tuftScale, wool::tuftFalls), rotateBy(places.turnWhenCut, wool::tuftFalls),
                           jumpTo(places.onGround, wool::tuftFalls, 50, 1)),
                  [this, tuft] {
                      layOnShadow(tuft);
                      NailComplt();
                  });
    }

    // However the tuft has turned as it fell, its shadow lies flat on the ground under it.
    void layOnShadow(Sprite* tuft) {
        constexpr Vec2 underTuft{4, -15};
        Sprite& shadow = shadowOf(*tuft);
        // The shadow is a child of the tuft, so the spot is worked out on the stage, 4 to the
        // right and 15 below the tuft, and then turned into the tuft's own space. Adding the
        // offset inside that space would turn it with the tuft.
        shadow.setPosition(tuft->fromStage(toStage()(tuft->position() + underTuft)));
        // Cancels the rotation inherited from the tuft: one lying at 145 degrees has its shadow at
        // -145.
        shadow.setRotation(-tuft->rotation());
        shadow.setVisible(true);
    }

    // A tuft has landed. The first to do so after the last cut ends the shearing.
    void NailComplt() {
        if (Tool_In_Hand) Tap_Indication();  // otherwise the arrow belongs on the trimmer
        if (!std::ranges::all_of(Wool_Tuft, [](const Sprite* tuft) { return tuft->tag() == Cut; })) return;
        // This also keeps the end from coming twice. If two tufts are still in the air after the
        // last cut, the first landing retags both, and the second then finds no Cut tags and
        // returns above.
        for (Sprite* tuft : Wool_Tuft) tuft->setTag(Lying);
        cancelHint();
        Touch_Disable();
        Tool_End();
        finishStep(0.3);
    }

    void Wool_Collect() { gathering.dropIfReached(); }

    void showWool() {
        // The move takes 0.5 s, which leaves 1.5 s for the particles before View_Done.
        Wool_Bucket->run(moveBy({-200, 0}, 0.5), [this] { Tool_Done_Particle({750, 110}); });
        schedule(&Sheep_View::View_Done, 2);
    }

    Sprite* Background = nullptr;
    Skeleton* Sheep_Skeleton = nullptr;
    Sprite* Sheep_Bowl = nullptr;
    Sprite* Bowl_Water = nullptr;
    Sprite* Bowl_Feed = nullptr;
    Sprite* Feed_Packet = nullptr;
    Sprite* Water_Bucket = nullptr;
    Sprite* Water_Stream = nullptr;
    Sprite* Sheep_Poo = nullptr;
    Sprite* Poo_Pan = nullptr;
    Sprite* Broom_Thumb = nullptr;
    Sprite* Radio_Thumb = nullptr;
    Sprite* Radio_Slot = nullptr;
    Sprite* Trimmer_Thumb = nullptr;
    Sprite* Wool_Bucket = nullptr;
    // In the order of tuftPlaces; an index into one is an index into the other.
    std::vector<Sprite*> Wool_Tuft;
    std::vector<Sprite*> Bucket_Wool;
    ParticleSystem* Food_Particle = nullptr;
    ParticleSystem* Sleep_Particle = nullptr;
    ParticleSystem* Music_Particle = nullptr;
    ParticleSystem* Trimmer_Particle = nullptr;
    int Wool_Count = 0;
};

}  // namespace

const SceneMaker wool::sheep = Sheep_View::createScene;

}  // namespace game
