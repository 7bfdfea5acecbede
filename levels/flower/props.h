#pragma once

// What the flower level's scenes have in common. Flowers are counted from 0, their pictures from 1.

#include "levels/flower/flower.h"
#include "shell/effects.h"

namespace game::flower {

/// The scale at which a full bucket is shown off.
constexpr double presentedBucketScale = Item_Scale + 0.3;

/// An empty bucket, whose front wall hides the feet of whatever is put into it later.
Sprite* addBucket(Node& scene, Vec2 at);
/// Stands the three flowers in it.
std::vector<Sprite*> addBucketFlowers(Node& bucket, bool visible);

/// The picture of a whole flower in the hand.
inline std::string uprooted(int flower) { return numbered("FMV1_Move_Flower", flower + 1); }

/// Shows the place where the thing in the hand belongs, as a dark flickering silhouette: it darkens in the
/// first of these times and lightens in the second, for ever.
void Ghost_Blink(Node* place);
constexpr double ghostDarkens = 0.1, ghostLightens = 0.2;
/// The place takes its own colours again, and stays in sight or not.
void endGhostBlink(Node* place, bool visible);

}  // namespace game::flower
