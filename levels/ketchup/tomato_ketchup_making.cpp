// Three holes are dug and cleared of caterpillars, then sown, covered and watered; nine tomatoes are picked.

#include <utility>

#include "levels/common/insect_scene.h"
#include "levels/common/sway.h"
#include "levels/ketchup/ketchup.h"
#include "levels/ketchup/tomato_basket.h"
#include "shell/sky.h"

namespace game {
namespace {

using namespace ketchup;

Setting_Panel* TKM_STN = nullptr;
Hand_Indication* TKM_Hand = nullptr;

using enum FieldStep::Name;
// Set on a tomato once it is dropped in the basket; pointAtTomatoes looks for Untouched ones, so
// the arrow passes over those already gathered.
enum TomatoTag { InBasket = 1 };

// The ends of a grown plant's stalks.
constexpr Vec2 low{135, 123};
constexpr Vec2 middle{224, 277};
constexpr Vec2 high{159, 414};

// Positions for one hole. All are in the scene's coordinates except fruit, which is relative to
// the bush, because the tomatoes are added as its children.
struct Bed {
    Vec2 insect;
    Vec2 seed;    ///< Above the hole, into which it slides when it is sown.
    Vec2 packet;  ///< While it pours, and when it is let go afterwards.
    Vec2 stream;
    Vec2 plant;
    std::array<Vec2, 3> fruit;  ///< In the order of ripening.
};
// Kept in the order of threeSpots, since one index serves both. The first plant ripens from its
// middle stalk, the second from its lowest.
constexpr Bed beds[]{{{388, 148}, {365, 210}, {454, 269}, {383, 234}, {375, 142}, {middle, low, high}},
                     {{589, 235}, {568, 296}, {646, 346}, {572, 314}, {580, 228}, {low, middle, high}},
                     {{835, 171}, {817, 237}, {889, 290}, {821, 252}, {817, 166}, {middle, low, high}}};
constexpr double arrowScale = 0.5;
/// A tomato has dropped into the basket, which dips under it for 0.3 s; then the hint comes again.
constexpr double basketDipped = 0.3;
constexpr ArrowLook promptArrow{.wait = arrowAtOnce, .scale = arrowScale};
// A tomato hangs from the top of its box, so the arrow comes down that far to put its tip on the fruit's
// middle rather than on the leaves above it.
constexpr Vec2 tomatoMiddle{0, 15};
// In degrees. The grip turns the can by this angle and the shower is given its negative, 30, so
// the two turns cancel; change the tilt here and both follow.
constexpr double canTilt = -30;

// Each bed is known by one index throughout: beds, Seed_Place and plants all run in the same
// order. A seed's tag, going from Untouched to Sown, decides which hole the arrow points at and
// which one may still be sown.
class Tomato_Ketchup_Making : public InsectScene {
public:
    static std::unique_ptr<Scene> createScene() {
        return Scene::of<Tomato_Ketchup_Making>("Tomato_Ketchup_Making");
    }

