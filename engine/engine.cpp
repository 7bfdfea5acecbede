#include "engine/engine.h"

#include <cassert>

namespace engine {
namespace {

Engine* running = nullptr;

}  // namespace

Engine::Engine(const Platform& platform, uint32_t seed)
    : platform(platform), gallery(platform.files, platform.renderer), random(seed) {
    assert(!running);
    running = this;
}

Engine::~Engine() { running = nullptr; }

Engine& Engine::current() {
    assert(running);
    return *running;
}

}  // namespace engine
