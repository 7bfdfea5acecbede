#pragma once

#include "engine/node.h"
#include "engine/playhead.h"

namespace engine {

/// A running action or a pending one-shot. Its node owns it; the scene shares it while playing it, so that a
/// call-back may stop anything, itself included.
struct Track {
    Node* node;
    Action action;
    Node::Member oneShot;  ///< Null for an action.
    bool waitsForNextFrame;
    uint64_t serial;  ///< Rises in the order of starting.
    Playhead playhead{action};
    Micros elapsed = 0;
    bool stopped = false;
};

}  // namespace engine
