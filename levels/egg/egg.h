#pragma once

#include "engine/director.h"

/// Level 3.
namespace game::egg {

extern const engine::SceneMaker hen;

/// The hen's steps, by name; her scene gives their order.
enum HenStep { Sweep, Shower, Dry, Water, Drink, Feed, Eat, ToNest, SwitchOn, ToCoop, Gather, Finale };

}  // namespace game::egg
