#pragma once

#include "engine/director.h"

/// Level 6, in the order of play.
namespace game::milk {

extern const engine::SceneMaker field;
extern const engine::SceneMaker grinder;
extern const engine::SceneMaker cowCare;
extern const engine::SceneMaker milking;
extern const engine::SceneMaker machine;
extern const engine::SceneMaker bottling;

}  // namespace game::milk
