#pragma once

#include "tools/playtest/view.h"

namespace playtest {

/// What a child would do next, in the scene's own space. An empty plan waits.
struct Plan {
    std::optional<Vec2> press{};  ///< Where an empty hand goes down, once the thing there is at rest.
    std::optional<Vec2> goal{};   ///< Where the finger takes what it holds, and rubs. None: it keeps still.
    bool swipe = false;           ///< Go from `press` to `goal` and lift, though nothing is in the hand.
};

/// Taps the node if it can be seen.
Plan tap(const View& view, const Node* node);
/// Takes the tool, or the Drag_Sprite if that was left lying instead, to the goal.
Plan carry(const View& view, const Node* tool, std::optional<Vec2> goal);

// The spade's two jobs, and the can's, on any field. `seed` is the picture of what is sown.
Plan dig(const View& view);
Plan cover(const View& view);
/// `spout` is the point of the can's box, in shares of it, to hold over each seed.
Plan water(const View& view, std::string_view seed, Vec2 spout);

// The two jobs of a raked field. `strip` is the picture of its soil.
Plan rake(const View& view);
Plan trowel(const View& view, std::string_view strip);
/// The tweezers' job. `prefix` is that of their pictures and the insect's.
Plan pluck(const View& view, const std::string& prefix, std::string_view panel);

/// How to play one scene. It is asked every frame and remembers nothing, so it can pick up from any state.
/// Define one at namespace scope, in guides/, for each scene.
class Guide {
public:
    using Advice = Plan (*)(const View&);
    Guide(const std::string& className, Advice advice);
    /// Throws if the scene has no guide.
    static Plan advise(const std::string& className, const View& view);
};

}  // namespace playtest
