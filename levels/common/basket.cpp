#include "levels/common/basket.h"

#include "engine/sprite.h"
#include "levels/common/shadow.h"

namespace game {

Sprite* addBasketFront(Sprite& basket, const std::string& picture, int z) {
    Sprite* front = basket.addSprite(picture, {.at = basket.size().centre(), .z = z});
    // Behind the front wall, which hides the part of it under the basket's bottom; it lies below what the
    // basket holds, so it darkens none of that.
    addShadow(*front, "CMV_Basket_Shadow.png", {.at = {front->size().width / 2 + 6, 12}, .z = -1});
    return front;
}

void receive(Node& basket, Node& twin, Vec2 place) {
    twin.run(show(), sound("Trash_Object.mp3"), backOut(moveTo(place, 0.5)));
    basket.run(delay(0.1), moveBy({0, -10}, 0.1), moveBy({0, 10}, 0.1));
}

}  // namespace game
