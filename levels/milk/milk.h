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

/// The wheat field: the wheat is sown, watered, cut and gathered into the basket.
struct FieldStep {
    enum Name { Dig = -1, Sow, Cover, Water, Cut, Gather, Finale };
};
/// The feed grinder: the wheat is tipped into it, and it is switched on and off.
struct GrinderStep {
    enum Name { Fill, SwitchOn, SwitchOff, Finale };
};

}  // namespace game::milk
