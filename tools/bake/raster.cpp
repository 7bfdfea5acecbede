/*
 * Paints a drawing's SVG text into a bitmap with librsvg and cairo, and writes bitmaps as PNG
 * files with a palette. Cairo draws straight into the bitmap's own pixels, whose colours are
 * premultiplied by alpha; writePng undoes that before it chooses the palette. Failures are thrown
 * as exceptions, and `own` releases the C libraries' objects on the way out.
 */
#include "tools/bake/raster.h"

#include <libimagequant.h>
#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace bake {
namespace {

template <class T, class Release>
std::unique_ptr<T, Release> own(T* object, Release release) {
    return {object, release};
}

// The owner lives until the whole expression is done, so the message is copied into the exception
// before the error is freed.
void throwIf(GError* error) {
    if (error) throw std::runtime_error(own(error, g_error_free)->message);
}

// At alpha 128 a stored 64 becomes (64 * 255 + 64) / 128 = 128. `channel` divides by alpha, so it
// is called only when alpha is not 0.
liq_color withoutPremultiplication(uint32_t argb) {
    const uint32_t alpha = argb >> 24;
    const auto channel = [&](int shift) {
        return uint8_t((((argb >> shift) & 255) * 255 + alpha / 2) / alpha);
    };
    return alpha == 0 ? liq_color{} : liq_color{channel(16), channel(8), channel(0), uint8_t(alpha)};
}

}  // namespace

Bitmap paint(const Drawing& drawing, int scale) {
    // Rounded up before scaling, so that scale 2 has exactly twice the pixels: 101.25 gives 102
    // and 204, where rounding 202.5 would give 203.
    const int width = scale * int(std::ceil(drawing.width * drawing.density));
    const int height = scale * int(std::ceil(drawing.height * drawing.density));
    Bitmap bitmap(width, height);
    const auto surface =
        own(cairo_image_surface_create_for_data(reinterpret_cast<uint8_t*>(bitmap.pixels.data()),
                                                CAIRO_FORMAT_ARGB32, width, height, width * 4),
            cairo_surface_destroy);
    const auto cairo = own(cairo_create(surface.get()), cairo_destroy);

    GError* error = nullptr;
    const auto* text = reinterpret_cast<const guint8*>(drawing.svg.data());
    const auto svg = own(rsvg_handle_new_from_data(text, drawing.svg.size(), &error), g_object_unref);
    throwIf(error);
    // Stretched to whole pixels, so that the last row and column are painted as fully as the first.
    cairo_scale(cairo.get(), width / drawing.width, height / drawing.height);
    const RsvgRectangle viewport{0, 0, drawing.width, drawing.height};
    rsvg_handle_render_document(svg.get(), cairo.get(), &viewport, &error);
    throwIf(error);
    // Cairo may hold back drawing until it is flushed, and the pixels are read directly below.
    cairo_surface_flush(surface.get());

    if (std::ranges::all_of(bitmap.pixels, [](uint32_t pixel) { return pixel == 0; })) {
        throw std::runtime_error("the picture is empty");
    }
    return bitmap;
}

void writePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    std::vector<liq_color> rgba(bitmap.pixels.size());
    std::ranges::transform(bitmap.pixels, rgba.begin(), withoutPremultiplication);

    const auto options = own(liq_attr_create(), liq_attr_destroy);
    liq_set_speed(options.get(), 6);
    const auto image = own(liq_image_create_rgba(options.get(), rgba.data(), bitmap.width, bitmap.height, 0),
                           liq_image_destroy);
    const auto colours = own(liq_quantize_image(options.get(), image.get()), liq_result_destroy);
    if (!colours) throw std::runtime_error("cannot choose a palette");
    liq_set_dithering_level(colours.get(), 0);
    std::vector<uint8_t> indices(bitmap.pixels.size());
    liq_write_remapped_image(colours.get(), image.get(), indices.data(), indices.size());
    // Fetched after the remapping, which may still adjust the palette's colours.
    const liq_palette* palette = liq_get_palette(colours.get());

    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = bitmap.width;
    png.height = bitmap.height;
    png.format = PNG_FORMAT_RGBA_COLORMAP;
    png.colormap_entries = palette->count;
    if (!png_image_write_to_file(&png, file.c_str(), 0, indices.data(), 0, palette->entries)) {
        throw std::runtime_error(png.message);
    }
}

}  // namespace bake
