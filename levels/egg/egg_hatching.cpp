// The hen is swept up after, showered, dried, watered and fed; she lays three eggs to the radio and is taken
// home; the eggs go in a basket.

#include <array>

#include "engine/skeleton.h"
#include "levels/common/animal_care.h"
#include "levels/common/basket.h"
#include "levels/common/gathering.h"
#include "levels/common/rub_bar.h"
#include "levels/common/turn_taking_scene.h"
#include "levels/egg/egg.h"

namespace game {
namespace {

// Plays the hen's day as twelve steps, registered in the constructor: three of rubbing, four of
// water and feed, two of carrying her, and between and after them the radio, the eggs and the
// finale. Handlers end a step through finishStep, often with a delay that lets an animation play
// out. Tags hold the progress: on Wet_Hen how wet she is, on Hen_Skeleton whether she may be
// picked up, on the props whether they were used. The idle show runs on its own schedule beside
// the steps, and Show_Loop and henSpot keep the two in agreement.
Setting_Panel* EHV_STN = nullptr;
Hand_Indication* EHV_Hand = nullptr;

using enum egg::HenStep;
// Set on Wet_Hen, which goes from Untouched to Soaked to Dried. The shower works only on Untouched
// and the towel only on Soaked, so rubbing stops counting once she is done.
enum WetTag { Soaked = 1, Dried };
// Set on Hen_Skeleton. Only Ready lets pickHen take her; while she performs or has settled, she
// stays put until offerHen makes her Ready again.
enum HenTag { Ready = Untouched, Carried = 1, Settled, Performing = 10 };
constexpr int Used = 1;  // the tag of the other props

constexpr int eggCount = 3;
// Each one fades by 15 a hit and so takes 17 hits, 255 / 15. The three together make the 51 hits
// of the sweeping step, so another place here would upset that sum.
constexpr Vec2 pooPlaces[]{{354.67, 99.84}, {522.77, 52.05}, {864.11, 55.47}};
constexpr Vec2 eggPlaces[eggCount]{{427.2, 325.1}, {391.36, 320.86}, {462.19, 317.44}};
constexpr Vec2 Basket_Point[eggCount]{{90, 140}, {160, 130}, {230, 140}};

constexpr Vec2 inYard{750.63, 13.65};
constexpr Vec2 inNest{420, 290};
constexpr Vec2 inCoop{90, 310};
constexpr Vec2 nestPlace{425, 303.79};
constexpr Vec2 overBowl{409.28, 200.92};
constexpr Vec2 bowlForHen{610, 40};
constexpr Rect overNest{375, 420, 50, 50};
constexpr Rect overCoop{100, 420, 100, 100};
constexpr Rect basketMouth{670, 115, 170, 80};
constexpr double lowestShower = 350;
/// The feed comes once the water bowl has gone from beside the hen.
constexpr double feedComes = 1.2;
/// The hen is in her nest and nothing comes: the hint points at the radio a moment later.
constexpr double radioOffered = 0.1;
/// The last egg has been laid: the hen sits a while before she may be carried again.
constexpr double henRests = 2;
constexpr double wetScale = 0.85;
// The point of the wet picture that stands on her spot, as a share of its width.
constexpr double wetAnchorX = 0.46;
constexpr double basketScale = Item_Scale + 0.2;

class Egg_Hatching : public TurnTakingScene {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::of<Egg_Hatching>("Egg_Hatching"); }

