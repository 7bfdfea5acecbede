#pragma once

#include <string>
#include <vector>

#include "tools/bake/drawing.h"
#include "tools/bake/raster.h"

namespace bake {

/// The parts of a skeleton on one sheet.
struct Atlas {
    Bitmap sheet;
    /// The same sheet painted with two by two pixels for each of its own, so that the index serves both.
    Bitmap sharpSheet;
    /// JSON: the sheet's `picture` and `size`, the drawing's `box` and `scale`, and for each of the `parts`
    /// its `box` in the drawing and its `cuts` from the sheet, each half the size of the one before.
    /// Rectangles are [left, top, width, height].
    std::string index;
};

/// Paints, trims and packs `parts`, which share a canvas. `picture` is the name that the sheet will have.
Atlas packAtlas(const std::vector<Drawing>& parts, const std::string& picture);

}  // namespace bake