    Tomato_Ketchup_Making()
        : InsectScene({.panel = TKM_STN,
                       .hand = TKM_Hand,
                       .arrowOffset = {0, 60},
                       .arrowLook = {.scale = arrowScale},
                       .fitAbout = {0.5, 0.5},
                       .next = machine,
                       .transition = {Transition::FadeUp, 1},
                       .ending = {.shine = false, .handOverAfter = 2.5}},
                      {.spots = threeSpots,
                       .spadeArrow = {0, 80},
                       .parkedArrow = {0, 50},
                       .digArrow = {0, 60},
                       .coverArrow = {0, 85}}) {
        // Seed_Packet, Can_Thumb and Basket are null until the tools are laid out, and the steps
        // below read them, so the layout has to come first.
        layOutBeds();
        layOutTools();
        setStep(Dig, withTools(digStep({}), {Dig_Thumb}));
        setStep(Pluck, withTools(pluckStep({}, {.holdingPicture = "TKM_Pluker_Use.png",
                                                .gripAnchor = {0.5, 0},
                                                .pickReach = {0, -25, 100, 50},
                                                .dropReach = {-50, 0, 230, 50},
                                                .dishMouth = sidePanelMouth,
                                                .dishArrow = {-50, 40},
                                                .aimLook = {.wait = arrowLate, .scale = arrowScale}}),
                                 {Plucker_Thumb, Insect_Dish}, swappingLate.hintingAt(afterSlowSwap)));
        // Between holes the packet lies on the field as Drag_Sprite while Seed_Packet only carries
        // the state, so the hint has to choose which of the two to point at.
        setStep(Sow,
                {.tools = {Seed_Packet},
                 .change = swappingLate.hintingAt(afterSlowSwap),
                 .grip = {.anchor = {0.5, 0.5}},
                 .hint = [this] { pointAt(midSowing() ? Drag_Sprite : Seed_Packet, Vec2(0, 90)); },
                 .touch = &Tomato_Ketchup_Making::takePacket,
                 .aim = [this] { pointAt(firstTagged(Seed_Place, Untouched), Vec2(0, 60), promptArrow); },
                 .drag = &Tomato_Ketchup_Making::Seed_Action,
                 .release = &Tomato_Ketchup_Making::releasePacket});
        setStep(Cover, withTools(coverStep({}), {Dig_Thumb}, swapping));
        // The hint points at the can only while some hole is still dry; once Watered_Count reaches
        // spotCount() it passes null instead.
        setStep(Water,
                {.tools = {Can_Thumb},
                 .change = swapping,
                 .tool = Can_Thumb,
                 .grip = {.anchor = {0.6, 1}, .rotation = canTilt},
                 .hint = [this] { pointAt(Watered_Count < spotCount() ? Can_Thumb : nullptr, Vec2(0, 95)); },
                 .picked = can.picking(),
                 .aim = [this] { can.aim(firstTagged(Seed_Place, Sown), {.scale = arrowScale}); },
                 .drag = &Tomato_Ketchup_Making::Water_Action});
        setStep(Gather, {.tools = {Basket},
                         .change = swapping,
                         .hint = &Tomato_Ketchup_Making::pointAtTomatoes,
                         .touch = &Tomato_Ketchup_Making::pickTomato,
                         .aim = [this] { pointAt(Basket, Vec2(0, 85)); },
                         .drag = &Tomato_Ketchup_Making::Tomato_Action});
        setStep(Finale, {.enter = [this] {
                    playSound("Tool_Exit.mp3");
                    lingeringFinale(Basket, Item_Scale + 0.3);
                }});
    }

private:
    // Compares only the number of entries; that they stand in the same order has to be kept by
    // hand.
    static_assert(std::size(beds) == std::size(threeSpots), "a bed for each spot of the field");

    // Everything belonging to a bed is added in one pass, so the n-th seed, plant and hole go
    // together. sow and Water_Action rely on this when they carry an index from one list to
    // another.
    void layOutBeds() {
        for (const Bed& bed : beds) {
            addHole();
            addCrawler("TKM_Insect.png", bed.insect);
            // Hidden at first, yet already the target of the packet: Seed_Action tests the dragged
            // box against these seeds.
            Seed_Place.push_back(addSprite("TKM_Flower_Seed.png",
                                           {.at = bed.seed, .scale = Item_Scale - 0.2, .visible = false}));
            addPile();
            addMarker();
            // The reference is good only within this pass, as the next emplace_back may move the
            // vector's elements.
            Plant& plant = plants.emplace_back();
            // Has no picture until Water_Action plays the growing frames. The anchor at the bottom
            // centre keeps its foot in place whatever the size of the frame.
            plant.bush = addSprite("", {.at = bed.plant, .scale = Item_Scale, .anchor = {0.5, 0}});
            // As children of the bush the tomatoes move with its swaying. Each starts at scale 0
            // and is anchored at its top, so it swells downwards from the stalk.
            for (const Vec2 stalk : bed.fruit) {
                plant.tomatoes.push_back(plant.bush->addSprite(
                    "TKM_Tomato.png", {.at = stalk, .scale = 0, .anchor = {0.5, 1}, .visible = false}));
            }
        }
    }