    Egg_Hatching()
        : TurnTakingScene({.panel = EHV_STN,
                           .hand = EHV_Hand,
                           .screenName = "Egg_Hatching",
                           .ending = {.shine = false, .handOverAfter = 0}}) {
        // Must run before the rest: the gathering and the steps take sprites from it, and some
        // grips read a thumb's scale or anchor at once, through pointers that are null until then.
        layOut();
        gathering.set({.basket = Egg_Basket,
                       .reached = [](Rect carried) { return carried.intersects(basketMouth); },
                       .places = {std::begin(Basket_Point), std::end(Basket_Point)},
                       .gatheredTag = Used,
                       .settling = basketSettles,
                       .lastAfter = 1,
                       .hintAfter = afterBasket},
                      {Nest_Egg.begin(), Nest_Egg.end()}, twinsIn(Basket_Egg), Egg_Count);
        schedule(&Egg_Hatching::Enter_Effects, 0.1);

        // Where she will stand, should she be on her way there.
        const Reaction atWetHen = [this] { showArrow(henSpot + Vec2{0, 250}); };
        // The grip repeats the scale and anchor that layOut gave the broom, so it looks the same
        // in the hand as it did waiting.
        setStep(Sweep, {.tools = {Broom_Thumb},
                        .change = {.hintAfter = afterSettling},
                        .tool = Broom_Thumb,
                        .grip = {.scale = Broom_Thumb->scale(), .anchor = Broom_Thumb->anchor()},
                        .hint = inviting(Broom_Thumb, {0, 75}),
                        .picked = &Egg_Hatching::takeBroom,
                        .aim = &Egg_Hatching::pointAtPoo,
                        .drag = &Egg_Hatching::Broom_Action});
        setStep(Shower, {.tools = {Shower_Thumb},
                         .change = sweeping,
                         .tool = Shower_Thumb,
                         .grip = {.anchor = Shower_Thumb->anchor(), .lowest = lowestShower},
                         .hint = inviting(Shower_Thumb, {0, 75}),
                         .picked = &Egg_Hatching::takeShower,
                         .aim = atWetHen,
                         .drag = &Egg_Hatching::Shower_Action});
        setStep(Dry, {.tools = {Towel_Thumb},
                      .change = sweeping,
                      .tool = Towel_Thumb,
                      .grip = {.anchor = Towel_Thumb->anchor()},
                      .hint = inviting(Towel_Thumb, {0, 120}),
                      .picked = &Egg_Hatching::bringBarOnce,
                      .aim = atWetHen,
                      .drag = &Egg_Hatching::Towel_Action});
        setStep(Water, {.tools = {Water_Bowl, Water_Jug},
                        .change = sweeping,
                        .hint = inviting(Water_Jug, {30, 160}),
                        .touch = &Egg_Hatching::pourWater});
        // The child has nothing to do here. The moment of the hint is used to start the pecking,
        // and peckAt ends the step.
        setStep(Drink, {.tools = {Water_Bowl},
                        .change = serving,
                        .enter = [this] { serve(Water_Bowl); },
                        .hint = [this] { peckAt(Bowl_Water, "EHV_Water_"); }});
        setStep(
            Feed,
            {.tools = {Feed_Bowl, Feed_Packet},
             .change = {.leaveAfter = 0.2, .arriveAfter = feedComes, .hintAfter = feedComes + afterArrival},
             .hint = inviting(Feed_Packet, {0, 130}),
             .touch = &Egg_Hatching::pourFeed});
        setStep(Eat, {.tools = {Feed_Bowl},
                      .change = serving,
                      .enter = [this] { serve(Feed_Bowl); },
                      .hint = [this] { peckAt(Bowl_Feed, "EHV_Feed_"); }});
        setStep(ToNest, withTools(carryingHen(&Egg_Hatching::showOff, pointing(Nest_Back, {0, 100}), inYard),
                                  Tools::none(), {.hintAfter = egg::showingOff, .swish = true}));
        // No prop comes or goes in this step, so entering it asks for the hint directly.
        setStep(SwitchOn, {.enter = [this] { hintAfter(radioOffered); },
                           .hint = inviting(Radio, {0, 100}),
                           .touch = &Egg_Hatching::switchRadioOn});
        // No time for the hint is given here, because it depends on the laying: layEggs asks for
        // it after the last egg.
        setStep(ToCoop, carryingHen(&Egg_Hatching::layEggs, pointing(Coop, {40, 25}), inNest));
        setStep(Gather, {.tools = {Egg_Basket},
                         .change = basketComing,
                         .grip = carriedGrip,
                         .hint = &Egg_Hatching::offerEggs,
                         .touch = [this] { tryPickFirst(Nest_Egg); },
                         .aim = pointing(Egg_Basket, {0, 125}),
                         .drag = &Egg_Hatching::Eggs_Collect});
        setStep(Finale, {.enter = [this] { harvestFinale(Egg_Basket, basketScale); }});
    }

private:
    RubBar bar{*this};
    Gathering gathering{*this};

