#pragma once

#include "engine/director.h"

/// Level 2.
namespace game::potato {

extern const engine::SceneMaker field;

/// The field's steps, by name; its scene gives their order.
enum PotatoStep { Dig, Pluck, Plant, Fertilise, Cover, Water, Pull, Collect, Finale };

/// A sack pours at a spot for this long, and nothing can be touched meanwhile.
constexpr double sackPours = 1.5;
/// A pulled plant takes this long to come up with its potatoes, and nothing can be touched meanwhile.
constexpr double pullTime = 1.2;

}  // namespace game::potato
