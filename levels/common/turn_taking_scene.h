#pragma once

#include "levels/common/turn_taking.h"

namespace game {

/// The hen's and the wool's scenes, in which the child and the game take turns, and which share a look.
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

    // The turns, for short.
    bool tryStart(const Node* thing) const { return turns.tryStart(thing); }
    void invite(const Node* target, Vec2 offset) const { turns.invite(target, offset); }
    Reaction inviting(const Node* target, Vec2 offset) const { return turns.inviting(target, offset); }
    Reaction pointing(const Node* target, Vec2 offset) const { return turns.pointing(target, offset); }

    const TurnTaking turns{*this};
};

}  // namespace game
