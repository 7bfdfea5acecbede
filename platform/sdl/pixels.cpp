/*
 * Makes pictures and text into premultiplied 32-bit pixels, trimmed to what is painted and shrunk
 * where that pays or a texture limit asks for it. `readImage` and `drawText` give a plain surface;
 * `preparePixels` then picks a pixel type and a colour function by its format and passes both to
 * `cutOut`. That measures the painted area through `Source` and copies or resamples it. A palette
 * picture stays at one byte a pixel until its colours are looked up for the result.
 */
#include "platform/sdl/pixels.h"

#include <SDL_ttf.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace platform {
namespace {

constexpr int largePicture = 200'000;  // pixels; smaller ones are not worth resampling

// Adding 127 rounds to the nearest: channel 101 at alpha 128 gives 51, where plain division would
// give 50. Alpha 255 leaves the channel as it was.
Uint8 premultiplied(Uint8 channel, Uint8 alpha) { return (channel * alpha + 127) / 255; }

Surface blank(int width, int height, Uint32 format = pixelFormat) {
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, SDL_BITSPERPIXEL(format), format));
    if (!surface) throw std::bad_alloc();
    return surface;
}

template <class Pixel>
std::span<Pixel> row(const SDL_Surface& surface, int y) {
    // The pitch is in bytes and may include padding, so the row is found before the cast to
    // pixels.
    return {reinterpret_cast<Pixel*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch),
            size_t(surface.w)};
}

/// One pixel of a shrunk row or column: it lies `weight` 256ths of the way from `first` to the next.
struct Tap {
    int first;
    Uint32 weight;
};

// Spaces the samples evenly by pixel centres. From 10, a length of 4 shrunk by 0.5 gives two taps,
// at 0.5 and 2.5, so {10, 128} and {12, 128}: each is halfway between two pixels.
std::vector<Tap> taps(int start, int length, double shrink) {
    std::vector<Tap> all(std::ceil(length * shrink));
    for (int i = 0; Tap & tap : all) {
        const double at = (i++ + 0.5) * length / all.size() - 0.5;
        // The reader also takes the pixel after `first`, so with a length of 2 or more the cap
        // keeps that one inside. A last tap right on the final pixel then gets weight 256, which
        // takes the next pixel alone.
        const int first = std::min(int(at), length - 2);
        tap = {start + first, Uint32((at - first) * 256)};
    }
    return all;
}

// Two channels at a time.
Uint32 mix(Uint32 a, Uint32 b, Uint32 weight) {
    if (a == b) return a;
    constexpr Uint32 pair = 0x00ff00ff;
    const auto mixPair = [=](Uint32 x, Uint32 y) {
        // The weights add up to 256, so a channel reaches 255 * 256 = 65280 at most and does not
        // spill into the one 16 bits above.
        return (x & pair) * (256 - weight) + (y & pair) * weight;
    };
    // The second pair was moved down 8 bits to be mixed, and the product moves it back up, so it
    // needs only the mask and no shift.
    return (mixPair(a, b) >> 8 & pair) | (mixPair(a >> 8, b >> 8) & ~pair);
}

/// A surface seen as premultiplied colours, so that a palette picture is never spelt out at its full size.
template <class Pixel, class ColourOf>
struct Source {
    const SDL_Surface& surface;
    ColourOf colourOf;

    std::span<const Pixel> line(int y) const { return row<const Pixel>(surface, y); }

    // All but the clear margins; one pixel of them stays, which keeps the edges soft.
    SDL_Rect paintedArea(const engine::Rect& part) const {
        // Alpha is part of the packed colour, so zero means fully clear, and black paint still
        // counts as painted.
        const auto painted = [&](Pixel pixel) { return colourOf(pixel) != 0; };
        SDL_Rect area{};
        for (int y = 0; y < surface.h; ++y) {
            const std::span<const Pixel> pixels = line(y);
            const int left = std::ranges::find_if(pixels, painted) - pixels.begin();
            if (left == surface.w) continue;
            const int right = pixels.rend() - std::find_if(pixels.rbegin(), pixels.rend(), painted);
            // `right` is one past the last painted pixel. Paint from 5 to 9 gives a run from 4 to
            // 10, and one row above and below. It may hang over the picture's edge until the
            // intersection below trims it.
            const SDL_Rect run{left - 1, y - 1, right - left + 2, 3};
            SDL_UnionRect(&area, &run, &area);
        }
        // `part` is measured from the bottom but rows count from the top, so a top of 0.75 in 100
        // rows starts at row 25.
        const SDL_Rect wanted{int(part.x * surface.w), int((1 - part.top()) * surface.h),
                              int(part.width * surface.w), int(part.height * surface.h)};
        // A picture with no paint in the wanted part still yields one pixel, so the surface is not
        // empty.
        return SDL_IntersectRect(&area, &wanted, &area) ? area : SDL_Rect{0, 0, 1, 1};
    }

    Surface copy(const SDL_Rect& area) const {
        Surface result = blank(area.w, area.h);
        for (int y = 0; y < area.h; ++y) {
            std::ranges::transform(line(area.y + y).subspan(area.x, area.w), row<Uint32>(*result, y).begin(),
                                   colourOf);
        }
        return result;
    }

