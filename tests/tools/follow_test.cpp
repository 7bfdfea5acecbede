#include "levels/common/activity_scene.h"
#include "shell/level_screen.h"
#include "tests/support/play.h"
#include "tools/playtest/follower.h"

namespace playtest {
namespace {

game::Setting_Panel* TST_STN = nullptr;
game::Hand_Indication* TST_Hand = nullptr;

constexpr Vec2 toolPlace{250, 250};
constexpr Rect bowlMouth{800, 300, 120, 60};

constexpr Rect firstMouth{950, 480, 120, 60};

/// One step: the bowl goes into a first basket, if there is one, and stays in the hand; then into the last
/// basket, where an arrow points with its tip `tipOff` units above the mouth.
template <int tipOff, bool firstBasket>
class Baskets : public game::ActivityScene {
public:
    // The arrow comes quickly, whatever a scene's usual: these count what the child does, not how long it
    // waits.
    Baskets()
        : ActivityScene({.panel = TST_STN,
                         .hand = TST_Hand,
                         .arrowLook = {.wait = 0.1},
                         .next = game::LevelScreen::createScene}) {
        setStep(0, {.enter = [this] { hintAfter(0.1); },
                    .tool = Bowl,
                    .aim =
                        [this] {
                            const Vec2 tip =
                                firstFilled ? bowlMouth.centre() + Vec2{0, tipOff} : firstMouth.centre();
                            showArrow(tip + Vec2{0, arrowLength});
                        },
                    .drag =
                        [this] {
                            if (!firstFilled) {
                                if (!dragBox().intersects(firstMouth)) return;
                                firstFilled = true;
                                FirstFull->setVisible(true);
                                return Tap_Indication();
                            }
                            if (!dragBox().intersects(bowlMouth)) return;
                            Drag_Sprite->setVisible(false);
                            Full->setVisible(true);
                            Reset_Began();
                            finishStep();
                        }});
        setStep(1, {.enter = [this] { handOver(); }});
    }

private:
    static constexpr double arrowLength = 152 / 1.6875 * 0.7;  // the arrow's picture, at the usual look
    bool firstFilled = !firstBasket;
    Sprite* Bowl = addItem("CMV_Corn_Bowl.png", toolPlace);
    Sprite* FirstFull = addSprite("CMV_Corn_Seeds.png", {.at = firstMouth.centre(), .visible = false});
    Sprite* Full = addSprite("CMV_Corn_Seeds.png", {.at = bowlMouth.centre(), .visible = false});
};

template <int tipOff>
using Basket = Baskets<tipOff, false>;
template <int tipOff>
using TwoBaskets = Baskets<tipOff, true>;

template <template <int> class Fixture, int tipOff>
SceneReport follow() {
    Session session;
    director().replaceScene([] { return Scene::of<Fixture<tipOff>>("Basket"); }, {});
    director().settle();
    return followScene(session);
}

TEST(Follow, CountsAHintThatLeadsToTheTargetAndOneThatDoesNot) {
    const SceneReport onTarget = follow<Basket, 0>();
    EXPECT_EQ(onTarget.followed, 2);  // the bowl taken up, and into the basket
    EXPECT_EQ(onTarget.missed, 0);
    EXPECT_TRUE(onTarget.finished);

    const SceneReport above = follow<Basket, 150>();
    EXPECT_GE(above.missed, 3) << testing::PrintToString(above.notes);
    EXPECT_FALSE(above.finished);
    EXPECT_THAT(above.notes.back(), testing::HasSubstr("led nowhere"));
}

// Where the hint moves on while the tool stays in the hand, what the finger carries on is judged anew.
TEST(Follow, JudgesEachPlaceThatAToolInTheHandIsShown) {
    const SceneReport both = follow<TwoBaskets, 0>();
    EXPECT_EQ(both.followed, 3) << testing::PrintToString(both.notes);  // the bowl taken up, both baskets
    EXPECT_EQ(both.missed, 0);
    EXPECT_TRUE(both.finished);

    const SceneReport second = follow<TwoBaskets, 150>();
    EXPECT_GE(second.missed, 3) << testing::PrintToString(second.notes);
    EXPECT_FALSE(second.finished);
    for (const Vec2 missed : second.missedAt) EXPECT_NEAR(missed.x, bowlMouth.centre().x, 1);
}

}  // namespace
}  // namespace playtest
