#pragma once

#include "engine/director.h"

/// Level 9, in the order in which it is played.
namespace game::cookie {

extern const engine::SceneMaker field;
extern const engine::SceneMaker mill;
extern const engine::SceneMaker mixer;
extern const engine::SceneMaker oven;
extern const engine::SceneMaker eating;

}  // namespace game::cookie
