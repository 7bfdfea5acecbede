#pragma once

// What a step of a scene is made of: the tools that it needs, how they come, how one is held, what it reacts
// to.

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "engine/action.h"
#include "engine/sprite.h"
#include "levels/common/hint_moments.h"
#include "shell/globals.h"

namespace game {

class ActivityScene;

/// Something that a scene does: one of its members, or a lambda.
class Reaction {
public:
    Reaction() = default;
    template <class Scene>
    Reaction(void (Scene::*member)())
        : call_([member](ActivityScene& scene) { (static_cast<Scene&>(scene).*member)(); }) {}
    template <std::invocable Call>
    Reaction(Call call) : call_([call](ActivityScene&) { call(); }) {}

    /// Answers whether there was anything to do.
    bool operator()(ActivityScene& scene) const {
        if (call_) call_(scene);
        return bool(call_);
    }

private:
    std::function<void(ActivityScene&)> call_;
};

/// How a tool sits in the hand.
struct Grip {
    std::string picture{};  ///< If it is not the resting tool's own.
    Scale scale = Item_Scale;
    Vec2 anchor{0.5, 0};
    double rotation = 0;
    /// If set, the tool itself follows the finger instead of the Drag_Sprite, and flies back to this point.
    std::optional<Vec2> ownHome{};
    /// From the finger to where the tool rides once it moves.
    Vec2 lift{};
    /// The tool rides no lower and no higher than these.
    double lowest = -std::numeric_limits<double>::infinity();
    double highest = std::numeric_limits<double>::infinity();

    /// The same grip, with the tool kept at `y` or below.
    Grip keptBelow(double y) const {
        Grip kept = *this;
        kept.highest = y;
        return kept;
    }
};

/// The usual watering can, by its handle and tipped a little.
inline const Grip canGrip{.anchor = {0.6, 1}, .rotation = -10};
/// What is carried rather than used rides a little above the finger, where the child can see it.
inline const Grip carriedGrip{.lift = {0, 25}};

/// What stands ready for a step: its tool, and what the tool is taken to or works with.
class Tools {
public:
    /// Named by no step: the tools stay as they are.
    Tools() = default;
    Tools(std::initializer_list<Node*> nodes) : nodes_(nodes), named_(true) {}
    /// Every tool goes.
    static Tools none() { return Tools(std::initializer_list<Node*>{}); }

    bool named() const { return named_; }
    bool has(const Node* node) const { return std::ranges::find(nodes_, node) != nodes_.end(); }
    const std::vector<Node*>& nodes() const { return nodes_; }

private:
    std::vector<Node*> nodes_;
    bool named_ = false;
};

/// How the tools of the step before make way for a step's own.
struct ToolChange {
    double leaveAfter = 0;            ///< The tools that the step does not name start to go.
    double arriveAfter = 0;           ///< Those that it names and that are not there yet start to come.
    double hintAfter = afterArrival;  ///< From the start of the step to its hint: one of the hint's moments.
    bool sweep = false;               ///< The Drag_Sprite is swept off at once.
    bool swish = sweep;    ///< A swish as the change begins, besides the one that the tools come with.
    bool hint = true;      ///< Whether the hint is asked for at all.
    bool quietly = false;  ///< The tools come without theirs.

    /// The same change, with its hint at another moment.
    constexpr ToolChange hintingAt(double moment) const {
        ToolChange change = *this;
        change.hintAfter = moment;
        return change;
    }
};
/// The new tools slide in at once, as the old ones go.
inline constexpr ToolChange bringing{};
/// The tools go, and nothing more is shown: for the end of a scene.
inline constexpr ToolChange clearing{.hint = false};
/// The old tools slide out, and then the new ones in.
inline constexpr ToolChange swapping{.arriveAfter = 0.51, .hintAfter = afterSwap};
/// The same in the scenes whose new tools wait a moment more: the cookies', the cane field's, and the
/// tweezers' coming with what follows them, whose hint comes `afterSlowSwap`.
inline constexpr ToolChange swappingLate{.arriveAfter = 0.52, .hintAfter = afterSwap};
/// The old tools and the Drag_Sprite are swept off with a swish, and the new ones come a little later.
inline constexpr ToolChange sweeping{
    .leaveAfter = 0.2, .arriveAfter = 0.7, .hintAfter = afterSweep, .sweep = true, .swish = true};

/// One step of a scene. Say only what differs from the plain step, in which `tool` is pointed at, picked up,
/// dragged and, when let go, flies back.
struct Step {
    /// Brought in as the step begins; those of the step before that it does not name go.
    Tools tools{};
    ToolChange change{};
    Reaction enter{};  ///< Tool_Entry_Exit has begun the step and changed the tools.
    Sprite* tool = nullptr;
    Grip grip{};
    std::optional<Vec2> toolArrow{};  ///< From the tool to its arrow, if not the scene's usual offset.
    Reaction hint{};                  ///< Tool_Indication, instead of the arrow at `tool`.
    Reaction touch{};  ///< A finger lands at Touch_Point with nothing in hand, instead of the test of `tool`.
    Reaction picked{};  ///< Something has just been picked up.
    /// Where the held tool goes, in order: each that still has its first tag is still to do.
    std::vector<Node*> targets{};
    std::optional<Vec2> targetArrow{};  ///< From a target to its arrow, if not the scene's usual offset.
    Reaction aim{};                     ///< Tap_Indication, instead of the arrow at the next target.
    Reaction drag{};                    ///< The held tool has moved: test it against the targets.
    Reaction release{};                 ///< Tool_End, instead of `letGo()`.
};

/// The nodes of a table, as a step's targets.
std::vector<Node*> targetsIn(const auto& nodes) {
    return {std::ranges::begin(nodes), std::ranges::end(nodes)};
}

/// A step built elsewhere, with the tools that it needs.
inline Step withTools(Step step, Tools tools, ToolChange change = bringing) {
    step.tools = std::move(tools);
    step.change = change;
    return step;
}

/// Every node starts with this tag; a scene gives it others as the work goes on.
constexpr int Untouched = -1;

/// The first of these nodes that has the tag, or null.
auto firstTagged(const auto& nodes, int tag) {
    for (auto* node : nodes) {
        if (node->tag() == tag) return node;
    }
    return static_cast<std::ranges::range_value_t<decltype(nodes)>>(nullptr);
}

/// The first of them that also meets `probe`, a rectangle in their parent's space.
auto firstHit(const auto& nodes, const Rect& probe, int tag) {
    for (auto* node : nodes) {
        if (node->tag() == tag && node->box().intersects(probe)) return node;
    }
    return static_cast<std::ranges::range_value_t<decltype(nodes)>>(nullptr);
}

}  // namespace game