    void layOut() {
        addBackdrop("Egg_Hatching_Bg.png");
        addDoneButton({.at = {1081, 360}, .scale = Item_Scale, .z = -3, .visible = false});
        Radio = addItem("EH_Radio_1.png", {1054.4, 195.41});
        Coop = addItem("EHV_Home.png", {38.93, 424.96});

        Water_Bowl = addHidden("EHV_Bowl_Back.png", {-675, 75});
        Bowl_Water =
            Water_Bowl->addSprite("EHV_Water_1.png", {.at = Water_Bowl->size().centre(), .visible = false});
        Water_Bowl->addSprite("EHV_Bowl_Front.png", {.at = Water_Bowl->size().centre()});
        Feed_Bowl = addHidden("EHV_FeedBowl.png", {-675, 75});
        Bowl_Feed = Feed_Bowl->addSprite("EHV_Feed_1.png", {.at = {112, 110}, .visible = false});
        for (const Vec2 place : pooPlaces) Hen_Poo.push_back(addItem("EH_Chiken_Poo.png", place));

        Nest_Back = addItem("EH_Nest_1.png", nestPlace);
        Nest_Front = addItem("EH_Nest_2.png", nestPlace);  // behind her as she flutters past
        Hen_Skeleton = add<Skeleton>({.at = inYard, .scale = Item_Scale}, "Hen.json", "Hen.atlas");
        Hen_Skeleton->setAnimation("idle_Stand", true);
        // Stands on the hen's own spot, fully transparent. The shower fades it in and the towel
        // fades it out, so the skeleton needs no wet look of its own.
        Wet_Hen = addSprite("EHV_DummyHen.png",
                            {.at = inYard, .scale = wetScale, .anchor = {wetAnchorX, 0}, .opacity = 0});
        // All three eggs start from one point at scale 0; layEggs shows them in turn and moves
        // each to its own place.
        for (Sprite*& egg : Nest_Egg)
            egg = addSprite("EHV_Egg.png", {.at = {478, 324.27}, .scale = 0, .visible = false});

        Broom_Thumb = addHidden("EH_Broom_1.png", {-885 - Max_Gap_WIDTH, 167}, 3);
        Broom_Thumb->setScale(Item_Scale - 0.3);
        Broom_Thumb->setAnchor({0.8, 0.75});
        Shower_Thumb = addHidden("EHV_Shower.png", {568, 1500}, 3);
        Shower_Thumb->setAnchor({0.5, 0.2});
        Towel_Thumb = addHidden("EHV_Towel.png", {-885 - Max_Gap_WIDTH, 150}, 3);
        Water_Jug = addHidden("EHV_WaterJug_1.png", {-550, 75}, 3);
        Feed_Packet = addHidden("EHV_Packet.png", {-550, 75}, 3);

        Egg_Basket = addHidden("CMV_Corn_Bucket_Back.png", {750, -875}, 3);
        toolWaitsAt(Shower_Thumb, {0, toolSlide});
        toolWaitsAt(Egg_Basket, {0, -toolSlide});
        for (Sprite* prop : {Water_Bowl, Water_Jug, Feed_Bowl, Feed_Packet})
            toolWay(prop, slidingIn(Left), leaving(Left));
        Egg_Basket->setScale(basketScale);
        for (Sprite*& egg : Basket_Egg)
            egg = Egg_Basket->addSprite("EHV_Egg.png", {.at = {175, 75}, .visible = false});
        addBasketFront(*Egg_Basket, "CMVB_Corn_Bucket_Corn.png");

        bar.addEdge(Left);
        bar.guard();

        // The dust and the shower's spray are children of Drag_Sprite, so they go wherever the
        // hand takes the tool.
        Dust_Particle = Drag_Sprite->add<ParticleSystem>({.at = {140, 40}, .scale = {1.3, 1}, .z = 1},
                                                         "DIG_DUST_Particle.plist", ParticleSystem::Grouped);
        Shower_Particle = Drag_Sprite->add<ParticleSystem>({.at = {75, 33}, .z = 1}, "Shower.plist",
                                                           ParticleSystem::Grouped);
        Grain_Particle = addEmitter("danapani.plist", {.at = farAway, .scale = Item_Scale, .z = 1});
        Music_Particle = addEmitter("Music_Multi.plist", {.at = {1050, 220}, .scale = Item_Scale});
        stopOnLetGo({Dust_Particle, Shower_Particle, Grain_Particle});
    }

