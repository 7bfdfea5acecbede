#pragma once

#include "engine/director.h"

/// Level 4.
namespace game::wool {

extern const engine::SceneMaker sheep;
extern const engine::SceneMaker spinning;
extern const engine::SceneMaker knitting;

}  // namespace game::wool
