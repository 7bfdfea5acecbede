#pragma once

#include "engine/director.h"

/// Level 3.
namespace game::egg {

extern const engine::SceneMaker hen;

/// The hen's steps, by name; her scene gives their order.
enum HenStep { Sweep, Shower, Dry, Water, Drink, Feed, Eat, ToNest, SwitchOn, ToCoop, Gather, Finale };

/// From the move that finds a rubbing step's bar full to the next step.
constexpr double afterRubbing = 0.21;
/// From the start of her walk to the nest to the moment she may be picked up: she shows off first.
constexpr double showingOff = 11.5;

}  // namespace game::egg
