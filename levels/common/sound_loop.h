#pragma once

#include <string>
#include <utility>

#include "engine/engine.h"

namespace game {

/// A sound that plays over and over until it is stopped. Starting it again stops the one before, so that
/// none is ever left running unheard of.
class SoundLoop {
public:
    void start(const std::string& file) {
        stop();
        id_ = engine::loopSound(file);
    }
    void stop() {
        if (id_) engine::stopSound(std::exchange(id_, 0));
    }

private:
    engine::EffectId id_ = 0;
};

}  // namespace game
