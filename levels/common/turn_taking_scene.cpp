/*
 * Overwrites the shared look in the scene's setup before the base class is built from it, so
 * values that a scene gives for these fields are lost.
 */
#include "levels/common/turn_taking_scene.h"

namespace game {

TurnTakingScene::TurnTakingScene(Setup setup)
    : ActivityScene([&] {
          setup.corner = TopRight;
          setup.controlsZ = 4;
          setup.dragZ = 3;
          setup.arrowLook = {.wait = arrowLate, .scale = Item_Scale};
          setup.burstZ = setup.starZ = burstZ;
          return std::move(setup);
      }()) {}

}  // namespace game
