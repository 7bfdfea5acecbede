#pragma once

#include "engine/director.h"

/// Level 9, in the order in which it is played.
namespace game::cookie {

extern const engine::SceneMaker field;
extern const engine::SceneMaker mill;
extern const engine::SceneMaker mixer;
extern const engine::SceneMaker oven;
extern const engine::SceneMaker eating;

// The steps of each scene, by name; the scene gives their order. The scenes share some names, so each
// scene's are kept in a struct of their own: `OvenStep::Reopen`, or all at once by `using enum`.

/// The wheat field: raked, sown and dug in, then watered, cut and gathered into the basket.
struct FieldStep {
    enum Name { Rake = -1, Sow, Bury, Water, Cut, Gather, Finale };
};
/// The mill: the basket is tipped into it, and it is switched on and, once the flour is in the sack, off.
struct MillStep {
    enum Name { Tip, SwitchOn, SwitchOff, Finale };
};
/// How long the mill grinds before it can be switched off.
constexpr double millRuns = 7;
/// The mixer: the four ingredients go in, it runs, and its jug fills the tray's moulds.
struct MixerStep {
    enum Name { AddFlour, AddWater, AddSugar, AddHoney, SwitchOn, SwitchOff, FillMoulds, Finale };
};
/// The oven: the tray is baked, and its cookies go on the plate and are topped.
struct OvenStep {
    enum Name { Open, Load, Close, SwitchOn, SwitchOff, Reopen, Unload, Serve, Sprinkle, Finale };
};
/// The eating: bite after bite.
struct EatingStep {
    enum Name { Eat, Finale };
};
/// How many bites eat the cookies up.
constexpr int bitesInAll = 13;

}  // namespace game::cookie
