#pragma once

#include <SDL.h>

#include <memory>
#include <string>

namespace platform {

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

/// Owns what SDL made.
template <class T, auto release>
using Handle = std::unique_ptr<T, Releaser<release>>;

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

/// Reads from `bytes`, which must outlive it.
inline SDL_RWops* streamOf(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), bytes.size());
}

}  // namespace platform
