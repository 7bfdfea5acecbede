#include "platform/sdl/pixels.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace platform {
namespace {

constexpr int largePicture = 1'000'000;  // pixels; smaller ones are not worth resampling

Uint8 premultiplied(Uint8 channel, Uint8 alpha) { return (channel * alpha + 127) / 255; }

Surface blank(int width, int height) {
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, pixelFormat));
    if (!surface) throw std::bad_alloc();
    return surface;
}

template <class Pixel>
std::span<Pixel> row(const SDL_Surface& surface, int y) {
    return {reinterpret_cast<Pixel*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch),
            size_t(surface.w)};
}

// Leaves out the clear margins, all but one pixel of them, which keeps the edges soft.
template <class Pixel>
Pixels cutOut(const SDL_Surface& source, auto colourOf) {
    const auto painted = [&](Pixel pixel) { return colourOf(pixel) != 0; };
    int left = source.w, right = 0, top = source.h, bottom = 0;
    for (int y = 0; y < source.h; ++y) {
        const std::span<Pixel> line = row<Pixel>(source, y);
        const auto first = std::ranges::find_if(line, painted);
        if (first == line.end()) continue;
        left = std::min<int>(left, first - line.begin());
        right = std::max<int>(right, line.rend() - std::find_if(line.rbegin(), line.rend(), painted));
        top = std::min(top, y);
        bottom = y + 1;
    }
    if (right == 0) return {blank(1, 1)};
    left = std::max(left - 1, 0), right = std::min(right + 1, source.w);
    top = std::max(top - 1, 0), bottom = std::min(bottom + 1, source.h);

    Surface cut = blank(right - left, bottom - top);
    Uint32 common = ~0u;
    for (int y = top; y < bottom; ++y) {
        const Pixel* from = row<Pixel>(source, y).data() + left;
        for (Uint32& pixel : row<Uint32>(*cut, y - top)) common &= pixel = colourOf(*from++);
    }
    const double width = source.w, height = source.h;
    return {std::move(cut),
            {left / width, 1 - bottom / height, (right - left) / width, (bottom - top) / height},
            common >> 24 == 255};
}

Uint32 packed(SDL_Color c) {
    return Uint32(c.a) << 24 | premultiplied(c.r, c.a) << 16 | premultiplied(c.g, c.a) << 8 |
           premultiplied(c.b, c.a);
}

Pixels cutOut(SDL_Surface& source) {
    if (source.format->format == SDL_PIXELFORMAT_INDEX8) {
        Uint32 colours[256]{};
        std::ranges::transform(std::span(source.format->palette->colors, source.format->palette->ncolors),
                               colours, packed);
        if (Uint32 clear = 0; SDL_GetColorKey(&source, &clear) == 0) colours[clear] = 0;
        return cutOut<Uint8>(source, [&](Uint8 index) { return colours[index]; });
    }
    const Surface converted(SDL_ConvertSurfaceFormat(&source, pixelFormat, 0));
    if (!converted) throw std::bad_alloc();
    return cutOut<Uint32>(*converted, [](Uint32 p) {
        return packed({Uint8(p >> 16), Uint8(p >> 8), Uint8(p), Uint8(p >> 24)});
    });
}

struct Lettering {
    Lettering() { TTF_Init(); }
    ~Lettering() { TTF_Quit(); }
};

}  // namespace

Surface readImage(const engine::Files& files, const std::string& name) {
    const std::string bytes = files.read(name);
    Surface surface(IMG_Load_RW(streamOf(bytes), true));
    if (!surface) throw engine::AssetError(name, IMG_GetError());
    return surface;
}

Surface drawText(const engine::Files& files, const engine::Text& text, double zoom) {
    const Lettering lettering;
    const std::string bytes = files.read(text.fontFile);
    const Handle<TTF_Font, TTF_CloseFont> font(
        TTF_OpenFontRW(streamOf(bytes), true, std::lround(text.fontSize * zoom)));
    Surface surface(font ? TTF_RenderUTF8_Blended(font.get(), text.words.c_str(), {255, 255, 255, 255})
                         : nullptr);
    if (!surface) throw engine::AssetError(text.fontFile, TTF_GetError());
    return surface;
}

Pixels preparePixels(Surface surface, double shrink) {
    Pixels pixels = cutOut(*surface);
    surface.reset();
    if (const SDL_Surface& full = *pixels.surface; shrink < 1 && full.w * full.h > largePicture) {
        Surface small = blank(std::ceil(full.w * shrink), std::ceil(full.h * shrink));
        SDL_SoftStretchLinear(pixels.surface.get(), nullptr, small.get(), nullptr);
        pixels.surface = std::move(small);
    }
    return pixels;
}

}  // namespace platform
