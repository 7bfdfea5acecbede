#pragma once

#include "engine/director.h"

/// Level 10, in the order in which it is played.
namespace game::honey {

extern const engine::SceneMaker field;
extern const engine::SceneMaker comb;
extern const engine::SceneMaker extractor;

}  // namespace game::honey
