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

// The steps of each scene, by name; the scene gives their order. The scenes share some names, so each
// scene's are kept in a struct of their own: `MachineStep::Pour`, or all at once by `using enum`.

/// The cow's care: fed, watered and swept up after, and then a tap on her udder.
struct CowCareStep {
    enum Name { Feed, Eat, Water, Drink, Sweep, TapUdder };
};
/// The milking: one tap on the udder fills the bowl.
struct MilkingStep {
    enum Name { Milk, Finale };
};
/// The milk machine: the bowl is poured into it.
struct MachineStep {
    enum Name { Pour, Finale };
};
/// The bottling: the two steps come round again for each bottle.
struct BottlingStep {
    enum Name { BetweenBottles = -1, Fetch, Pour };
};
/// The wheat field: the wheat is sown, watered, cut and gathered into the basket.
struct FieldStep {
    enum Name { Dig = -1, Sow, Cover, Water, Cut, Gather, Finale };
};
/// The feed grinder: the wheat is tipped into it, and it is switched on and off.
struct GrinderStep {
    enum Name { Fill, SwitchOn, SwitchOff, Finale };
};

}  // namespace game::milk
