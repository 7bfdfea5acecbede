#pragma once

#include "engine/director.h"

/// Level 10, in the order in which it is played.
namespace game::honey {

extern const engine::SceneMaker field;
extern const engine::SceneMaker comb;
extern const engine::SceneMaker extractor;

// The steps of each scene, by name; the scene gives their order.

/// The field's: raked, sown with each kind in turn, dug in and watered; then the bees come.
enum FieldStep { Rake = -1, SowFirstKind, SowSecondKind, SowThirdKind, Bury, Water, BeesFly, TapBee };
/// The comb's one step.
enum CombStep { FillCells };
/// The extractor's. The first cycle runs from OpenTank to EndCycle. The others go from OpenTank to their own
/// frame's step, and from there to CloseTank.
enum ExtractorStep {
    OpenTank,
    OpenBox,
    FirstFrame,
    CloseTank,
    PlaceJar,
    Spin,
    EndCycle,
    SecondFrame,
    ThirdFrame,
    Finished
};

}  // namespace game::honey
