#pragma once

#include "engine/director.h"

/// Level 3.
namespace game::egg {

extern const engine::SceneMaker hen;

}  // namespace game::egg
