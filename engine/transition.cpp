/*
 * Draws the old scene's picture over, or in place of, the incoming frame. In the tile styles a
 * wave crosses the stage and the tiles it passes shrink to nothing, baring the new scene beneath.
 */
#include "engine/transition.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int columns = 21;
constexpr int rows = 12;

// How much is left of a tile that lies `along` the wave's way; both run from 0 to 1.
double remaining(double along, double progress) {
    constexpr double waveWidth = 0.35;
    // The wave travels its own width further than the stage, so that the last tile is gone at 1. A
    // tile at 0 shrinks while progress runs from 0 to 0.26, one at 1 from 0.74 to 1.
    return std::clamp((along - progress * (1 + waveWidth)) / waveWidth + 1, 0.0, 1.0);
}

void drawTile(DrawList& frame, const PictureRef& picture, const Rect& tile, Scale left) {
    if (left.x <= 0 || left.y <= 0) return;
    const Vec2 corner = tile.at({(1 - left.x) / 2, (1 - left.y) / 2});
    const Rect part{corner, {tile.width * left.x, tile.height * left.y}};
    // Source and box are the same shares, so the picture stands still while the tile closes around
    // its middle.
    frame.push_back({.picture = picture,
                     .source = part,
                     .box = part,
                     .transform = Transform::of({}, 0, {stageSize.width, stageSize.height})});
}

}  // namespace

void Transition::draw(DrawList& frame, const PictureRef& outgoing, double progress) const {
    if (style == Fade) {
        // The scenes change places at 0.5, just when the black reaches 255 and hides it.
        if (progress < 0.5) frame = {{.picture = outgoing, .box = stageRect}};
        const int darkness = 255 * (1 - std::abs(2 * progress - 1));
        frame.push_back({.box = stageRect, .tint = {0, 0, 0}, .opacity = darkness});
        return;
    }
    for (double row = 0; row < rows; ++row) {
        if (style == FadeUp) {
            drawTile(frame, outgoing, {0, row / rows, 1, 1.0 / rows},
                     {1, remaining(row / (rows - 1), progress)});
            continue;
        }
        for (double column = 0; column < columns; ++column) {
            // Runs from 0 at the lower left tile to 31 / 31 = 1 at the upper right. The loops
            // count in doubles so that these divisions keep their fractions.
            const double along = (column + row) / (columns + rows - 2);
            drawTile(frame, outgoing, {column / columns, row / rows, 1.0 / columns, 1.0 / rows},
                     remaining(style == TilesToTopRight ? along : 1 - along, progress));
        }
    }
}

}  // namespace engine
