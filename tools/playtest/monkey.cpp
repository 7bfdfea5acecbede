/*
 * Tests that a level can still be finished while bursts of random touches disturb the walker that
 * plays it. A first, undisturbed walk lists the level's stages in order; the level is then played
 * over and over in a second session until the events are spent, with the list deciding how many
 * may be used by each stage. The dice are seeded from the options.
 */
#include "tools/playtest/monkey.h"

#include <algorithm>

#include "tools/playtest/walker.h"

namespace playtest {
namespace {

constexpr int fingerCount = 4;  // the walker's among them

std::vector<Stage> stagesOf(Options options, std::string_view level) {
    // The options are a copy, so the trace can be dropped for this rehearsal alone.
    options.trace = nullptr;
    Session session(options);
    session.open(firstSceneOf(level));
    Walker walker(session);
    std::vector<Stage> stages;
    walker.watcher = [&] {
        // A stage lasts many frames but is listed once, at its first appearance. allowance relies
        // on that order.
        if (View().activity() && std::ranges::count(stages, walker.stage()) == 0)
            stages.push_back(walker.stage());
    };
    walker.playToLevelScreen();
    return stages;
}

class Monkey {
public:
    Monkey(const Options& options, std::string_view level, int events)
        : stages_(stagesOf(options, level)),
          events_(events),
          random_(options.seed + 7919),
          session_(options) {}

    void run() {
        do {
            // Played at least once, so even with 0 events the level has to be finished.
            playThrough();
        } while (spent_ < events_);
    }

private:
    void playThrough() {
        session_.open(stages_.front().first);
        while (true) {
            // Stage and tool are noted before the frame and compared after it: a new step, or a
            // tool taken up or let go, is a turning point. Bursts there are not held back by the
            // allowance, only by the total.
            const Stage stage = walker_.stage();
            const bool held = View().toolInHand();
            walker_.playFrame();
            if (View().activity()) {
                const bool turningPoint = walker_.stage() != stage || held != View().toolInHand();
                if (turningPoint && chance(0.3)) burst(random_.between(1, 5));
                if (spent_ < allowance() && chance(0.03)) burst(random_.between(3, 20));
            }
            if (View().activity() && View().activity()->panel().isLeaving()) comeBack();
            if (session_.sceneName() == "LevelScreen") return;
        }
    }

    // It has pressed yes or home. That must work too; then the scene is played again.
    void comeBack() {
        // While one scene covers another, the running scene's name is not used to return, and the
        // level is taken up again from its first scene.
        const std::string scene = director().hasCoveredScene() ? stages_.front().first : session_.sceneName();
        walker_.playToLevelScreen();
        session_.open(scene);
    }

    // Keeps some events for the turning points, and for the steps still to come.
    int allowance() const {
        const size_t reached = std::ranges::find(stages_, walker_.stage()) - stages_.begin() + 1;
        // With 2000 events and 10 stages, the third stage may bring the total to 0.85 * 2000 * 3 /
        // 10 = 510, and the last to all 2000. A stage that is not in the list comes out as 11 and
        // gets none.
        return reached == stages_.size()  ? events_
               : reached > stages_.size() ? 0
                                          : 0.85 * events_ * reached / stages_.size();
    }

    void burst(int length) {
        const auto playing = [] { return View().activity() != nullptr; };
        for (; length > 0 && spent_ < events_ && playing(); --length, ++spent_) {
            misbehave();
            // Four in ten pauses are empty, 48 in a hundred last 1 to 6 frames and the other 12
            // last 7 to 40.
            const int pause = chance(0.4) ? 0 : chance(0.8) ? random_.between(1, 6) : random_.between(7, 40);
            for (int i = 0; i < pause && playing() && !View().activity()->panel().isLeaving(); ++i)
                session_.frame();
            if (playing() && View().activity()->panel().isLeaving()) break;
        }
        // No finger stays down after a burst, not even the walker's own, which it may have been
        // using.
        for (int finger = 0; finger < fingerCount; ++finger) {
            if (!session_.fingersDown().contains(finger)) continue;
            if (chance(0.2)) {
                session_.cancel(finger);
            } else {
                session_.up(finger);
            }
        }
    }

    void misbehave() {
        const int finger = random_.between(0, fingerCount - 1);
        const bool down = session_.fingersDown().contains(finger);
        // Of 100 rolls, 2 go back, 15 tap and 8 tap twice on one point. The other 75 depend on the
        // finger: if it is up it is pressed; if down, 35 move it far, 15 nudge it, 17 lift it and
        // 8 cancel it.
        const int roll = random_.between(0, 99);
        if (roll < 2) return session_.back();
        if (roll < 17) return session_.tap(target());
        if (roll < 25) {
            const Vec2 point = target();
            session_.tap(point);
            if (chance(0.5)) session_.frame();
            return session_.tap(point);
        }
        if (!down) {
            session_.down(finger, target());
            if (chance(0.5)) session_.move(finger, target());
        } else if (roll < 60) {
            session_.move(finger, target());
        } else if (roll < 75) {
            session_.move(finger, session_.fingersDown().at(finger) + scatter(3));
        } else if (roll < 92) {
            session_.up(finger);
        } else {
            session_.cancel(finger);
        }
    }

    /// A point on the stage, or beyond it: mostly on what the step is about, or on anything at all.
    Vec2 target() {
        const View view;
        if (view.activity() && chance(0.5)) {
            const Plan plan = Guide::advise(session_.sceneName(), view);
            // A tool in hand is drawn to its goal, otherwise the press point is used. If the plan
            // has neither, the choice falls through to the things on the stage.
            if (const auto point = view.toolInHand() && plan.goal ? plan.goal : plan.press)
                return view.onStage(*point + scatter(15));
        }
        if (chance(0.75)) {
            std::vector<const Node*> things = view.nodes();
            std::erase_if(things, [&](const Node* node) {
                return !view.box(*node).intersects(view.window()) || node->size().width > 1000;
            });
            if (chance(0.7)) std::erase_if(things, [&](const Node* node) { return !view.sees(*node); });
            if (!things.empty()) {
                const Rect box = view.box(*things[random_.next() % things.size()]);
                return view.onStage(box.at({random_.uniform(0, 1), random_.uniform(0, 1)}));
            }
        }
        return stageCentre + scatter(chance(0.2) ? 3000 : 568);
    }

    Vec2 scatter(double reach) { return {random_.uniform(-reach, reach), random_.uniform(-reach, reach)}; }
    bool chance(double probability) { return random_.uniform(0, 1) < probability; }

    // Members are made in this order, so the rehearsal's session is gone before session_ begins,
    // and session_ exists before the walker that refers to it.
    const std::vector<Stage> stages_;
    const int events_;
    int spent_ = 0;
    Random random_;
    Session session_;
    Walker walker_{session_};
};

}  // namespace

void runMonkey(const Options& options, std::string_view level, int events) {
    Monkey(options, level, events).run();
}

}  // namespace playtest
