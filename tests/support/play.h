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
    /// A scene that is not in the game, which a test makes itself.
    explicit Play(const SceneMaker& scene, const Options& options = {}) : Session(options) { open(scene); }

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
    /// The first such picture that can be seen. If there is none, the test fails and names it.
    const Sprite& shown(std::string_view picture) const {
        const Sprite* sprite = view.seen(picture);
        if (!sprite) throw std::runtime_error(std::string(picture) + " cannot be seen");
        return *sprite;
    }
    /// The scene's animal; a scene without one fails the test.
    const Skeleton& animal() const {
        const Skeleton* skeleton = view.skeleton();
        if (!skeleton) throw std::runtime_error("the scene has no animal");
        return *skeleton;
    }
    /// A node's child by its place among them; past the last, the test fails and names the node.
    static const Node& child(const Node& parent, size_t index) {
        if (index >= parent.children().size()) {
            throw std::runtime_error(parent.name() + " has " + std::to_string(parent.children().size()) +
                                     " children, and child " + std::to_string(index + 1) + " was looked for");
        }
        return *parent.children()[index];
    }
    /// Those pictures, seen or not, by their place back to front; past the last, the test fails and names
    /// them.
    const Sprite& nth(std::string_view picture, size_t index) const {
        const std::vector<const Sprite*> found = view.all(picture);
        if (index >= found.size()) {
            throw std::runtime_error("there are " + std::to_string(found.size()) + " of " +
                                     std::string(picture) + ", and number " + std::to_string(index + 1) +
                                     " was looked for");
        }
        return *found[index];
    }
    const Sprite& last(std::string_view picture) const {
        const size_t count = view.all(picture).size();
        return nth(picture, count == 0 ? 0 : count - 1);
    }
    /// Where the hint arrow's tip is; if no arrow shows, the test fails and says so.
    Vec2 arrowAt() const {
        const std::optional<Vec2> tip = view.arrowTip();
        if (!tip) throw std::runtime_error("no arrow shows");
        return *tip;
    }
    /// The middle of what the window shows of a node; if it shows nothing of it, the test fails and names it.
    Vec2 middleOf(const Node* node) const {
        const std::optional<Vec2> middle = view.middle(node);
        if (!middle) throw std::runtime_error((node ? node->name() : "no node") + " lies outside the window");
        return *middle;
    }
    /// The stage point in the middle of the first such picture that can be seen.
    Vec2 at(std::string_view picture) const { return view.onStage(middleOf(&shown(picture))); }

    Walker walker{*this};
    View view;
};

}  // namespace playtest
