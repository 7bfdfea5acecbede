// One after another, the bottles are taken from the rack, filled from the churn, capped and sent off.

#include "levels/common/activity_scene.h"
#include "levels/common/rub_bar.h"
#include "levels/milk/milk.h"
#include "shell/sky.h"

namespace game {
namespace {

// Fetch and Pour take turns until every bottle is full: a bottle dragged to the Filling_Spot is
// uncapped there, a tap on the churn fills it, and sendBottleOff either goes back to Fetch or ends
// the scene. Bottle_No carries the choice from one step to the next: liftBottle sets it from the
// rack bottle picked up, and what follows reaches that bottle's larger sprites through bottle().
// The churn's tag keeps a second tap from pouring while a bottle is still being dealt with.
Setting_Panel* MMV5_STN = nullptr;
Hand_Indication* MMV5_Hand = nullptr;

using enum milk::BottlingStep::Name;
constexpr int Used = 1;  // the tag of a bottle that has left the rack, and of the churn while it pours

// Column by column, the upper shelf first.
constexpr Vec2 Bottle_Rack[]{{458, 425}, {458, 350}, {495, 424}, {497, 350}, {529, 424}, {532, 351},
                             {566, 424}, {569, 351}, {602, 424}, {607, 352}, {638, 424}, {644, 351},
                             {674, 424}, {680, 350}, {708, 425}, {714, 348}};
constexpr int TOTAL_MBTL = 8;
// layOut indexes Bottle_Rack up to this count, so more than 16 would read past its end. The end of
// the scene is tested only after a bottle has been filled, so with none it would not be reached.
static_assert(TOTAL_MBTL >= 1 && TOTAL_MBTL <= std::ssize(Bottle_Rack));

constexpr Vec2 Filling_Spot{573, 187};
constexpr Vec2 capOn{572, 242};
constexpr Vec2 capOff{633, 145};
constexpr double pourFrame = 0.15;  // seconds for each picture of the pouring

Action hop(Vec2 to) { return jumpTo(to, 0.3, 50, 1); }

class MilkMaking5_View : public ActivityScene {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::of<MilkMaking5_View>("MilkMaking5_View"); }

    MilkMaking5_View()
        : ActivityScene({.panel = MMV5_STN,
                         .hand = MMV5_Hand,
                         .arrowOffset = {0, 70},
                         .arrowLook = {.wait = arrowAtOnce, .scale = 0.5},
                         .starZ = 1,
                         .ending = {.shine = false, .handOverAfter = 0}}) {
        layOut();
        setStep(Fetch, {.enter = [this] { hintAfter(nextFrame); },
                        .hint = [this] { pointAt(firstTagged(Rack_Bottle, Untouched)); },
                        .touch = [this] { tryPickFirst(Rack_Bottle); },
                        .picked = &MilkMaking5_View::liftBottle,
                        .aim = [this] { pointAt(bottle().milk); },
                        .drag = &MilkMaking5_View::Bottol_Action,
                        .release = &MilkMaking5_View::putBottleBack});
        setStep(Pour, {.enter = [this] { hintAfter(nextFrame); },
                       .hint = [this] { pointAt(Churn, Vec2(-20, 70)); },
                       .touch = &MilkMaking5_View::tapChurn});
        setStep(BetweenBottles, {});
    }

private:
    /// What belongs to one bottle of the rack: its shadow there, and its larger self at the Filling_Spot.
    struct Bottle {
        Sprite *shadow, *back, *milk, *front, *cap;
    };

    // The order of adding matters: all the backs come before Milk_Stream, and the milk, fronts and
    // caps after it, so the stream runs between the back and the front of whichever bottle stands
    // at the Filling_Spot.
    void layOut() {
        const auto addHidden = [this](const std::string& picture, Vec2 at) {
            return addSprite(picture, {.at = at, .scale = Item_Scale, .visible = false});
        };
        for (int i = 0; i < TOTAL_MBTL; ++i) {
            bottles_[i].shadow = addItem("MMV5_StandBottol_Shadow.png", Bottle_Rack[i]);
            Rack_Bottle[i] = addItem("MMV5_StandBottol.png", Bottle_Rack[i]);
        }
        Churn = addItem("MMV5_MilkCan_1.png", {505, 237});
        for (Bottle& each : bottles_) each.back = addHidden("MMV5_Use_Bottol_Back.png", Filling_Spot);
        Milk_Stream = addItem("", {571, 211});
        for (Bottle& each : bottles_) {
            each.milk = addItem("", Filling_Spot);
            each.front = addHidden("MMV5_Use_Bottol_Up.png", Filling_Spot);
            each.cap = addHidden("MMV5_Use_Bottol_Cap1.png", capOn);
        }
        bar.addTop();
    }

