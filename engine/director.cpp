/*
 * Keeps the stack of scenes, and steps, draws and feeds input to the top one. A change of scene is
 * first recorded as a number of scenes to keep and an optional maker, then carried out by
 * settle(), which advance() calls both before and after stepping the scene. During a transition
 * frame() draws the new scene live and gives the transition a snapshot of the old one.
 */
#include "engine/director.h"

#include <algorithm>
#include <utility>

#include "engine/engine.h"

namespace engine {
namespace {

Touch onStage(int finger, Vec2 point) {
    return {finger, {std::clamp(point.x, 0.0, stageSize.width), std::clamp(point.y, 0.0, stageSize.height)}};
}

}  // namespace

void Director::replaceScene(SceneMaker make, Transition transition) {
    // Of three scenes, a replace keeps two and adds one, a push keeps all three and adds one, and
    // a pop keeps two and adds none.
    request({coveredScenes(), std::move(make), transition});
}

void Director::replaceAllScenes(SceneMaker make, Transition transition) {
    request({0, std::move(make), transition});
}
void Director::pushScene(SceneMaker make, Transition transition) {
    request({stack_.size(), std::move(make), transition});
}
void Director::popScene(Transition transition) { request({coveredScenes(), nullptr, transition}); }
void Director::end() { request({0, nullptr, {}}); }

void Director::request(Change change) {
    if (change_) return;
    change_ = std::move(change);
    if (!stack_.empty()) stack_.back()->freeze();
}

void Director::settle() {
    if (!change_) return;
    // Emptied first, so that a request made from enter() below is recorded for the next settle()
    // instead of dropped.
    const Change change = *std::exchange(change_, std::nullopt);
    // Held as pixels, the going scene's pictures go with it.
    outgoing_ = services().renderer.snapshot(frame());
    // Set only after the snapshot, because frame() still draws with the old values if a transition
    // is under way.
    transition_ = change.transition;
    transitionTime_ = 0;
    inputEnabled_ = false;
    if (!stack_.empty()) stack_.back()->exit();

    // Made before the old one goes, so that the albums they share stay loaded.
    std::unique_ptr<Scene> incoming = change.make ? change.make() : nullptr;
    stack_.resize(change.scenesKept);
    if (incoming) stack_.push_back(std::move(incoming));
    ended_ = stack_.empty();
    if (!ended_) stack_.back()->enter();
    // frame() divides by the length, so a transition of no length must be over before the next
    // drawing.
    if (transition_.seconds == 0) finishTransition();
}

void Director::finishTransition() {
    outgoing_ = nullptr;
    inputEnabled_ = true;
}

void Director::advance(Micros frameTime) {
    settle();
    if (inTransition() && (transitionTime_ += frameTime) >= micros(transition_.seconds)) finishTransition();
    if (!stack_.empty()) stack_.back()->advance(frameTime);
    settle();
}

DrawList Director::frame() const {
    DrawList quads;
    if (!stack_.empty()) stack_.back()->draw(quads, {});
    if (inTransition()) transition_.draw(quads, outgoing_, seconds(transitionTime_) / transition_.seconds);
    return quads;
}

void Director::touchDown(int finger, Vec2 point) {
    if (takesInput()) stack_.back()->deliverBegan(onStage(finger, point));
}

void Director::touchMove(int finger, Vec2 point) {
    if (takesInput()) stack_.back()->deliverMoved(onStage(finger, point));
}

void Director::touchUp(int finger, Vec2 point) {
    // A finger lifted while input is off is cancelled, so the scene still hears that it is gone.
    if (!takesInput()) return touchCancel(finger);
    stack_.back()->deliverEnded(onStage(finger, point));
}

void Director::touchCancel(int finger) {
    if (!stack_.empty()) stack_.back()->deliverCancelled(finger);
}

void Director::keyDown(int code) {
    if (takesInput()) stack_.back()->deliverKey(code);
}

}  // namespace engine
