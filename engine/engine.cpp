/*
 * Registers the one Engine that current() returns, from the end of its construction until its
 * destruction begins.
 */
#include "engine/engine.h"

#include <cassert>

namespace engine {
namespace {

Engine* running = nullptr;

}  // namespace

Engine::Engine(const Services& services, uint32_t seed)
    : services(services), gallery(services.files, services.renderer), random(seed) {
    assert(!running);
    running = this;
}

// Runs before the members are destroyed, so scenes still held by the director must not call
// current() as they go.
Engine::~Engine() { running = nullptr; }

Engine& Engine::current() {
    assert(running);
    return *running;
}

}  // namespace engine
