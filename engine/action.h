#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "engine/picture.h"

namespace engine {

class Node;

/// Time is counted in whole microseconds, so 0.2 s and then 0.5 s end exactly when 0.7 s does.
using Micros = int64_t;
constexpr Micros never = std::numeric_limits<Micros>::max() / 4;
constexpr Micros micros(double seconds) { return Micros(seconds * 1e6 + 0.5); }
constexpr double seconds(Micros time) { return time / 1e6; }

/// As a repeat count.
constexpr int forEver = -1;

/// A description of something that a node can do over time: a plain value, built by the functions below and
/// started with Node::run. A lambda is an action that takes no time.
class Action {
public:
    /// Shows a change at a progress from 0 to 1. The last call is with exactly 1.
    using Change = std::function<void(double progress)>;
    /// Looks at the node when the action's turn comes.
    using Begin = std::function<Change(Node&)>;
    using Easing = double (*)(double);

    enum class Kind { Tween, Sequence, Together, Repeat };

    /// Does nothing, at once.
    Action() : Action(Kind::Sequence, {}) {}
    Action(double seconds, Begin begin) : duration_(micros(seconds)), begin_(std::move(begin)) {}
    Action(Kind kind, std::vector<Action> parts, int count = 1);
    template <std::invocable Call>
    Action(Call call) : Action(calling(std::move(call))) {}

    /// The same action with every change in it eased.
    Action eased(Easing easing) const;

private:
    friend class Playhead;
    static Action calling(std::function<void()> call);

    Kind kind_ = Kind::Tween;
    Micros duration_ = 0;
    Begin begin_;
    Easing easing_ = nullptr;
    std::vector<Action> parts_;
    int count_ = 1;
};

inline Action sequence(std::vector<Action> steps) { return {Action::Kind::Sequence, std::move(steps)}; }
template <std::convertible_to<Action>... Steps>
Action sequence(Steps... steps) {
    return sequence(std::vector<Action>{Action(std::move(steps))...});
}
/// Lasts as long as its longest part.
template <std::convertible_to<Action>... Parts>
Action together(Parts... parts) {
    return {Action::Kind::Together, {Action(std::move(parts))...}};
}
/// The steps in sequence, `count` times or `forEver`.
template <std::convertible_to<Action>... Steps>
Action repeat(int count, Steps... steps) {
    return {Action::Kind::Repeat, {sequence(std::move(steps)...)}, count};
}

Action delay(double seconds);

// Moves and jumps add to wherever the node is, so several can run at once, and placing the node carries them
// along.
Action moveBy(Vec2 offset, double seconds);
Action moveTo(Vec2 target, double seconds);
Action jumpBy(Vec2 offset, double seconds, double height, int jumps);
Action jumpTo(Vec2 target, double seconds, double height, int jumps);
Action placeAt(Vec2 position);

Action scaleTo(Scale target, double seconds);
/// Degrees are clockwise.
Action rotateBy(double degrees, double seconds);
/// Takes the short way round.
Action rotateTo(double degrees, double seconds);
Action fadeTo(int opacity, double seconds);
inline Action fadeIn(double seconds) { return fadeTo(255, seconds); }
inline Action fadeOut(double seconds) { return fadeTo(0, seconds); }
Action tintTo(Colour target, double seconds);
Action show();
Action hide();
Action removeSelf();

// For sprites.
Action mirror(bool mirrored);
/// Each frame shows from the start of its time, and the last one stays.
Action animate(std::vector<PictureRef> frames, double secondsPerFrame);

/// For progress timers.
Action progressTo(double percentage, double seconds);

/// Draws back a little before it sets off.
Action backIn(const Action& action);
/// Overshoots a little before it settles.
Action backOut(const Action& action);

}  // namespace engine
