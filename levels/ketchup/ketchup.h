#pragma once

#include "engine/director.h"

/// Level 8.
namespace game::ketchup {

extern const engine::SceneMaker field;
extern const engine::SceneMaker machine;

/// The ketchup machine: the tomatoes and the seasoning go into the hopper, and it is switched on and off.
struct MachineStep {
    enum Name { Tomatoes, Salt, Garlic, Sugar, SwitchOn, SwitchOff, Finale };
};

}  // namespace game::ketchup