    void layOutTools() {
        addSpade();
        Seed_Packet = addItem("TKM_Seed.png", {-892, 119});
        Can_Thumb = addItem("CMV_Water_Can_Thumb.png", {-854, 200});
        addSidePanel("TKM_Side_Panel.png");
        Plucker_Thumb = addItem("TKM_Pluker_Thumb.png", {-882, 80});
        Basket = add<TomatoBasket>({.at = {-890, 100}, .scale = Item_Scale}, 0);
        can.hang({.shower = "TKM_Waterjug_Particle.plist",
                  .rose = {60, 230},
                  .showerTurn = -canTilt,
                  .stream = WateringCan::besideTippedCan});
        // One stream serves all the holes; sow moves it to the right bed before each pour.
        Seed_Particle = add<ParticleSystem>({.z = 2}, "TKM_Seed_Particle.plist", ParticleSystem::Grouped);
        guard({Seed_Packet});
        // The jar comes from the right, and goes back only half as far.
        toolWay(Insect_Dish, slidingIn(Right), backIn(moveBy({500, 0}, 0.5)));
    }

    void Enter_Effect() override {
        // The bushes are still without a picture here, but they are already swaying when the
        // plants come up.
        for (const Plant& plant : plants) sway(plant.bush, 4, 2, 5);
        sky.start();
    }

    // Sowing. One packet serves all three holes, and waits on the field between them.

    bool midSowing() const { return Seed_Packet->name() == "NO_END"; }

    void takePacket() {
        // The packet is first tried at its own place. Failing that, a touch on the visible
        // Drag_Sprite takes up the packet left lying on the field.
        if (!tryPick(Seed_Packet) && Drag_Sprite->visible() && touched(Drag_Sprite)) resumeDrag();
    }

    void releasePacket() {
        // After the first hole the packet returns to where it last poured, for Sow_Spot is then
        // sure to be set; before that it goes back to its starting place.
        if (midSowing()) {
            Drag_Sprite->run(moveTo(beds[Sow_Spot].packet, 0.2));
        } else {
            flyBack();
        }
        Reset_Began();
    }

    void Seed_Action() {
        // Only an Untouched seed counts, so passing over a hole that is already sown does nothing.
        if (Sprite* seed = firstHit(Seed_Place, dragBox(), Untouched)) return sow(seed);
        // The flag is cleared as it is read, so the indication comes once after each hand-back and
        // not on every move.
        if (std::exchange(Hint_On_Move, false)) Tap_Indication();
    }

    void sow(Sprite* seed) {
        Reset_Began();
        Sow_Spot = indexOf(Seed_Place, seed);
        // Counted before the pour, and compared only when the pour is over: with three holes,
        // counts 1 and 2 hand the packet back and 3 ends the sowing.
        ++Sown_Count;
        seed->setTag(Sown);
        // This name is the state that midSowing() reads, and so it steers the hint, the touch and
        // the release.
        Seed_Packet->setName("NO_END");
        Drag_Sprite->setPosition(beds[Sow_Spot].packet);
        Seed_Particle->setPosition(beds[Sow_Spot].stream);
        Seed_Particle->setZ(2);  // in front of the packet
        pourPacket(seed, Seed_Particle,
                   [this] { Sown_Count < spotCount() ? handPacketBack() : endSowing(); });
    }

    // Follows each pour but the last. Drag_Sprite stays in use as the packet, and the next move
    // that meets no unsown hole brings the tap indication.
    void handPacketBack() {
        Tool_In_Hand = true;
        Tool_Indication();
        Hint_On_Move = true;
    }

    // The packet is put down where it poured last, and goes from there as the next step begins, at once.
    void endSowing() {
        // The real packet takes over at the exact place of Drag_Sprite before that is hidden, so
        // the exchange does not show.
        Seed_Packet->setName("END");
        Seed_Packet->setPosition(Drag_Sprite->position());
        Seed_Packet->setVisible(true);
        Drag_Sprite->setVisible(false);
        Tool_Entry_Exit();
    }

    // Watering.

