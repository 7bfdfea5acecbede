#pragma once

#include <iosfwd>

#include "engine/engine.h"

namespace playtest {

/// Plays a level in a real window, from the loading screen to the level screen after it, or only its first so
/// many scenes; and leaves the game running until it is quit. The walker decides each frame; the X pointer
/// acts, through xdotool; and the events reach the game through X and SDL, as a mouse's do. Needs a display,
/// xdotool, and the window on top.
void playForReal(std::string_view level, std::optional<int> scenes, engine::Size window, uint32_t seed,
                 std::ostream& out);

}  // namespace playtest
