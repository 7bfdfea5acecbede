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

/// One step: the bowl goes in the basket, where an arrow points with its tip `tipOff` units above the mouth.
template <int tipOff>
class Basket : public game::ActivityScene {
public:
    Basket() : ActivityScene({.panel = TST_STN, .hand = TST_Hand, .next = game::LevelScreen::createScene}) {
        setStep(0, {.enter = [this] { hintAfter(0.1); },
                    .tool = Bowl,
                    .aim =
                        [this] {
                            showArrow(bowlMouth.at({0.5, 0.5}) + Vec2{0, arrowLength + tipOff});
                        },
                    .drag =
                        [this] {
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
    Sprite* Bowl = addItem("CMV_Corn_Bowl.png", toolPlace);
    Sprite* Full = addSprite("CMV_Corn_Seeds.png", {.at = bowlMouth.centre(), .visible = false});
};

template <int tipOff>
SceneReport follow() {
    Session session;
    director().replaceScene([] { return Scene::of<Basket<tipOff>>("Basket"); }, {});
    director().settle();
    return followScene(session);
}

TEST(Follow, CountsAHintThatLeadsToTheTargetAndOneThatDoesNot) {
    const SceneReport onTarget = follow<0>();
    EXPECT_EQ(onTarget.followed, 1);
    EXPECT_EQ(onTarget.missed, 0);
    EXPECT_TRUE(onTarget.finished);

    const SceneReport above = follow<150>();
    EXPECT_EQ(above.followed, 0) << testing::PrintToString(above.notes);
    EXPECT_GE(above.missed, 3);
    EXPECT_FALSE(above.finished);
    EXPECT_THAT(above.notes.back(), testing::HasSubstr("led nowhere"));
}

}  // namespace
}  // namespace playtest
