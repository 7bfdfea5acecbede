#pragma once

#include "engine/director.h"

/// Level 1.
namespace game::corn {

extern const engine::SceneMaker field;

}  // namespace game::corn
