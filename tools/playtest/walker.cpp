/*
 * Plays by looking at the scene before each frame and doing one thing about it. playFrame gets a
 * plan, a point to press and perhaps a goal, and gives it to considerPressing while the finger is
 * up or to drag while it is down; then it runs the frame. The longer runs repeat playFrame until
 * their condition holds, and its check for a stage that no longer changes is what ends a hopeless
 * one.
 */
#include "tools/playtest/walker.h"

#include <algorithm>
#include <cmath>

#include "app/app.h"

namespace playtest {
namespace {

constexpr double fingerSpeed = 20;  // units a frame
constexpr double patience = 180;    // seconds at one step
constexpr double glance = 0.3;      // seconds for which a thing must keep still before it is pressed

Vec2 insideWindow(Vec2 point) {
    return {std::clamp(point.x, 0.0, stageSize.width), std::clamp(point.y, 0.0, stageSize.height)};
}

}  // namespace

std::string firstSceneOf(std::string_view level) {
    if (level == "shop") return "Shoping_View";
    // "corn" is at index 0 and gives 1. An unknown name gives 11, one past the last, and is
    // refused only as long as no scene has that level.
    const int number = std::ranges::find(levelNames, level) - std::begin(levelNames) + 1;
    const auto scene = std::ranges::find(game::allScenes(), number, &game::SceneEntry::level);
    if (scene == game::allScenes().end()) throw std::runtime_error("there is no level " + std::string(level));
    return scene->className;
}

// Step 0 stands for scenes without an activity, where View::step would dereference null.
Stage Walker::stage() const {
    const View view;
    return {game_.sceneName(), view.activity() ? view.step() : 0};
}

Plan Walker::plan(const View& view) const {
    // Comes first, so an open popup is dealt with before anything the scene itself wants.
    if (game::PopupOpen) return tap(view, view.seen("BT_CLOSE") ? view.seen("BT_CLOSE") : view.seen("BT_NO"));
    if (view.activity()) return Guide::advise(game_.sceneName(), view);
    if (game_.sceneName() == "MainScreen") return tap(view, view.seen("MS_Play"));
    if (game_.sceneName() == "LevelScreen" && wantedLevel_ > 0) return chooseLevel(view);
    // Nothing to press: the frames just run until the scene changes by itself.
    return {};
}

Plan Walker::chooseLevel(const View& view) const {
    const Vec2 card = view.box(*view.tagged("LS_New_Level_", wantedLevel_)).centre();
    if (stageRect.contains(card)) return {.press = card};
    // A card off to the left, say at x -200, makes the finger swipe 400 to the right, and any
    // other the opposite way.
    return {.press = stageCentre, .goal = stageCentre + Vec2{card.x < 0 ? 400 : -400, 0}, .swipe = true};
}

void Walker::playFrame() {
    if (director().ended()) throw std::runtime_error("the game has quit");
    const View view;
    if (game_.fingersDown().contains(finger)) {
        drag(view, plan(view));
    } else {
        considerPressing(view, plan(view));
    }
    game_.frame();
    if (watcher) watcher();

    if (stage() != lastStage_) {
        lastStage_ = stage();
        // Counted in game time, so a slow machine does not use up the patience.
        stageSince_ = game_.time();
    } else if (game_.time() - stageSince_ > patience) {
        throw std::runtime_error("stuck in " + lastStage_.first + " at step " +
                                 std::to_string(lastStage_.second) + " with seed " +
                                 std::to_string(game_.seed()));
    }
}

void Walker::considerPressing(const View& view, const Plan& plan) {
    // A tool in hand with no finger down is taken hold of again before the plan is followed.
    const bool orphan = view.toolInHand() && !game::PopupOpen;
    const std::optional<Vec2> press = orphan ? view.middle(&view.carried()) : plan.press;
    // watched_ stays at the first point, so slow drift adds up: at 15 units a frame, the third
    // frame is 45 away and restarts the wait.
    if (!press || (*press - watched_).length() > 40) {
        watched_ = press.value_or(game::farAway);
        restingSince_ = game_.time();
    }
    if (!press || game_.time() - restingSince_ < glance || !director().inputEnabled()) return;
    game_.down(finger, insideWindow(view.onStage(*press)));
    // The end is fixed at the press; until it is reached, drag ignores later plans.
    swipeEnd_ = plan.swipe && !orphan ? std::optional(insideWindow(view.onStage(*plan.goal))) : std::nullopt;
    // Makes the next press wait out a full glance, even at the same spot.
    watched_ = game::farAway;
}

void Walker::drag(const View& view, const Plan& plan) {
    if (swipeEnd_) {
        if (stepTowards(*swipeEnd_)) game_.up(finger);
    } else if (!view.toolInHand() || game::PopupOpen) {
        // This also ends a plain press, one frame after it began.
        game_.up(finger);
    } else if (plan.goal) {
        // Drops are noticed on moves, so a finger that has arrived circles a little.
        const double turn = 0.5 * wiggles_++;
        // Points half a radian apart on a circle of radius 6 are about 3 units apart, well within
        // one step.
        stepTowards(insideWindow(view.onStage(*plan.goal + Vec2{std::cos(turn), std::sin(turn)} * 6)));
    }
}

bool Walker::stepTowards(Vec2 goal) {
    const Vec2 here = game_.fingersDown().at(finger);
    const double distance = (goal - here).length();
    // From 50 units away the moves leave 30, then 10, then land exactly on the goal. The first
    // case also avoids dividing by a distance of zero.
    game_.move(finger, distance <= fingerSpeed ? goal : here + (goal - here) * (fingerSpeed / distance));
    return distance <= fingerSpeed;
}

void Walker::startAfresh() {
    while (!game_.fingersDown().empty()) game_.up(game_.fingersDown().begin()->first);
}

// Tests before the first frame, so a condition that already holds runs none.
void Walker::playUntil(const std::function<bool()>& done) {
    while (!done()) playFrame();
}

// A scene's steps come in the order that it gives, not that of their numbers.
void Walker::playToStep(int step) {
    playUntil([&] { return stage().second == step; });
}

void Walker::playToLevelScreen() {
    playUntil([&] { return game_.sceneName() == "LevelScreen"; });
}

void Walker::openLevel(int level) {
    wantedLevel_ = level;
    playUntil([] { return View().activity() != nullptr; });
    // While this is 0, plan presses no card on the level screen.
    wantedLevel_ = 0;
    if (game::Selected_Level != level)
        throw std::runtime_error("the card of level " + std::to_string(level) + " opened another");
}

void Walker::playLevel(int level) {
    openLevel(level);
    playToLevelScreen();
}

}  // namespace playtest
