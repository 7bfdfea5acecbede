#pragma once

// Shadows on the ground, under the things that cast them.

#include <string>

#include "engine/sprite.h"
#include "shell/globals.h"

namespace game {

/// Lays a shadow under `owner`, as its child, so that it goes, hides and shows with it, though it is no
/// part of its box. It lies behind the owner: `placement.z` is below 0. The owner knows it by name, so that
/// `shadowOf` finds it again whatever else the owner holds.
Sprite* addShadow(Sprite& owner, const std::string& picture, const Placement& placement);

/// The shadow that `addShadow` laid under the owner. An owner without one stops the game.
Sprite& shadowOf(const Sprite& owner);

}  // namespace game