    // The idle show: across the yard and back. A quick child may already hold the shower or the towel, so her
    // wet look goes with her, and so does the arrow.

    void Enter_Effects() {
        // Asked only after a whole round. Clearing Show_Loop therefore never halts her halfway:
        // she finishes the round, back where she began it.
        const auto again = [this] {
            if (Show_Loop) schedule(&Egg_Hatching::Enter_Effects, 0.1);
        };
        run(crowAndFlutter(-350, {-Item_Scale, Item_Scale}), crowAndFlutter(350, Item_Scale), again);
    }

    // Half a round, of 5.5 seconds: 2.5 for the crowing, then 3 in which she jumps for 1.5, waits
    // for 1 and turns. Two halves and the 0.1 before them make 11.1 seconds, which fits into the
    // 11.5 of egg::showingOff; longer delays here need a longer time there.
    Action crowAndFlutter(double distance, Scale turned) {
        const auto flutter = [=, this] {
            Hen_Skeleton->queueAnimation("idle_Flying", true);
            Hen_Skeleton->queueAnimation("idle_Stand", true);
            // The turn comes after the landing and takes no time. A negative x scale flips her to
            // face the other way, ready for the flight back.
            Hen_Skeleton->run(jumpBy({distance, 0}, 1.5, 30, 1), delay(1), scaleTo(turned, 0));
            Wet_Hen->run(jumpBy({distance, 0}, 1.5, 30, 1), delay(1),
                         [=, this] { faceWetLook(turned.x < 0); });
            // Moved on at take-off, not at landing, so an arrow asked for in mid-air already
            // points to where she comes down: 750.63 - 350 is 400.63, and the return brings it
            // back to 750.63.
            henSpot = henSpot + Vec2{distance, 0};
            // With the tool already in the hand, the arrow may be showing over the spot she is
            // leaving, so it is asked for again.
            if (Tool_In_Hand && (Step_No == Shower || Step_No == Dry)) Tap_Indication();
        };
        const auto crow = [this] { perform("idle_rooster"); };
        return sequence(sound("Chicken.mp3"), crow, delay(2.5), sound("Chicken_1.mp3"), flutter, delay(3));
    }

    // Her wet look is a picture, and turns as one: about its middle, which is not quite where she stands.
    void faceWetLook(bool turned) {
        Wet_Hen->setMirrored(turned);
        // Mirroring takes the point at 0.46 of the width to 0.54. With the anchor moved there too,
        // she turns without shifting sideways.
        Wet_Hen->setAnchor({turned ? 1 - wetAnchorX : wetAnchorX, 0});
    }

    void perform(const std::string& once, const std::string& thenLooping = "idle_Stand") {
        // This also cuts off a jump or a turn in progress. In the show the crowing starts 3
        // seconds after a flutter that needs 2.5, so nothing is lost.
        Hen_Skeleton->stopActions();
        Hen_Skeleton->setAnimation(once, false);
        Hen_Skeleton->queueAnimation(thenLooping, true);
    }

    // The three rubbing steps, of 51 hits each.

    void bringBarOnce() {
        // The same call brings the bar in and sends it away, so it may be made only the first time
        // a tool is picked up. The tag on the thumb remembers that across letting go and picking
        // up again.
        if (Tool_Thumb->tag() == Used) return;
        Tool_Thumb->setTag(Used);
        bar.Progress_Entry_Exit();
    }

    /// Counts a hit, and answers whether the target has now faded all the way in or out.
    bool rub(Sprite* target, int fading, ParticleSystem* spray) {
        // Letting go stops the spray, so the next hit has to start it again. One that is still
        // active is left alone, or each hit would begin it afresh.
        if (spray && !spray->isActive()) spray->restart();
        Hand->HideArrow1();
        target->setOpacity(target->opacity() + fading);
        bar.addRubProgress();
        // The steps in use divide 255 evenly, 15 in 17 hits and 5 in 51, so the end value is met
        // exactly.
        return target->opacity() == (fading > 0 ? 255 : 0);
    }

