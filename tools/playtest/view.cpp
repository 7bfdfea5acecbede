/*
 * Answers questions about the running scene by walking its node tree afresh each time, so it keeps
 * no state that could go stale. Searches by picture go through nodes and all; questions of place
 * go through box, which takes a node's bounds to the stage and from there into the layer's space.
 * Only activity tests for a running scene; nodes and box need one.
 */
#include "tools/playtest/view.h"

namespace playtest {
namespace {

// Puts a parent before its children and leaves out the starting node.
void collect(const Node& node, std::vector<const Node*>& nodes) {
    for (const auto& child : node.children()) {
        nodes.push_back(child.get());
        collect(*child, nodes);
    }
}

}  // namespace

const game::ActivityScene* View::activity() const {
    return director().runningScene() ? dynamic_cast<const game::ActivityScene*>(&layer()) : nullptr;
}

std::vector<const Node*> View::nodes() const {
    std::vector<const Node*> nodes;
    collect(layer(), nodes);
    return nodes;
}

std::vector<const Sprite*> View::all(std::string_view picture) const {
    // Null outside an activity, and then it excludes nothing.
    const Node* borrower = activity() ? &activity()->dragSprite() : nullptr;
    std::vector<const Sprite*> found;
    for (const Node* node : nodes()) {
        const auto* sprite = dynamic_cast<const Sprite*>(node);
        if (sprite && node != borrower && sprite->pictureName().starts_with(picture)) found.push_back(sprite);
    }
    return found;
}

const Sprite* View::tagged(std::string_view picture, int tag) const {
    return game::firstTagged(all(picture), tag);
}

const Sprite* View::seen(std::string_view picture) const {
    for (const Sprite* sprite : all(picture)) {
        if (sees(*sprite)) return sprite;
    }
    return nullptr;
}

const Skeleton* View::skeleton() const {
    for (const Node* node : nodes()) {
        if (const auto* animal = dynamic_cast<const Skeleton*>(node)) return animal;
    }
    return nullptr;
}

bool View::sees(const Node& node) const {
    const Rect shown = box(node).overlap(window());
    // A sliver less than one unit wide or high does not count as seen.
    return node.showing() && node.opacity() > 0 && shown.width >= 1 && shown.height >= 1;
}

Rect View::inLayer(const Rect& onStage) const {
    // Two opposite corners are enough as long as the layer is not rotated.
    const Vec2 low = layer().fromStage(onStage.origin());
    const Vec2 high = layer().fromStage(onStage.at({1, 1}));
    return {low, {high.x - low.x, high.y - low.y}};
}

Rect View::box(const Node& node) const { return inLayer(node.toStage().hull(node.bounds())); }

std::optional<Vec2> View::middle(const Node* node) const {
    if (!node) return std::nullopt;
    // A box from x -100 to 100, in a window that starts at 0, gives 50 and not 0.
    return box(*node).overlap(window()).centre();
}

std::optional<Vec2> View::arrowTip() const {
    const Sprite* arrow = seen("Arrow_Indication");
    if (!arrow) return std::nullopt;
    return box(*arrow).at({0.5, 0});
}

std::optional<Vec2> View::fingerFor(std::optional<Vec2> goal, Vec2 share) const {
    if (!goal) return std::nullopt;
    // Adds the offset from the chosen point to the thing's position. With the position at x 300,
    // the point at 330 and the goal at 500, the finger belongs at 470.
    return *goal + carried().positionIn(layer()) - box(carried()).at(share);
}

}  // namespace playtest
