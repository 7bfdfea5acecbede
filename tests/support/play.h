#pragma once

#include <gmock/gmock.h>

#include <algorithm>

#include "tools/playtest/walker.h"

namespace engine {

inline void PrintTo(Vec2 point, std::ostream* out) { *out << '(' << point.x << ", " << point.y << ')'; }

}  // namespace engine

namespace playtest {

MATCHER_P2(IsNear, point, reach, "") { return (arg - point).length() <= reach; }

/// For tests of the real game: the walker plays up to a moment, and the test takes over from there.
struct Play : Session {
    explicit Play(const std::string& className, const Options& options = {}) : Session(options) {
        open(className);
    }

    /// Plays until the step has begun, lifts the finger, and waits for the step's tools to arrive.
    void reach(int step, double settle = 1.5) {
        walker.playToStep(step);
        walker.startAfresh();
        wait(settle);
    }
    /// Runs frames until it is so, and answers how long that took.
    double secondsUntil(const std::function<bool()>& done) {
        const double start = time();
        while (!done() && time() < start + 30) frame();
        return time() - start;
    }
    void awaitArrow() {
        secondsUntil([&] { return view.arrowTip().has_value(); });
    }
    int countShowing(std::string_view picture) const {
        return std::ranges::count_if(view.all(picture), &Node::showing);
    }
    /// The stage point in the middle of the first such picture that can be seen.
    Vec2 at(std::string_view picture) const {
        const Sprite* sprite = view.seen(picture);
        if (!sprite) throw std::runtime_error(std::string(picture) + " cannot be seen");
        return view.onStage(*view.middle(sprite));
    }

    Walker walker{*this};
    View view;
};

}  // namespace playtest