    void Water_Action() {
        waterSeeds(Waving::PostponesTheEnd, [this](int spot) {
            Tool_Done_Particle(Seed_Place[spot]->position());
            Frame_Animation_WO_SOUND(plants[spot].bush, 0, 1, 6, "TKM_Tomato_Plant_", 1, 0.5);
            // The fruit of a plant appears 2.5, 2.8 and 3.1 s after the watering, in the order
            // given in its bed, and each takes 0.8 s to swell.
            for (int k = 0; Sprite * tomato : plants[spot].tomatoes) {
                tomato->run(delay(2.5 + 0.3 * k++), show(), sound("Button_Scale.mp3"), scaleTo(1, 0.8),
                            [tomato] { Jelly_effect(tomato, 0, forEver); });
            }
        });
    }

    // Gathering.

    // The arrow ends up over the last plant that bears fruit, and bobs the more for each before it.
    void pointAtTomatoes() {
        for (const Plant& plant : plants) pointAt(firstTagged(plant.tomatoes, Untouched), tomatoMiddle);
    }

    void pickTomato() {
        for (int p = 0; p < std::ssize(plants); ++p) {
            // The plants are tried from first to last and the first success ends the search; if
            // nothing is picked, the stored indices stay as they were.
            if (!tryPickFirst(plants[p].tomatoes)) continue;
            Picked_Plant = p;
            Picked_Tomato = indexOf(plants[p].tomatoes, Tool_Thumb);
            return;
        }
    }

    // Runs as the tomato is dragged and does nothing until its box meets the basket's.
    void Tomato_Action() {
        if (!dragBox().intersects(Basket->box())) return;
        Reset_Began();
        Drag_Sprite->setVisible(false);
        playSound("Tool_Exit.mp3");
        Sprite* picked = plants[Picked_Plant].tomatoes[Picked_Tomato];
        // Ends the endless jelly motion begun in Water_Action.
        picked->stopActions();
        picked->setTag(InBasket);
        ++Total_Tomato;

        constexpr Vec2 fall{0, -50};
        // Incremented before use, so the first tomato dropped is number 1.
        Sprite* landing = Basket->tomato(++Basket_Count);
        // Raised by 50 and then moved down by 50, the tomato ends exactly at the place it was
        // given in the basket.
        landing->setPosition(landing->position() - fall);
        landing->run(show(), moveBy(fall, 0.15));
        // 0.1 s of waiting and two moves of 0.1 s make up the 0.3 s of basketDipped. The moves
        // cancel out, leaving the basket where it stood.
        Basket->run(delay(0.1), moveBy({0, -15}, 0.1), moveBy({0, 15}, 0.1),
                    [this] { Tool_Done_Particle(Basket->position()); });
        hintAfter(basketDipped);
        // tomatoCount must agree with the fruit in beds, 3 × 3 = 9: a larger number would never be
        // reached. The 0.35 s lets the dip finish first.
        if (Basket_Count == tomatoCount) finishStep(0.35);
    }

    struct Plant {
        Sprite* bush;
        std::vector<Sprite*> tomatoes;
    };

    // Members are initialised in the order of declaration, so these four are added to the scene
    // one after the other, and before anything the constructor lays out.
    Sprite* Background = addBackdrop("TKM_Back_Bg.png");
    Sky sky{*this, {.birdScale = Item_Scale - 0.3}};
    Sprite* Tree = addSprite("TKM_Tree.png", {.at = {1093, 590}});
    Sprite* Foreground = addBackdrop("TKM_Bg.png");
    std::vector<Plant> plants;
    Sprite* Seed_Packet = nullptr;
    Sprite* Can_Thumb = nullptr;
    TomatoBasket* Basket = nullptr;
    ParticleSystem* Seed_Particle = nullptr;
    // The bed sown last; it has a meaning only once sow has run.
    int Sow_Spot = 0;
    bool Hint_On_Move = false;
    // Set together with Picked_Tomato by pickTomato, and used by Tomato_Action to find the tomato
    // again.
    int Picked_Plant = 0;
    int Picked_Tomato = 0;
    int Basket_Count = 0;
};

}  // namespace

const SceneMaker ketchup::field = Tomato_Ketchup_Making::createScene;

}  // namespace game
