#pragma once

#include "engine/director.h"

/// Level 5.
namespace game::flower {

extern const engine::SceneMaker field;
extern const engine::SceneMaker planting;
extern const engine::SceneMaker pot;

}  // namespace game::flower