    /// The bar takes a moment to advance, so it is the move after the last hit that finds it full.
    void finishIfFull() {
        if (!bar.full()) return;
        if (Step_No == Sweep) Appriciation();
        // Touch goes off and the tool is put down before the step is finished, so that further
        // moves do not finish it a second time.
        Touch_Disable();
        Tool_End();
        finishStep(egg::afterRubbing);
        // Waits exactly as long as finishStep does, so the bar starts to leave when the next step
        // is due.
        run(delay(egg::afterRubbing), [this] { bar.Progress_Entry_Exit(); });
    }

    void takeBroom() {
        Show_Loop = false;
        Frame_Animation_WO_SOUND(Drag_Sprite, 0, 1, 2, "EH_Broom_", forEver, 0.2);
        bringBarOnce();
    }

    void pointAtPoo() { pointAt(firstTagged(Hen_Poo, Untouched), {0, 90}); }

    void Broom_Action() {
        // While the bar is busy a move counts for nothing: neither the fading nor the progress
        // advances, and the two stay in step.
        if (bar.busy()) return;
        if (Sprite* poo = firstHit(Hen_Poo, bristlesOf(dragBox()), Untouched)) {
            if (rub(poo, -15, Dust_Particle)) {
                Particle(this, poo->position(), 0.1, false, burstZ);
                // Tagged before the arrow is asked for again, so that pointAtPoo passes over this
                // one and finds the next.
                poo->setTag(Used);
                Tap_Indication();
            }
            toolSounds.rub("Mask.mp3", 0.25);
        }
        // Called on every move, hit or not, since the bar may fill after the last thing there was
        // to hit has gone.
        finishIfFull();
    }

    void takeShower() {
        // Asked before bringBarOnce, which sets this very tag; the other way round the throbbing
        // would never begin. It has no end of its own and goes on until Towel_Action stops it.
        if (Shower_Thumb->tag() != Used) Wet_Hen->run(repeat(forEver, press(0.82, wetScale, 0.7)));
        bringBarOnce();
    }

    void Shower_Action() {
        if (bar.busy()) return;
        // The water reaches below the shower head: the box is 50 wide and 100 high, and starts 50
        // under the corner of the dragged picture.
        const Rect spray{dragBox().origin() - Vec2{0, 50}, {50, 100}};
        if (Wet_Hen->tag() == Untouched && spray.intersects(Wet_Hen->box())) {
            if (rub(Wet_Hen, 5, Shower_Particle)) praiseHen(Soaked);
            toolSounds.rub("add_powder.mp3", 1.8);
        }
        finishIfFull();
    }

    void Towel_Action() {
        if (bar.busy()) return;
        if (Wet_Hen->tag() == Soaked && dragBox().intersects(Wet_Hen->box())) {
            if (rub(Wet_Hen, -5, nullptr)) {
                // Ends the throbbing that takeShower began, now that the wet look has faded out.
                Wet_Hen->stopActions();
                praiseHen(Dried);
            }
            toolSounds.rub("Mask.mp3", 0.25);
        }
        finishIfFull();
    }

    void praiseHen(WetTag now) {
        // The burst goes to the wet look's present position, as she may have fluttered elsewhere
        // since the step began.
        Tool_Done_Particle(Wet_Hen->position() + Vec2{0, 150});
        Wet_Hen->setTag(now);
        Tap_Indication();
    }

    // Water and feed.

    void pourWater() {
        if (!tryStart(Water_Jug)) return;
        // The filling and the jug's own pictures both hang on the end of this move, so they start
        // together and only over the bowl.
        Water_Jug->run(moveTo(overBowl, 0.5), [this] {
            Bowl_Water->run(delay(0.5), sound("add_water.mp3"));
            fillBowl(Bowl_Water, "EHV_Water_");
            Call_Anim();
        });
        finishStep(2.7);
    }

    void Call_Anim() {
        const auto frames = [](std::initializer_list<int> numbers) {
            std::vector<PictureRef> pictures;
            for (const int number : numbers)
                pictures.push_back(gallery().picture(numbered("EHV_WaterJug_", number)));
            return animate(pictures, 0.1);
        };
        // Tipping takes 0.6 seconds, pouring 1.2, as two pictures alternate six times, and tipping
        // back 0.5: 2.3 seconds in all.
        Water_Jug->run(frames({1, 2, 3, 4, 5, 6}), repeat(6, frames({8, 9})), frames({5, 4, 3, 2, 1}));
    }

