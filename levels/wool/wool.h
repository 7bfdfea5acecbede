#pragma once

#include "engine/director.h"

/// Level 4.
namespace game::wool {

extern const engine::SceneMaker sheep;
extern const engine::SceneMaker spinning;
extern const engine::SceneMaker knitting;

/// The sheep's steps, by name; its scene gives their order.
enum SheepStep { Feed, Eat, Water, Drink, Sweep, HangRadio, Lullaby, Shear, Collect, Finale };
/// The steps of the spinning and of the knitting machine, which are the same.
enum MachineStep { Load, SwitchOn, SwitchOff, Finished };

/// A shorn tuft takes this long to tumble to the ground.
constexpr double tuftFalls = 0.5;

}  // namespace game::wool
