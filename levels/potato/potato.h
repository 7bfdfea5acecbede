#pragma once

#include "engine/director.h"

/// Level 2.
namespace game::potato {

extern const engine::SceneMaker field;

}  // namespace game::potato
