/*
 * Builds the actions that nodes run. Each timed one holds a duration and a begin function, which
 * reads the node's state when it is called and returns a change; the change then sets the node for
 * a given progress. Changes that act on a node hold it by reference, so it has to outlive them.
 * Grouped actions have only parts and a total duration.
 */
#include "engine/action.h"

#include <algorithm>
#include <cmath>

#include "engine/sprite.h"

namespace engine {
namespace {

using Change = Action::Change;

constexpr double overshoot = 1.70158;  // goes a tenth of the way too far

// At t = 0.5 this gives about -0.088, so a change first runs backwards; easeBackOut gives about
// 1.088 there. Changes can therefore meet a progress outside 0 to 1.
double easeBackIn(double t) { return t * t * ((overshoot + 1) * t - overshoot); }
double easeBackOut(double t) { return 1 - easeBackIn(1 - t); }

Vec2 between(Vec2 from, Vec2 to, double t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

// The change refers to the effect stored inside the begin function, so the action must live as
// long as its change.
Action instant(std::function<void(Node&)> effect) {
    return {0, [effect = std::move(effect)](Node& node) -> Change { return [&](double) { effect(node); }; }};
}

// Whatever else has moved the node since the last step shifts the rest of the path with it.
Change travel(Node& node, Vec2 to, double height, int jumps) {
    return [=, &node, from = node.position(), left = node.position(), shift = Vec2{}](double t) mutable {
        // A move by 100 stands at 50 halfway; if something then puts the node at 70, shift becomes
        // 20 and the move ends at 120.
        shift += node.position() - left;
        // Each hop is a parabola that peaks at `height` when hop is 0.5: with two jumps, at t =
        // 0.25 and 0.75. With no jumps hop stays 0 and the path is straight.
        const double hop = t == 1 ? 0 : std::fmod(t * jumps, 1);
        left = between(from, to, t) + Vec2{0, height * 4 * hop * (1 - hop)} + shift;
        node.setPosition(left);
    };
}

Change turn(Node& node, double from, double to) {
    return [=, &node](double t) { node.setRotation(std::lerp(from, to, t)); };
}

}  // namespace

Action::Action(Kind kind, std::vector<Action> parts, int count)
    : kind_(kind), parts_(std::move(parts)), count_(count) {
    for (const Action& part : parts_) {
        // The cap keeps the sum of endless parts from overflowing, as `never` is a quarter of the
        // largest Micros.
        duration_ = kind == Kind::Together ? std::max(duration_, part.duration_)
                                           : std::min(never, duration_ + part.duration_);
    }
    // Three rounds of 0.7 s last 2.1 s. Zero rounds take no time, even if the parts are endless.
    const bool endless = count < 0 || (count > 0 && duration_ == never);
    duration_ = endless ? never : duration_ * count;
}

Action Action::calling(std::function<void()> call) {
    return instant([call = std::move(call)](Node&) { call(); });
}

Action Action::eased(Easing easing) const {
    Action copy = *this;
    copy.easing_ = easing;
    // Replaces an easing that a part already had, so the outermost one wins.
    for (Action& part : copy.parts_) part = part.eased(easing);
    return copy;
}

Action backIn(const Action& action) { return action.eased(easeBackIn); }
Action backOut(const Action& action) { return action.eased(easeBackOut); }

Action delay(double seconds) {
    return {seconds, [](Node&) -> Change { return [](double) {}; }};
}

Action moveBy(Vec2 offset, double seconds) { return jumpBy(offset, seconds, 0, 0); }
Action moveTo(Vec2 target, double seconds) { return jumpTo(target, seconds, 0, 0); }

Action jumpBy(Vec2 offset, double seconds, double height, int jumps) {
    // The target is worked out when the action begins, so a repeated jump sets off from where the
    // last one ended.
    return {seconds, [=](Node& node) { return travel(node, node.position() + offset, height, jumps); }};
}

Action jumpTo(Vec2 target, double seconds, double height, int jumps) {
    return {seconds, [=](Node& node) { return travel(node, target, height, jumps); }};
}

Action scaleTo(Scale target, double seconds) {
    return {seconds, [=](Node& node) -> Change {
                return [=, &node, from = node.scale()](double t) {
                    node.setScale({std::lerp(from.x, target.x, t), std::lerp(from.y, target.y, t)});
                };
            }};
}

Action rotateBy(double degrees, double seconds) {
    return {seconds, [=](Node& node) { return turn(node, node.rotation(), node.rotation() + degrees); }};
}

Action rotateTo(double degrees, double seconds) {
    return {seconds, [=](Node& node) {
                // From 350 to 10 the remainder is 20, so the turn starts at -10, which looks the
                // same as 350, and ends at exactly 10.
                return turn(node, degrees - std::remainder(degrees - node.rotation(), 360), degrees);
            }};
}

Action fadeTo(int opacity, double seconds) {
    return {seconds, [=](Node& node) -> Change {
                return [=, &node, from = node.opacity()](double t) {
                    node.setOpacity(std::lerp(from, opacity, t));
                };
            }};
}

Action tintTo(Colour target, double seconds) {
    return {seconds, [=](Node& node) -> Change {
                return [=, &node, from = node.tint()](double t) {
                    const auto mix = [t](int a, int b) {
                        // With backOut t can pass 1: from 0 to 255 at 1.088 gives 277, which does
                        // not fit a uint8_t.
                        return uint8_t(std::clamp(std::lerp(a, b, t), 0.0, 255.0));
                    };
                    node.setTint({mix(from.red, target.red), mix(from.green, target.green),
                                  mix(from.blue, target.blue)});
                };
            }};
}

Action animate(std::vector<PictureRef> frames, double secondsPerFrame) {
    if (frames.empty()) return {};
    return {frames.size() * secondsPerFrame, [frames](Node& node) -> Change {
                // A frame is set once, so that a picture given to the sprite meanwhile is not painted over.
                return [&frames, &sprite = dynamic_cast<Sprite&>(node),
                        shown = frames.size()](double t) mutable {
                    // The small addend keeps a product rounded to just under a whole number from
                    // showing the previous frame. At t = 1 four frames give 4, which is held to
                    // the last index, 3.
                    const size_t due = std::min(size_t(t * frames.size() + 1e-9), frames.size() - 1);
                    // `shown` starts at size(), which is no valid index, so the first call sets a
                    // picture.
                    if (due != shown) sprite.setPicture(frames[shown = due]);
                };
            }};
}

Action progressTo(double percentage, double seconds) {
    return {seconds, [=](Node& node) -> Change {
                auto& timer = dynamic_cast<ProgressTimer&>(node);
                return [=, &timer, from = timer.percentage()](double t) {
                    timer.setPercentage(std::lerp(from, percentage, t));
                };
            }};
}

Action placeAt(Vec2 position) {
    return instant([=](Node& node) { node.setPosition(position); });
}
Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}
Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}
Action removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}
Action mirror(bool mirrored) {
    return instant([=](Node& node) { node.setMirrored(mirrored); });
}

}  // namespace engine
