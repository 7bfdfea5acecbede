#pragma once

#include "levels/common/scene_part.h"

namespace game {

/// The child and the game take turns: all input is off while something plays its part, and comes back with
/// the next arrow.
class TurnTaking : ScenePart {
public:
    explicit TurnTaking(ActivityScene& scene) : ScenePart(scene) {}

    /// Whether a thing that is tapped to start a show was hit. If so, input is now off.
    bool tryStart(const Node* thing) const;
    /// Input off while the game plays its part; the next hint switches it on again.
    void playOurPart() const { scene().Touch_Disable(); }
    /// Input on again, as a hint begins.
    void yourTurn() const { scene().Touch_Enable(); }
    /// Switches input on, and points at what to touch.
    void invite(const Node* target, Vec2 offset) const;
    /// A step's `hint` that invites, and its `aim` that only points.
    Reaction inviting(const Node* target, Vec2 offset) const {
        return [=, this] { invite(target, offset); };
    }
    Reaction pointing(const Node* target, Vec2 offset) const {
        return [=, this] { pointAt(target, offset); };
    }
};

}  // namespace game
