#pragma once

#include "engine/director.h"

/// Level 1.
namespace game::corn {

extern const engine::SceneMaker field;

/// The corn field's steps, by name; its scene gives their order.
enum CornStep { Dig, Sow, Cover, Water, Scare, Harvest, Finale };

}  // namespace game::corn
