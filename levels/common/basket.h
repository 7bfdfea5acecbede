#pragma once

// The wicker basket into which the corn, potatoes, eggs and flowers are gathered.

#include "levels/common/step.h"
#include "shell/globals.h"

namespace game {

/// The basket's front wall, laid at its centre over whatever it holds, with the basket's shadow under it
/// on the ground. The shadow goes, hides and shows with the basket, but is not part of its box.
Sprite* addBasketFront(Sprite& basket, const std::string& picture, int z = 0);

/// Something has been dropped into the basket: its twin, hidden in the basket until now, shows with a plop
/// and bobs up to its `place`, and the basket gives a little under it.
void receive(Node& basket, Node& twin, Vec2 place);

/// How long after the step begins the basket starts to come.
inline constexpr double basketWaits = 0.2;
/// A basket that comes, without a sound, a moment after the step begins.
inline constexpr ToolChange basketComing{
    .arriveAfter = basketWaits, .hintAfter = basketWaits + afterSettling, .quietly = true};
/// For so long after an egg or a potato has dropped in, the next waits until it lies still.
constexpr double basketSettles = 0.5;

}  // namespace game
