#pragma once

#include "engine/director.h"

/// Level 7, in the order of play.
namespace game::sugar {

extern const engine::SceneMaker field;
extern const engine::SceneMaker press;
extern const engine::SceneMaker machine;

}  // namespace game::sugar