    Surface shrunk(const SDL_Rect& area, double shrink) const {
        const std::vector<Tap> columns = taps(area.x, area.w, shrink);
        const std::vector<Tap> rows = taps(area.y, area.h, shrink);
        Surface result = blank(columns.size(), rows.size());
        for (int y = 0; const Tap& down : rows) {
            const Pixel* above = line(down.first).data();
            const Pixel* below = line(down.first + 1).data();
            std::ranges::transform(columns, row<Uint32>(*result, y++).begin(), [&](const Tap& across) {
                const auto along = [&](const Pixel* pixels) {
                    return mix(colourOf(pixels[across.first]), colourOf(pixels[across.first + 1]),
                               across.weight);
                };
                return mix(along(above), along(below), down.weight);
            });
        }
        return result;
    }
};

template <class Pixel, class ColourOf>
Pixels cutOut(const SDL_Surface& surface, const Need& need, ColourOf colourOf) {
    const Source<Pixel, ColourOf> source{surface, colourOf};
    const SDL_Rect area = source.paintedArea(need.part);
    // The half pixel allows for `taps` rounding up: 4096 under a limit of 2048 comes to 2047.5 and
    // so to 2048, where a rounding error on an exact 2048 could give 2049.
    const double fit = need.longestSide > 0 ? (need.longestSide - 0.5) / std::max(area.w, area.h) : 1;
    // A small picture ignores `need.shrink` but still has to fit the limit.
    const double shrink = area.w * area.h > largePicture ? std::min(need.shrink, fit) : fit;
    Surface cut = shrink < 1 ? source.shrunk(area, shrink) : source.copy(area);
    // Rows of 32-bit pixels have no padding here, so the whole surface can be read as one run.
    const std::span all(row<Uint32>(*cut, 0).data(), size_t(cut->w) * cut->h);
    const double width = surface.w, height = surface.h;
    // The part is worked out from the area before shrinking, so it holds at whatever size the
    // pixels are kept. `all` stays good after the move, which hands over the surface but leaves
    // its pixels in place.
    return {.surface = std::move(cut),
            .part = {area.x / width, 1 - (area.y + area.h) / height, area.w / width, area.h / height},
            .opaque = std::ranges::all_of(all, [](Uint32 pixel) { return pixel >> 24 == 255; })};
}

Uint32 packed(SDL_Color c) {
    return Uint32(c.a) << 24 | premultiplied(c.b, c.a) << 16 | premultiplied(c.g, c.a) << 8 |
           premultiplied(c.r, c.a);
}

struct Lettering {
    Lettering() { TTF_Init(); }
    ~Lettering() { TTF_Quit(); }
};

}  // namespace

// Through libpng itself, because SDL_image spells a palette with transparency out in full colour.
Surface readImage(const engine::Files& files, const std::string& name) {
    const std::string bytes = files.read(name);
    constexpr size_t signatureSize = 8;
    // The length is checked first because the comparison reads all eight bytes.
    if (bytes.size() < signatureSize ||
        png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, signatureSize))
        throw engine::AssetError(name, "is not a picture");
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    // Frees libpng's reading state on every way out, the throws included.
    const Handle<png_image, png_image_free> reading(&png);
    const auto damaged = [&] {
        const std::string_view problem = png.message;
        return problem.find("beyond end") != problem.npos
                   ? engine::AssetError(name, "is cut short")
                   : engine::AssetError(name, "is damaged", std::string(problem));
    };
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) throw damaged();

    const bool indexed = png.format & PNG_FORMAT_FLAG_COLORMAP;
    png.format = indexed ? PNG_FORMAT_RGBA_COLORMAP : PNG_FORMAT_RGBA;
    Surface surface = blank(png.width, png.height, indexed ? SDL_PIXELFORMAT_INDEX8 : SDL_PIXELFORMAT_RGBA32);
    // SDL_Color has the same four bytes, in the same order, as libpng's RGBA colour map, so the
    // palette is filled in directly.
    SDL_Color* palette = indexed ? surface->format->palette->colors : nullptr;
    if (!png_image_finish_read(&png, nullptr, surface->pixels, surface->pitch, palette)) throw damaged();
    return surface;
}

Surface drawText(const engine::Files& files, const engine::Text& text, double zoom) {
    // Declared first so that it goes last: the font must be closed before TTF_Quit, and `bytes`
    // must outlast the font, which goes on reading from them.
    const Lettering lettering;
    const std::string bytes = files.read(text.fontFile);
    const Handle<TTF_Font, TTF_CloseFont> font(
        TTF_OpenFontRW(streamOf(bytes), true, std::lround(text.fontSize * zoom)));
    if (!font) throw engine::AssetError(text.fontFile, "is not a font", TTF_GetError());
    Surface surface(TTF_RenderUTF8_Blended(font.get(), text.words.c_str(), {255, 255, 255, 255}));
    if (!surface) throw engine::AssetError(text.fontFile, "is damaged", TTF_GetError());
    return surface;
}

Pixels preparePixels(Surface surface, const Need& need) {
    if (surface->format->format == SDL_PIXELFORMAT_INDEX8) {
        // Each palette colour is premultiplied once, and pixels only look it up. Entries past the
        // palette's end stay clear.
        Uint32 colours[256]{};
        const SDL_Palette& palette = *surface->format->palette;
        std::ranges::transform(std::span(palette.colors, palette.ncolors), colours, packed);
        return cutOut<Uint8>(*surface, need, [&](Uint8 index) { return colours[index]; });
    }
    // RGBA32 means red, green, blue, alpha in memory order on either endianness, which is what
    // lets rows be read as SDL_Color. Rendered text comes in another order and is converted here.
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) throw std::bad_alloc();
    return cutOut<SDL_Color>(*surface, need, packed);
}

}  // namespace platform
