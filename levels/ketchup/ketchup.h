#pragma once

#include "engine/director.h"

/// Level 8.
namespace game::ketchup {

extern const engine::SceneMaker field;
extern const engine::SceneMaker machine;

/// The tomato field's steps, by name; its scene gives their order. The sowing has the numbers of three
/// steps, one a seed, although it is one step.
struct FieldStep {
    enum Name { Dig = -1, Pluck, Sow, Cover = Sow + 3, Water, Gather, Finale };
};
/// The ketchup machine: the tomatoes and the seasoning go into the hopper, and it is switched on and off.
struct MachineStep {
    enum Name { Tomatoes, Salt, Garlic, Sugar, SwitchOn, SwitchOff, Finale };
};

}  // namespace game::ketchup
