#pragma once

#include "engine/action.h"

namespace engine {

struct Transition {
    enum Style {
        Fade,             ///< Through black.
        TilesToTopRight,  ///< The old scene shrinks away tile by tile, in a wave towards that corner.
        TilesToBottomLeft,
        FadeUp,  ///< The old scene's rows thin out, from the bottom to the top.
    };

    Style style = Fade;
    double seconds = 0;

    /// Turns the incoming scene's frame into this transition's frame at `progress`, from 0 to 1.
    void draw(DrawList& frame, const PictureRef& outgoing, double progress) const;
};

}  // namespace engine