    void pourFeed() {
        if (!tryStart(Feed_Packet)) return;
        pourPacket(Feed_Packet, overBowl, Grain_Particle, {340, 200}, Bowl_Feed, "EHV_Feed_");
        finishStep(2.2);
    }

    void serve(Sprite* bowl) { bowl->run(moveTo(bowlForHen, 1)); }

    // Serves both meals: the sprite and the prefix of its pictures say which bowl empties while
    // she eats. The step ends 1.6 seconds later without any touch.
    void peckAt(Sprite* contents, const std::string& pictures) {
        perform("idle_eating");
        emptyBowl(contents, pictures);
        finishStep(1.6);
    }

    // Touch returns once the props have left, but the hen cannot be taken yet: her Performing tag
    // makes pickHen refuse until offerHen runs as this step's hint.
    void showOff() {
        run(delay(propLeaves), [this] { Touch_Enable(); });
        // Cleared before the show is scheduled, so it plays one round and does not ask for
        // another.
        Show_Loop = false;
        Hen_Skeleton->setTag(Performing);
        schedule(&Egg_Hatching::Enter_Effects, 0.1);
    }

    // Carrying the hen. She follows the finger herself, and the Drag_Sprite stays hidden.

    Step carryingHen(Reaction enter, Reaction aim, Vec2 from) {
        return {.enter = std::move(enter),
                .hint = &Egg_Hatching::offerHen,
                .touch = &Egg_Hatching::pickHen,
                .aim = std::move(aim),
                .drag = &Egg_Hatching::BabyPutTub_Action,
                .release = [=, this] { returnHen(from); }};
    }

    void offerHen() {
        Hen_Skeleton->setTag(Ready);
        invite(Hen_Skeleton, {0, 200});
    }

    void pickHen() {
        // The tag alone is not enough: returnHen makes her Ready at once, though she is still
        // moving for 0.2 seconds, and busy() refuses her until she is back.
        if (Hen_Skeleton->tag() != Ready || Hen_Skeleton->busy() || !touched(Hen_Skeleton)) return;
        Hen_Skeleton->setTag(Carried);
        Hen_Skeleton->setZ(2);
        Hen_Skeleton->setPosition(Touch_Point);
        // Off the ground she casts no shadow; returnHen shows it again if she goes back to the
        // yard.
        Hen_Skeleton->setSlotAlpha("shadow", 0);
        resumeDrag();
    }

    void returnHen(Vec2 place) {
        Hen_Skeleton->setTag(Ready);
        Hen_Skeleton->run(moveTo(place, 0.2), [this] {
            // Lowered only on arrival, so she stays in front during the way back. At 1 she is
            // again behind the nest's front, which is at 2 once she has settled there.
            Hen_Skeleton->setZ(1);
            // The shadow belongs to the yard. Let go during ToCoop she returns to the nest, and
            // stays without one.
            if (Step_No == ToNest) Hen_Skeleton->setSlotAlpha("shadow", 1);
        });
        Reset_Began();
    }

    void BabyPutTub_Action() {
        Hen_Skeleton->setPosition(Touch_Point);
        // A box of 100 by 70 at her centre is tested instead of her whole box, so a wing or tail
        // over the target does not settle her.
        const Rect back{Hen_Skeleton->box().centre(), {100, 70}};
        // The step decides which target counts, so passing over the coop on the way to the nest
        // does nothing.
        if (Step_No == ToNest && back.intersects(overNest)) {
            settleHen(inNest, 1, jumpTo(inNest, 1, 10, 2), "idle_Sitting", {429.76, 350.76});
            // She settles at 1, so eggs and nest front at 2 are drawn before her and she sits
            // inside the nest.
            for (Sprite* egg : Nest_Egg) egg->setZ(2);
            Nest_Front->setZ(2);
        } else if (Step_No == ToCoop && back.intersects(overCoop)) {
            const Action duckingIn = sequence(scaleTo(Item_Scale - 0.3, 0.2), jumpTo(inCoop, 1, 10, 1));
            settleHen(inCoop, 0, duckingIn, "idle_Stand", {102.93, 366.94});
            // She goes down to 0 as the coop comes up to 1, so she ends behind its picture.
            Coop->setZ(1);
        }
    }

