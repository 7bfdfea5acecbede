#pragma once

#include "engine/director.h"
#include "engine/gallery.h"
#include "engine/random.h"
#include "engine/services.h"

namespace engine {

/// What a game gives its host to call.
class Application {
public:
    virtual ~Application() = default;
    virtual ContextAttributes contextAttributes() const = 0;
    virtual bool didFinishLaunching() = 0;
    virtual void didEnterBackground() = 0;
    virtual void willEnterForeground() = 0;
};

/// Everything that a running game shares. The host makes one, on services that outlive it, and nodes reach
/// it through the functions below for as long as it lives. Main thread only.
class Engine {
public:
    Engine(const Services& services, uint32_t seed);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& current();

    const Services services;
    Gallery gallery;
    Random random;
    Director director;
    /// Told a new scene's class before its layer is built.
    std::function<void(const std::string&)> sceneCreated;
};

inline const Services& services() { return Engine::current().services; }
inline Audio& audio() { return services().audio; }
inline Settings& settings() { return services().settings; }
inline Director& director() { return Engine::current().director; }
inline Gallery& gallery() { return Engine::current().gallery; }
inline Random& dice() { return Engine::current().random; }

inline EffectId playSound(const std::string& file) { return audio().playEffect(file, false); }
inline EffectId loopSound(const std::string& file) { return audio().playEffect(file, true); }
inline void stopSound(EffectId id) { audio().stopEffect(id); }
/// As a step of a sequence.
inline Action sound(std::string file) {
    return [file = std::move(file)] { playSound(file); };
}

}  // namespace engine
