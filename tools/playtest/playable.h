#pragma once

#include <map>
#include <string>

#include "engine/engine.h"

namespace playtest {

using namespace engine;

/// The game as a player meets it, whatever runs it: fingers on its stage, and a clock.
class Playable {
public:
    virtual ~Playable() = default;

    // Points are on the stage.
    virtual void down(int finger, Vec2 point) = 0;
    virtual void move(int finger, Vec2 point) = 0;
    virtual void up(int finger) = 0;
    virtual const std::map<int, Vec2>& fingersDown() const = 0;

    /// Lets the game run one frame.
    virtual void frame() = 0;
    /// In seconds since it began.
    virtual double time() const = 0;
    /// Empty once the game has quit.
    virtual std::string sceneName() const = 0;
    /// What its dice were begun with, to play the same again.
    virtual uint32_t seed() const = 0;
};

}  // namespace playtest
