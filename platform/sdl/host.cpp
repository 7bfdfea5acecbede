/*
 * Drives the game from SDL: `step` drains the events, lets the director settle, advances it by the
 * time that has passed, shows its frame and sleeps until the next is due. `handle` turns mouse and
 * finger positions into stage points and gives the director its own small finger numbers. Going to
 * the background pauses the sound and cancels the touches still held, so the finger map starts
 * empty on return.
 */
#include "platform/sdl/host.h"

#include <chrono>
#include <thread>

namespace platform {

using namespace engine;

namespace {

constexpr int mouseFinger = 0;
constexpr Micros longestStep = micros(0.05);  // after a stall the game goes on from where it was

int keyCode(SDL_Keycode key) {
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) return backKey;
    return key;
}

}  // namespace

void Host::run() {
    while (!director().ended()) step();
}

void Host::step() {
    using Clock = std::chrono::steady_clock;
    using std::chrono::microseconds;

    SDL_Event event;
    // With no frames to make, this blocks until an event comes instead of spinning; the loop below
    // then takes whatever else has queued up.
    if (!director().frameLoopRunning() && SDL_WaitEvent(&event)) handle(event);
    while (SDL_PollEvent(&event)) handle(event);
    director().settle();
    if (!director().frameLoopRunning()) return;

    const microseconds elapsed = std::chrono::duration_cast<microseconds>(Clock::now() - lastFrame_);
    // Adding the truncated time, not storing the present, carries the fraction of a microsecond
    // over to the next frame. A stall is still counted here in full, so only one step is cut to
    // `longestStep`.
    lastFrame_ += elapsed;
    director().advance(std::min<Micros>(elapsed.count(), longestStep));
    renderer_.show(director().frame());

    // Paced from the last due time, so the work in a frame does not lengthen it. With one due at
    // 100 ms and an interval of 16, work done by 110 waits until 116; work done at 130 goes on at
    // once, with no burst of frames to catch up.
    nextFrame_ = std::max(nextFrame_ + microseconds(director().frameInterval()), Clock::now());
    std::this_thread::sleep_until(nextFrame_);
}

void Host::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: director().settle(); return director().end();
    case SDL_KEYDOWN:
        if (!event.key.repeat) director().keyDown(keyCode(event.key.keysym.sym));
        return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.button != SDL_BUTTON_LEFT) return;
        const Vec2 point = mouseOnStage(event.button.x, event.button.y);
        return event.button.state ? director().touchDown(mouseFinger, point)
                                  : director().touchUp(mouseFinger, point);
    }
    case SDL_MOUSEMOTION:
        return director().touchMove(mouseFinger, mouseOnStage(event.motion.x, event.motion.y));
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return handleFinger(event.tfinger);
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        // What the window showed may be gone.
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: return renderer_.forgetShown();
        case SDL_WINDOWEVENT_MINIMIZED: return setInBackground(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return setInBackground(false);
        }
    }
}

Vec2 Host::mouseOnStage(int x, int y) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(renderer_.window(), &width, &height);
    // The mouse comes in window units and a finger already as shares of the window, so the mouse
    // is divided down to match.
    return renderer_.toStage({double(x) / width, double(y) / height});
}

void Host::handleFinger(const SDL_TouchFingerEvent& event) {
    const std::pair key{event.touchId, event.fingerId};
    const Vec2 point = renderer_.toStage({event.x, event.y});
    // Numbers start at 1, which keeps them apart from `mouseFinger`, and a finger that is lifted
    // and put down again gets a new one.
    if (event.type == SDL_FINGERDOWN) return director().touchDown(fingers_[key] = ++lastFinger_, point);
    // A finger cancelled on the way to the background is no longer in the map, so its later moves
    // and release are dropped.
    if (!fingers_.contains(key)) return;
    if (event.type == SDL_FINGERMOTION) return director().touchMove(fingers_[key], point);
    director().touchUp(fingers_.extract(key).mapped(), point);
}

void Host::setInBackground(bool background) {
    if (background == inBackground_) return;
    inBackground_ = background;
    audio_.setPaused(background);
    renderer_.forgetShown();
    if (!background) return application_.willEnterForeground();

    director().touchCancel(mouseFinger);
    for (const auto& [key, finger] : fingers_) director().touchCancel(finger);
    fingers_.clear();
    application_.didEnterBackground();
}

}  // namespace platform
