#include "levels/common/turn_taking_scene.h"

#include "levels/common/basket.h"

namespace game {

TurnTakingScene::TurnTakingScene(Setup setup)
    : ActivityScene([&] {
          setup.corner = TopRight;
          setup.controlsZ = 4;
          setup.dragZ = 3;
          setup.arrowLook = {.wait = 0.2, .scale = Item_Scale};
          setup.burstZ = setup.starZ = burstZ;
          return std::move(setup);
      }()) {}

void TurnTakingScene::dropInto(Node* basket, Node* twin, Vec2 place) {
    Drag_Sprite->setPosition(basket->position() + Vec2{0, 50});
    Drag_Sprite->setVisible(false);
    receive(*basket, *twin, place);
    Reset_Began();
}

}  // namespace game
