#pragma once

#include <chrono>

#include "engine/engine.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_renderer.h"

namespace platform {

/// The frame loop: it turns SDL's events into the engine's input, and paces the frames.
class Host {
public:
    Host(engine::Application& application, SdlRenderer& renderer, SdlAudio& audio)
        : application_(application), renderer_(renderer), audio_(audio) {}

    /// Returns when the game ends or its window is closed.
    void run();
    /// One turn of that loop: the events that have come, then a frame, paced. A frame that would look as the
    /// last one does is not drawn again. While the game is in the background there are no frames, and it
    /// waits for an event instead.
    void step();
    void handle(const SDL_Event& event);

private:
    engine::Vec2 mouseOnStage(int x, int y) const;
    void handleFinger(const SDL_TouchFingerEvent& event);
    void setInBackground(bool background);

    engine::Application& application_;
    SdlRenderer& renderer_;
    SdlAudio& audio_;
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers_;
    int lastFinger_ = 0;
    bool inBackground_ = false;
    std::chrono::steady_clock::time_point lastFrame_ = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point nextFrame_ = lastFrame_;
};

}  // namespace platform
