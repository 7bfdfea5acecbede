// A touch that the system takes away (a notification pulled down, a palm rejected) ends a drag in every kind
// of step, in the scenes that share the base and in the shop.

#include <set>

#include "levels/cookie/cookie.h"
#include "levels/corn/corn.h"
#include "levels/egg/egg.h"
#include "levels/flower/flower.h"
#include "levels/honey/honey.h"
#include "levels/wool/wool.h"
#include "shop/shop.h"
#include "tests/support/play.h"
#include "tools/playtest/guide.h"

namespace playtest {
namespace {

struct Held {
    std::string kind;  ///< Of the step, and what the tool does in it.
    std::string scene;
    int step;
    /// The shop's sale goes on only after the product has been made in its level.
    bool afterLevel = false;
};

const Held held[]{
    {"CarryTheBill", "Shoping_View", game::shop::GiveBill, true},
    {"CarryTheHen", "Egg_Hatching", game::egg::ToNest},
    {"PourFromTheCan", "CornMaking_View", game::corn::Water},
    {"PourFromTheTippedCan", "Honey_Making", game::honey::Water},
    {"RubWithTheShower", "Egg_Hatching", game::egg::Shower},
    {"RubWithTheTrowel", "CookieMaking_View", game::cookie::FieldStep::Bury},
    {"CutWithTheTrimmer", "Sheep_View", game::wool::Shear},
    {"CutWithTheScissors", "FlowerMaking1_View", game::flower::PlantingStep::Cut},
    {"CutWithTheSickle", "CookieMaking_View", game::cookie::FieldStep::Cut},
};

/// Every node's tag, in order: what the scene has counted.
std::vector<int> tags(const View& view) {
    std::vector<int> tags;
    for (const Node* node : view.nodes()) tags.push_back(node->tag());
    return tags;
}

std::set<const ParticleSystem*> activeEffects(const View& view) {
    std::set<const ParticleSystem*> effects;
    for (const Node* node : view.nodes()) {
        if (const auto* effect = dynamic_cast<const ParticleSystem*>(node); effect && effect->isActive())
            effects.insert(effect);
    }
    return effects;
}

/// The scene played to a moment in the step: the tool is held by finger 1 on its way from its place to where
/// it counts, and finger 2, which takes nothing, is down elsewhere.
struct Holding : Play {
    // The shop's customer wants corn, whose level is short.
    explicit Holding(const Held& held) : Play(held.scene, {.product = 5}) {
        if (held.afterLevel) {
            walker.playUntil([] { return director().hasCoveredScene(); });
            walker.playUntil([] { return !director().hasCoveredScene(); });
        }
        reach(held.step, 0);
        awaitArrow();
        const Plan plan = Guide::advise(held.scene, view);
        if (!plan.press || !plan.goal) throw std::runtime_error("the guide knows no tool and goal here");
        tool = view.onStage(*plan.press);
        goal = view.onStage(*plan.goal);
        loopsBefore = runningLoops();
        effectsBefore = activeEffects(view);
        down(1, tool);
        if (!view.toolInHand()) throw std::runtime_error("the tool was not picked up");
        move(1, tool + (goal - tool) * 0.5);  // at work wherever it is
        down(2, view.onStage({1000, 500}));
    }

    std::set<std::string> runningLoops() const {
        std::set<std::string> loops;
        for (const Sound& sound : sounds) {
            if (sound.loop && !sound.stopped) loops.insert(sound.file);
        }
        return loops;
    }

    Vec2 tool, goal;
    std::set<std::string> loopsBefore;
    std::set<const ParticleSystem*> effectsBefore;
};

struct LostTouch : testing::TestWithParam<Held> {};

TEST_P(LostTouch, LetsTheToolGoAsALiftDoesButCountsNothingAndTheNextTouchStartsAfresh) {
    // The same moment, played again, with a lift: sessions with the same input run alike.
    std::vector<int> afterLift;
    {
        Holding lifted(GetParam());
        lifted.up(1);
        lifted.move(2, lifted.goal);
        lifted.wait(game::flyBackTime + 0.05);
        afterLift = tags(lifted.view);
    }
    Holding play(GetParam());
    ASSERT_FALSE(play.view.seen("BT_SETTING"));
    play.cancel(1);
    play.move(2, play.goal);
    EXPECT_FALSE(play.view.toolInHand());
    play.wait(game::flyBackTime + 0.05);
    EXPECT_EQ(tags(play.view), afterLift) << "it counts what a lift counts, and the other finger nothing";
    EXPECT_TRUE(std::ranges::includes(play.loopsBefore, play.runningLoops())) << "the tool's sounds stop";
    EXPECT_TRUE(std::ranges::includes(play.effectsBefore, activeEffects(play.view))) << "and its effects";
    EXPECT_TRUE(play.view.seen("BT_SETTING") && play.view.seen("BT_Level")) << "the buttons come back";
    play.up(2);

    play.wait(1);  // for what slid in as the tool was picked up
    play.awaitArrow();
    const Plan again = Guide::advise(GetParam().scene, play.view);
    ASSERT_TRUE(again.press.has_value());
    EXPECT_THAT(play.view.onStage(*again.press), IsNear(play.tool, 1)) << "the tool is home, under its arrow";
    play.down(3, play.tool);
    EXPECT_TRUE(play.view.toolInHand()) << "and is picked up afresh";
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfStep, LostTouch, testing::ValuesIn(held),
                         [](const auto& row) { return row.param.kind; });

// The rake, once laid on its strip, is no longer in the hand: the scene hears the finger's moves itself.
TEST(LostTouchOnARake, LeavesTheStrokeToEndByItselfAndTheNextFingerStrokesAgain) {
    Play play("CookieMaking_View");
    play.reach(game::cookie::FieldStep::Rake, 0);
    play.awaitArrow();
    const auto next = [&] { return Guide::advise("CookieMaking_View", play.view); };
    const Plan laying = next();
    ASSERT_TRUE(laying.press && laying.goal);
    play.down(1, play.view.onStage(*laying.press));
    play.move(1, play.view.onStage(*laying.goal));
    ASSERT_FALSE(play.view.toolInHand()) << "the rake lies on its strip";
    play.wait(1);  // the rake settles
    const Plan stroke = next();
    ASSERT_TRUE(stroke.swipe);
    play.move(1, play.view.onStage(*stroke.press));
    play.move(1, play.view.onStage(*stroke.goal));
    const auto raking = [&] {
        return std::ranges::any_of(play.sounds, [](const Session::Sound& sound) {
            return sound.file == "Rakes_Move.mp3" && !sound.stopped;
        });
    };
    ASSERT_TRUE(raking());
    play.cancel(1);
    play.wait(2);
    EXPECT_FALSE(raking()) << "the stroke has ended, and its sound with it";
    EXPECT_TRUE(play.view.seen("BT_SETTING"));

    const Plan again = next();
    ASSERT_TRUE(again.swipe) << "the strip wants a second stroke";
    play.down(2, play.view.onStage(*again.press));
    play.move(2, play.view.onStage(*again.press));
    play.move(2, play.view.onStage(*again.goal));
    EXPECT_TRUE(raking());
}

}  // namespace
}  // namespace playtest