    void Enter_Effect() override { sky.start(); }

    const Bottle& bottle() const { return bottles_[Bottle_No - 1]; }

    void liftBottle() {
        // The rack and bottles_ share their indices, and Bottle_No counts from 1: picking up
        // Rack_Bottle[2] gives 3, and bottle() returns bottles_[2].
        Bottle_No = indexOf(Rack_Bottle, Tool_Thumb) + 1;
        bottle().shadow->setVisible(false);
    }

    void putBottleBack() {
        bottle().shadow->run(delay(0.2), show());
        stopAndFlyBack();
        Reset_Began();
    }

    void Bottol_Action() {
        constexpr double uncapping = 0.82;
        // The front is still hidden here; its box marks where the bottle has to be brought.
        if (!dragBox().intersects(bottle().front->box())) return;
        Reset_Began();
        // The cap waits 0.3 seconds and hops for 0.3, so it lands at 0.6, within the 0.82 for
        // which touches are held off and the next step is put back.
        Touch_Duration(uncapping);
        finishStep(uncapping);
        toolSounds.play("put sound.mp3");
        Tool_Thumb->setTag(Used);
        Drag_Sprite->setVisible(false);
        for (Sprite* part : {bottle().back, bottle().front, bottle().cap}) part->setVisible(true);
        bottle().cap->run(delay(0.3), hop(capOff), [this] { Tool_Done_Particle(Filling_Spot); });
    }

    void tapChurn() {
        if (Churn->tag() != Untouched || !touched(Churn)) return;
        cancelHint();
        Tap_Sound();
        Churn->setTag(Used);
        ++Filled_Count;

        // Each is timed from the tap.
        Frame_Animation_WO_SOUND(Churn, 0, 1, 3, "MMV5_MilkCan_", 1, pourFrame);
        // The delays fit together: the churn tips in 3 x 0.15 = 0.45 seconds, then the stream
        // shows for 15 x 0.15 = 2.25, until 2.7. The bottle's seven pictures run from 1.5 to 2.55.
        // The churn rights itself from 2.7 to 3, and the cap hops back at 3.1. A change to
        // pourFrame needs the literal delays changed with it.
        Milk_Stream->run(
            delay(0.45), show(), [this] { toolSounds.play("pour_liquid.mp3"); }, delay(2.25), hide());
        Frame_Animation_WO_SOUND(Milk_Stream, 0.45, 1, 15, "MMV5_CanMilk_Frame_", 1, pourFrame);
        Frame_Animation_WO_SOUND(bottle().milk, 1.5, 1, 7, "MMV5_Use_Bottol_Milk_", 1, pourFrame);
        Reverse_Frame_Animation(Churn, 2.7, 1, 2, "MMV5_MilkCan_", 1, pourFrame);
        bottle().cap->run(delay(3.1), hop(capOn), [this] { sendBottleOff(); });
    }

    void sendBottleOff() {
        Tool_Done_Particle(Filling_Spot);
        const Action ride = sequence(delay(0.22), moveBy({1000, 0}, 0.5));
        for (Sprite* part : {bottle().back, bottle().milk, bottle().front}) part->run(ride);
        bottle().cap->run(ride, [this] {
            // BetweenBottles has no reactions, and it must begin before the churn is freed. If
            // Pour were still the step, a tap in the half second before View_Done would pour again
            // and take Filled_Count past TOTAL_MBTL.
            beginStep(BetweenBottles);
            Churn->setTag(Untouched);
            if (Filled_Count == TOTAL_MBTL) {
                schedule(&MilkMaking5_View::View_Done, 0.5);
            } else {
                goOnTo(Fetch);
            }
        });
    }

    RubBar bar{*this};
    Sprite* Background = addBackdrop("MMV2_BG1.png");
    Sky sky{*this, {}};
    Sprite* Foreground = addBackdrop("MMV5_BG1.png");
    std::array<Sprite*, TOTAL_MBTL> Rack_Bottle{};
    std::array<Bottle, TOTAL_MBTL> bottles_{};
    Sprite* Churn = nullptr;
    Sprite* Milk_Stream = nullptr;
    int Bottle_No = 1;  // the one in hand or being filled, from 1
    int Filled_Count = 0;
};

}  // namespace

const SceneMaker milk::bottling{MilkMaking5_View::createScene,
                                {"common", "milk/bottling", "milk/pasture_sky", "panel"}};

}  // namespace game
