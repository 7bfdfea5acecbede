#pragma once

#include "engine/director.h"

/// Level 1.
namespace game::corn {

extern const engine::SceneMaker field;

/// The corn field's steps, by name; its scene gives their order.
enum CornStep { Dig, Sow, Cover, Water, Scare, Harvest, Finale };

/// Of the holes dug, the piles heaped, the seeds sown and the cobs gathered, every so many is praised aloud;
/// each has its burst.
constexpr int praiseEvery = 3;
/// How many times the crow lands on the field and is scared off.
constexpr int crowScares = 3;

}  // namespace game::corn
