#pragma once

#include "engine/director.h"

/// Level 8.
namespace game::ketchup {

extern const engine::SceneMaker field;
extern const engine::SceneMaker machine;

}  // namespace game::ketchup
