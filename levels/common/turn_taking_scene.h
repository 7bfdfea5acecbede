#pragma once

#include "levels/common/activity_scene.h"

namespace game {

/// The hen's and the wool's scenes, in which the child and the game take turns: all input is off while
/// something plays its part, and comes back with the next arrow.
class TurnTakingScene : public ActivityScene {
protected:
    static constexpr int burstZ = 15;

    /// Fills in the corner, the z orders and the arrow's look.
    explicit TurnTakingScene(Setup setup);

    /// A prop that waits for its step.
    Sprite* addHidden(const std::string& picture, Vec2 at, int z = 0) {
        return addSprite(picture, {.at = at, .scale = Item_Scale, .z = z, .visible = false});
    }
    ParticleSystem* addEmitter(const std::string& file, const Placement& placement) {
        return add<ParticleSystem>(placement, file, ParticleSystem::Grouped);
    }

    /// Whether a thing that is tapped to start a show was hit. If so, input is now off.
    bool tryStart(const Node* thing);
    /// Switches input on, and points at what to touch.
    void invite(const Node* target, Vec2 offset);
    /// A step's `hint` that invites, and its `aim` that only points.
    Reaction inviting(const Node* target, Vec2 offset) {
        return [=, this] { invite(target, offset); };
    }
    Reaction pointing(const Node* target, Vec2 offset) {
        return [=, this] { pointAt(target, offset); };
    }
    /// Ends the drag. The carried thing's `twin`, hidden in the basket until now, bobs up to its `place`.
    void dropInto(Node* basket, Node* twin, Vec2 place);
};

}  // namespace game
