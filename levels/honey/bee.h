#pragma once

#include "shell/effects.h"

namespace game::honey {

constexpr int emptyBucket = 1;
constexpr int fullBucket = 5;
constexpr char beePicture[] = "HM_Bee_1.png";
constexpr char bucketFrames[] = "HM_Bee_Bucket_";

/// A bee is drawn facing left.
constexpr Scale facing(bool right, double size) { return {right ? -size : size, size}; }

/// The bee hugs its bucket against its belly, so the bucket hangs behind it. The bucket's picture is as large
/// as the bee's, so this also serves a sprite that is no bee yet.
inline Sprite* hangBucket(Sprite* bee, int filling) {
    Sprite* bucket = bee->addSprite(numbered(bucketFrames, filling), {.z = -1});
    bucket->setPosition(bucket->size().centre() + Vec2{20, 0});
    return bucket;
}

inline void flap(Sprite* bee, double wait, double secondsPerFrame) {
    Frame_Animation_WO_SOUND(bee, wait, 1, 2, "HM_Bee_", forEver, secondsPerFrame);
}

}  // namespace game::honey
