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

// The arrow comes quickly, whatever a scene's usual: these count what the child does, not how long it waits.
game::ActivityScene::Setup quickArrows() {
    return {.panel = TST_STN,
            .hand = TST_Hand,
            .arrowLook = {.wait = 0.1},
            .next = game::LevelScreen::createScene};
}

/// One step: the bowl goes into a first basket, if there is one, and stays in the hand; then into the last
/// basket, where an arrow points with its tip `tipOff` units above the mouth.
template <int tipOff, bool firstBasket>
class Baskets : public game::ActivityScene {
public:
    Baskets() : ActivityScene(quickArrows()) {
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

/// The bowl, pointed at, comes up in the hand, and nothing shows where it goes. With `thenNoHint`, taking it
/// up is all that its step asks, and the next shows nothing and has nothing to touch.
template <bool thenNoHint>
class LiftOnly : public game::ActivityScene {
public:
    LiftOnly() : ActivityScene(quickArrows()) {
        setStep(0, {.enter = [this] { hintAfter(0.1); },
                    .tool = Bowl,
                    .picked =
                        [this] {
                            if (thenNoHint) finishStep();
                        },
                    .aim = [] {}});
        if (thenNoHint) setStep(1, {.hint = [] {}});
    }

private:
    Sprite* Bowl = addItem("CMV_Corn_Bowl.png", toolPlace);
};

template <class Fixture>
SceneReport follow() {
    Session session;
    director().replaceScene([] { return Scene::of<Fixture>("Basket"); }, {});
    director().settle();
    return followScene(session);
}

template <template <int> class Fixture, int tipOff>
SceneReport follow() {
    return follow<Fixture<tipOff>>();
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

// A hint that lifts a tool, after which nothing shows where it goes, is followed; a scene that goes no
// further is given up at that hint, and not left for want of one. One that comes to a step that shows nothing
// still is.
TEST(Follow, TellsAHintThatOnlyLiftsAToolFromAStepWithoutAHint) {
    const SceneReport lifted = follow<LiftOnly<false>>();
    EXPECT_GE(lifted.followed, 1) << testing::PrintToString(lifted.notes);
    EXPECT_EQ(lifted.missed, 0);
    EXPECT_FALSE(lifted.finished);
    EXPECT_FALSE(lifted.stoppedWithoutHint);
    EXPECT_THAT(lifted.notes.back(), testing::HasSubstr("only lifts a tool"));

    const SceneReport thenNone = follow<LiftOnly<true>>();
    EXPECT_EQ(thenNone.followed, 1) << testing::PrintToString(thenNone.notes);
    EXPECT_EQ(thenNone.missed, 0);
    EXPECT_FALSE(thenNone.finished);
    EXPECT_TRUE(thenNone.stoppedWithoutHint);
}

}  // namespace
}  // namespace playtest
