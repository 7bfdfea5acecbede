#pragma once

#include <span>
#include <vector>

#include "engine/picture.h"

namespace engine {

/// Where on the stage a quad can leave its mark: the upright hull of its box, within its clip.
Rect areaOf(const Quad& quad);

/// The quads in an order that draws just what theirs does, with fewer changes from one picture to another:
/// each is drawn earlier, past quads that it does not meet, to follow the nearest that shows the same
/// picture. Quads that meet keep their order.
std::vector<const Quad*> batched(std::span<const Quad> quads);

}  // namespace engine
