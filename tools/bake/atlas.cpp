#include "tools/bake/atlas.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

namespace bake {
namespace {

// One animal is shown both large and small, and a picture drawn at under half its size sparkles. So every
// part is also packed at a half, a quarter and an eighth.
constexpr int sizes = 4;
constexpr int coarsestPixel = 1 << (sizes - 1);
constexpr int margin = coarsestPixel / 2;
constexpr int gutter = 1;

struct Area {
    int x;
    int y;
    int width;
    int height;

    bool overlaps(const Area& other) const {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height &&
               other.y < y + height;
    }
};

struct Cut {
    std::string part;
    Bitmap bitmap;
    Bitmap sharp;  // twice as wide and as high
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
    const auto padded = [](int length) {
        return ((length + 2 * margin) / coarsestPixel + 1) * coarsestPixel;
    };
    return {left - margin, top - margin, padded(right - left), padded(bottom - top)};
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

// Puts each cut in turn in the highest free corner of a sheet of this width, and answers the sheet's height.
int arrange(std::vector<Cut>& cuts, int width) {
    std::set<std::pair<int, int>> corners{{0, 0}};  // as (y, x)
    std::vector<Area> taken;
    int height = 0;
    for (Cut& cut : cuts) {
        Area place{0, 0, cut.bitmap.width + gutter, cut.bitmap.height + gutter};
        for (const auto& corner : corners) {
            std::tie(place.y, place.x) = corner;
            const auto inTheWay = [&](const Area& other) { return place.overlaps(other); };
            if (place.x + place.width <= width && std::ranges::none_of(taken, inTheWay)) break;
        }
        cut.x = place.x;
        cut.y = place.y;
        taken.push_back(place);
        const int bottom = place.y + place.height;
        corners.insert({{place.y, place.x + place.width}, {bottom, place.x}, {bottom, 0}});
        height = std::max(height, bottom);
    }
    return height;
}

// The tallest cuts go first. Of the sheets that are roughly square, the smallest is taken.
Bitmap pack(std::vector<Cut>& cuts) {
    std::ranges::stable_sort(cuts, std::greater{}, [](const Cut& cut) { return cut.bitmap.height; });
    double area = 0;
    int widest = 0;
    for (const Cut& cut : cuts) {
        area += cut.bitmap.pixels.size();
        widest = std::max(widest, cut.bitmap.width + gutter);
    }
    std::vector<int> widths{std::max(widest, int(0.8 * std::sqrt(area)))};
    while (widths.back() < 1.25 * std::sqrt(area)) widths.push_back(widths.back() + coarsestPixel);
    const int width = std::ranges::min(widths, {}, [&](int tried) { return tried * arrange(cuts, tried); });
    Bitmap sheet(width, arrange(cuts, width));
    for (const Cut& cut : cuts) copy(cut.bitmap, sheet, cut.x, cut.y);
    return sheet;
}

Bitmap paintPart(const Drawing& part, int scale) try {
    return paint(part, scale);
} catch (const std::exception& error) {
    throw std::runtime_error(part.name + ": " + error.what());
}

// The part keeps its own place, and shows its twin's pixels there.
void shareCuts(nlohmann::json& entries, const Drawing& part) {
    const nlohmann::json twin = entries.value(part.twin, nlohmann::json());
    if (!twin.contains("cuts")) throw std::runtime_error(part.name + ": no part " + part.twin + " is packed");
    nlohmann::json& entry = entries[part.name];
    entry["cuts"] = twin["cuts"];
    entry["box"] = {entry["box"][0], entry["box"][1], twin["box"][2], twin["box"][3]};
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
        const Bitmap canvas = paintPart(part, 1);
        const Area area = paintedArea(canvas);
        const double across = view.width / canvas.width, down = view.height / canvas.height;
        index["parts"][part.name]["box"] = {view.left + area.x * across, view.top + area.y * down,
                                            area.width * across, area.height * down};
        if (!part.twin.empty()) continue;
        // The sharp cut is taken from the same place, so that the part's box is the same with either sheet.
        cuts.push_back({part.name, Bitmap(area.width, area.height), Bitmap(2 * area.width, 2 * area.height)});
        copy(canvas, cuts.back().bitmap, -area.x, -area.y);
        copy(paintPart(part, 2), cuts.back().sharp, -2 * area.x, -2 * area.y);
        for (int size = 1; size < sizes; ++size) {
            cuts.push_back({part.name, halved(cuts.back().bitmap), halved(cuts.back().sharp)});
        }
    }
    Bitmap sheet = pack(cuts);
    Bitmap sharpSheet(2 * sheet.width, 2 * sheet.height);
    for (const Cut& cut : cuts) copy(cut.sharp, sharpSheet, 2 * cut.x, 2 * cut.y);
    index["size"] = {sheet.width, sheet.height};
    for (const Cut& cut : cuts) {
        index["parts"][cut.part]["cuts"].push_back({cut.x, cut.y, cut.bitmap.width, cut.bitmap.height});
    }
    for (const Drawing& part : parts) {
        if (!part.twin.empty()) shareCuts(index["parts"], part);
    }
    return {std::move(sheet), std::move(sharpSheet), index.dump()};
}

}  // namespace bake
