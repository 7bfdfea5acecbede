#pragma once

#include "engine/director.h"

/// Level 5.
namespace game::flower {

extern const engine::SceneMaker field;
extern const engine::SceneMaker planting;
extern const engine::SceneMaker pot;

/// Three flowers, each of its own kind, go through the level.
constexpr int flowerCount = 3;

// The steps of each scene, by name; the scene gives their order. The scenes share some names, so each
// scene's are kept in a struct of their own: `FieldStep::Water`, or all at once by `using enum`.

/// The field's: a packet is sown in each hole, from the first flower's on.
struct FieldStep {
    enum Name { Dig = -1, Pluck, SowFirst, Cover = SowFirst + flowerCount, Water, Gather, Finale };
};
/// The planting scene's.
struct PlantingStep {
    enum Name { Plant, Cut, Gather, Finale };
};
/// The pot's.
struct PotStep {
    enum Name { Mend, Decorate, Finale };
};

}  // namespace game::flower
