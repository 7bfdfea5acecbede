/*
 * Builds the bucket and the flowers standing in it as its children, so that they travel with it,
 * and starts and ends the blinking that marks where a carried thing belongs.
 */
#include "levels/flower/props.h"

#include "levels/common/basket.h"

namespace game::flower {

Sprite* addBucket(Node& scene, Vec2 at) {
    Sprite* bucket = scene.addSprite("CMV_Corn_Bucket_Back.png", {.at = at, .scale = Item_Scale});
    addBasketFront(*bucket, "CMV_Corn_Bucket_Up.png", 1);
    return bucket;
}

std::vector<Sprite*> addBucketFlowers(Node& bucket, bool visible) {
    constexpr Vec2 places[flowerCount]{{228.17, 174.84}, {126.5, 128.17}, {154.83, 98.17}};
    std::vector<Sprite*> flowers;
    for (int k = 0; k < flowerCount; ++k) {
        flowers.push_back(
            bucket.addSprite(numbered("FMV_Bucket_Flower_", k + 1), {.at = places[k], .visible = visible}));
    }
    return flowers;
}

void Ghost_Blink(Node* place) {
    place->setVisible(true);
    place->run(repeat(forEver, tintTo({50, 50, 50}, ghostDarkens), tintTo({100, 100, 100}, ghostLightens)));
}

void endGhostBlink(Node* place, bool visible) {
    // Must come first, or the endless repeat would go on tinting the node. It ends the node's
    // other actions too.
    place->stopActions();
    place->setTint({});
    place->setVisible(visible);
}

}  // namespace game::flower
