#pragma once

#include <string_view>

#include "engine/skeleton.h"
#include "levels/common/activity_scene.h"

namespace playtest {

using namespace engine;

/// A look at the running scene, which changes nothing. Points and boxes are in the scene's own space: the
/// numbers of its layout, whatever the window's shape. Pictures are named by how their file name begins, and
/// found back to front. The Drag_Sprite is never among them.
class View {
public:
    /// Null on the shell's screens.
    const game::ActivityScene* activity() const;
    int step() const { return activity()->stepNumber(); }
    bool toolInHand() const { return activity() && activity()->toolInHand(); }
    const Sprite& carried() const { return activity()->carried(); }

    /// Seen or not.
    std::vector<const Sprite*> all(std::string_view picture) const;
    /// The first with this tag, seen or not; or null.
    const Sprite* tagged(std::string_view picture, int tag) const;
    /// The first that can be seen in the window; or null.
    const Sprite* seen(std::string_view picture) const;
    /// The scene's animal; or null.
    const Skeleton* skeleton() const;
    bool sees(const Node& node) const;
    /// Every node below the scene's layer, back to front.
    std::vector<const Node*> nodes() const;

    Rect box(const Node& node) const;
    /// The middle of what the window shows of its box. None for no node.
    std::optional<Vec2> middle(const Node* node) const;
    /// Where the hint arrow's tip is, if it shows.
    std::optional<Vec2> arrowTip() const;
    /// Where the finger must be for a point of the carried thing's box, given in shares of it, to be at
    /// `goal`.
    std::optional<Vec2> fingerFor(std::optional<Vec2> goal, Vec2 share) const;

    Vec2 onStage(Vec2 point) const { return layer().toStage()(point); }
    Rect window() const { return inLayer(stageRect); }

private:
    const Node& layer() const { return director().runningScene()->layer(); }
    Rect inLayer(const Rect& onStage) const;
};

}  // namespace playtest
