#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "tools/bake/drawing.h"

namespace bake {

struct Bitmap {
    Bitmap(int width, int height) : width(width), height(height), pixels(size_t(width) * height) {}
    uint32_t& at(int x, int y) { return pixels[size_t(y) * width + x]; }
    uint32_t at(int x, int y) const { return pixels[size_t(y) * width + x]; }

    int width;
    int height;
    std::vector<uint32_t> pixels;  ///< Premultiplied ARGB, from the top row down.
};

/// Throws if nothing at all was painted. Safe to call from several threads. With a `scale` of 2, each pixel
/// of the usual picture becomes two by two, for windows that show pictures larger than they are made for.
Bitmap paint(const Drawing& drawing, int scale = 1);

/// Writes a palette PNG, which is a third of the size of a full-colour one and decodes five times as fast.
void writePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace bake