    // Ends a carry. She is put at the place first and then hops to that same place, so the hop
    // happens on the spot, wherever the finger had her. Her pose waits for the hop, praise and
    // burst come after 2 seconds, and the next step after 3.
    void settleHen(Vec2 place, int z, const Action& hopping, const std::string& pose, Vec2 burstAt) {
        Touch_Disable();
        Reset_Began();
        Hen_Skeleton->setTag(Settled);
        Hen_Skeleton->setZ(z);
        Hen_Skeleton->setPosition(place);
        Hen_Skeleton->run(sound("Chicken_1.mp3"), hopping, [=, this] { perform(pose, pose); });
        run(delay(2), Appriciation, [=, this] { Particle(this, burstAt, 0, false, 3); });
        finishStep(3);
    }

    // The eggs.

    void switchRadioOn() {
        if (!touched(Radio)) return;
        Radio->setTag(Used);
        Tap_Sound();
        playRadio(Radio, "EH_Radio_", Music_Particle, 9, 1.5);
        finishStep(2);
    }

    // The eggs start at 0, 4 and 8 seconds. Each appears 0.5 later and is full size after another
    // 0.5, so the last one stops the radio at 9 and the hint follows at 11. Lifting the tail takes
    // 2 seconds, so one lift is over before the next begins.
    void layEggs() {
        const auto liftTail = [this] { Hen_Skeleton->run(rotateTo(-10, 0.5), delay(1), rotateTo(0, 0.5)); };
        for (int index = 0; index < eggCount; ++index) {
            const auto laid = [=, this] {
                // Each egg runs this, but only the last may stop the radio and offer the hen.
                if (index < eggCount - 1) return;
                stopRadio(Radio, "EH_Radio_");
                hintAfter(henRests);
            };
            Nest_Egg[index]->run(delay(4 * index), liftTail, sound("ChickenEgg.mp3"), delay(0.5), show(),
                                 backOut(scaleTo(Item_Scale, 0.5)), laid, moveTo(eggPlaces[index], 0.5));
        }
    }

    // No arrow: the eggs throb instead.
    void offerEggs() {
        Touch_Enable();
        for (Sprite* egg : Nest_Egg) {
            // An egg that is already throbbing, or still on the move, is left alone, so a repeated
            // hint does not lay a second throb over the first.
            if (!egg->busy()) egg->run(repeat(forEver, press(Item_Scale - 0.1, Item_Scale, 0.25)));
        }
    }

    void Eggs_Collect() { gathering.dropIfReached(); }

    Sprite* Radio = nullptr;
    Sprite* Coop = nullptr;
    Sprite* Water_Bowl = nullptr;
    Sprite* Bowl_Water = nullptr;
    Sprite* Feed_Bowl = nullptr;
    Sprite* Bowl_Feed = nullptr;
    std::vector<Sprite*> Hen_Poo;
    Sprite* Nest_Back = nullptr;
    Skeleton* Hen_Skeleton = nullptr;
    Sprite* Wet_Hen = nullptr;
    std::array<Sprite*, eggCount> Nest_Egg{};
    Sprite* Nest_Front = nullptr;
    Sprite* Broom_Thumb = nullptr;
    Sprite* Shower_Thumb = nullptr;
    Sprite* Towel_Thumb = nullptr;
    Sprite* Water_Jug = nullptr;
    Sprite* Feed_Packet = nullptr;
    Sprite* Egg_Basket = nullptr;
    std::array<Sprite*, eggCount> Basket_Egg{};
    ParticleSystem* Dust_Particle = nullptr;
    ParticleSystem* Shower_Particle = nullptr;  ///< From the shower in the hand.
    ParticleSystem* Grain_Particle = nullptr;
    ParticleSystem* Music_Particle = nullptr;
    Vec2 henSpot = inYard;  // where she stands, or is about to land
    int Egg_Count = 0;
    bool Show_Loop = true;
};

}  // namespace

const SceneMaker egg::hen = Egg_Hatching::createScene;

}  // namespace game
