#pragma once

#include "engine/director.h"

/// Level 7, in the order of play.
namespace game::sugar {

extern const engine::SceneMaker field;
extern const engine::SceneMaker press;
extern const engine::SceneMaker machine;

// The steps of each scene, by name; the scene gives their order. The scenes share some names, so each
// scene's are kept in a struct of their own: `PressStep::Feed`, or all at once by `using enum`.

/// The cane field: the leaves are raked up and thrown away, and the cane is sown, watered and cut.
struct FieldStep {
    enum Name { Rake = -3, Scoop, EmptyPan, Dig, Sow, Cover, Water, Cut, Finale };
};
/// The press: switched on, fed the bundle of cane, switched off.
struct PressStep {
    enum Name { SwitchOn, Feed, SwitchOff, Finale };
};
/// The sugar machine: the juice is poured in, and the machine switched on and off.
struct MachineStep {
    enum Name { Pour, SwitchOn, SwitchOff, Finale };
};

}  // namespace game::sugar
