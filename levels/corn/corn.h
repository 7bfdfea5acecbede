#pragma once

#include <iterator>

#include "engine/director.h"

/// Level 1.
namespace game::corn {

extern const engine::SceneMaker field;

/// The corn field's steps, by name; its scene gives their order.
enum CornStep { Dig, Sow, Cover, Water, Scare, Harvest, Finale };

/// Of the holes dug, the piles heaped, the seeds sown and the cobs gathered, every so many is praised aloud;
/// each has its burst.
constexpr int praiseEvery = 3;
/// Where the crow lands, each time before it is scared off.
constexpr engine::Vec2 crowPerches[]{{504, 397}, {720, 227}, {464, 239}};
/// How many times it is scared off.
constexpr int crowScares = std::size(crowPerches);

}  // namespace game::corn
