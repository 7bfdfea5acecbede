#include "tools/bake/atlas.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace bake {
namespace {

// One animal is shown both large and small, and a picture drawn at under half its size sparkles. So every
// part is also packed at a half, a quarter and an eighth.
constexpr int sizes = 4;
constexpr int coarsestPixel = 1 << (sizes - 1);
constexpr int gutter = 2;

struct Area {
    int x;
    int y;
    int width;
    int height;
};

struct Cut {
    std::string part;
    Bitmap bitmap;
    int x = 0;
    int y = 0;
};

// What is painted, with a clear margin that keeps its edges soft, in a size that can be halved evenly.
Area paintedArea(const Bitmap& bitmap) {
    int left = bitmap.width, top = bitmap.height, right = 0, bottom = 0;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.at(x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    const auto padded = [](int length) { return (length / coarsestPixel + 3) * coarsestPixel; };
    return {left - coarsestPixel, top - coarsestPixel, padded(right - left), padded(bottom - top)};
}

void copy(const Bitmap& from, Bitmap& to, int left, int top) {
    for (int y = std::max(0, top); y < std::min(to.height, top + from.height); ++y) {
        for (int x = std::max(0, left); x < std::min(to.width, left + from.width); ++x) {
            to.at(x, y) = from.at(x - left, y - top);
        }
    }
}

Bitmap halved(const Bitmap& large) {
    Bitmap small(large.width / 2, large.height / 2);
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            for (int shift : {0, 8, 16, 24}) {
                uint32_t sum = 0;
                for (int i = 0; i < 4; ++i) sum += large.at(2 * x + i % 2, 2 * y + i / 2) >> shift & 255;
                small.at(x, y) |= (sum + 2) / 4 << shift;
            }
        }
    }
    return small;
}

// Drops the cuts, the tallest first, each to the highest free place on a sheet that comes out about square.
Bitmap pack(std::vector<Cut>& cuts) {
    std::ranges::stable_sort(cuts, std::greater{}, [](const Cut& cut) { return cut.bitmap.height; });
    double area = 0;
    int width = 0;
    for (const Cut& cut : cuts) {
        area += cut.bitmap.pixels.size();
        width = std::max(width, cut.bitmap.width + gutter);
    }
    std::vector<int> filled(std::max(width, int(std::sqrt(area))));  // how far down each column is taken
    for (Cut& cut : cuts) {
        const int span = cut.bitmap.width + gutter;
        cut.y = std::numeric_limits<int>::max();
        for (int x = 0; x + span <= std::ssize(filled); ++x) {
            const int y = *std::max_element(filled.begin() + x, filled.begin() + x + span);
            if (y < cut.y) std::tie(cut.x, cut.y) = std::pair(x, y);
        }
        std::fill_n(filled.begin() + cut.x, span, cut.y + cut.bitmap.height + gutter);
    }
    Bitmap sheet(filled.size(), std::ranges::max(filled));
    for (const Cut& cut : cuts) copy(cut.bitmap, sheet, cut.x, cut.y);
    return sheet;
}

Bitmap paintPart(const Drawing& part) try { return paint(part); } catch (const std::exception& error) {
    throw std::runtime_error(part.name + ": " + error.what());
}

}  // namespace

Atlas packAtlas(const std::vector<Drawing>& parts, const std::string& picture) {
    const ViewBox view = parts.front().viewBox;
    nlohmann::json index = {{"picture", picture},
                            {"box", {view.left, view.top, view.width, view.height}},
                            {"scale", parts.front().width / view.width}};
    std::vector<Cut> cuts;
    for (const Drawing& part : parts) {
        if (index["parts"].contains(part.name)) throw std::runtime_error("two parts are named " + part.name);
        const Bitmap canvas = paintPart(part);
        const Area area = paintedArea(canvas);
        const double across = view.width / canvas.width, down = view.height / canvas.height;
        index["parts"][part.name]["box"] = {view.left + area.x * across, view.top + area.y * down,
                                            area.width * across, area.height * down};
        cuts.push_back({part.name, Bitmap(area.width, area.height)});
        copy(canvas, cuts.back().bitmap, -area.x, -area.y);
        for (int size = 1; size < sizes; ++size) cuts.push_back({part.name, halved(cuts.back().bitmap)});
    }
    Bitmap sheet = pack(cuts);
    index["size"] = {sheet.width, sheet.height};
    for (const Cut& cut : cuts) {
        index["parts"][cut.part]["cuts"].push_back({cut.x, cut.y, cut.bitmap.width, cut.bitmap.height});
    }
    return {std::move(sheet), index.dump()};
}

}  // namespace bake
