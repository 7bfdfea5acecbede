#pragma once

#include "shell/globals.h"

namespace game {

/// Rocks a plant for ever. Each quarter of the swing takes a time of its own within these bounds, the first
/// within `longestFirst`.
void sway(Node* plant, double degrees, double shortest, double longest, double longestFirst);
inline void sway(Node* plant, double degrees, double shortest, double longest) {
    sway(plant, degrees, shortest, longest, longest);
}

}  // namespace game
