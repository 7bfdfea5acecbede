#pragma once

#include "engine/services.h"
#include "platform/sdl/handles.h"

namespace platform {

// The order in which software OpenGL keeps its textures, so that uploading one is a copy.
constexpr Uint32 pixelFormat = SDL_PIXELFORMAT_ABGR8888;

/// A picture made ready for the renderer: premultiplied, and without its clear margins.
struct Pixels {
    Surface surface;
    engine::Rect part{0, 0, 1, 1};  ///< What the surface holds, in shares of the picture from its lower left.
    bool opaque = false;
};

/// Throws AssetError.
Surface readImage(const engine::Files& files, const std::string& name);
Surface drawText(const engine::Files& files, const engine::Text& text, double zoom);

/// How much of a picture this screen has a use for.
struct Need {
    engine::Rect part{0, 0, 1, 1};
    double shrink = 1;    ///< How small a large picture can be made without loss.
    int longestSide = 0;  ///< That a texture can have, if there is a limit.
};

Pixels preparePixels(Surface surface, const Need& need);

}  // namespace platform
