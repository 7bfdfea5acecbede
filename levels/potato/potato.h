#pragma once

#include "engine/director.h"

/// Level 2.
namespace game::potato {

extern const engine::SceneMaker field;

/// The field's steps, by name; its scene gives their order.
enum PotatoStep { Dig, Pluck, Plant, Fertilise, Cover, Water, Pull, Collect, Finale };

}  // namespace game::potato
