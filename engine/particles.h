#pragma once

#include "engine/node.h"

namespace engine {

/// What a ".plist" file says; assets/README.md explains the keys.
struct ParticleRecipe {
    struct Spread {
        double mean = 0;
        double variance = 0;
    };

    /// Throws AssetError.
    static ParticleRecipe read(const std::string& file);

    std::vector<PictureRef> pictures;
    std::vector<Colour> colours;
    double duration = -1;
    double rate = 0;
    Spread life{1}, x, y, angle{90}, speed, size{32}, rotation, spin;
    double gravity = 0;  ///< Upwards.
    double drag = 0;
    double growth = 1;
    double opacity = 1;
    double fadeIn = 0;
    double fadeOut = 0.3;
    bool aligned = false;
};

/// An emitter and its particles. It starts stopped.
class ParticleSystem : public Node {
public:
    enum Positions {
        Free,     ///< Particles stay where they were emitted.
        Grouped,  ///< They move with the emitter.
    };

    explicit ParticleSystem(const std::string& file, Positions positions = Free);

    /// Starts afresh, without the particles that it had.
    void restart();
    /// Emits no more, and lets its particles die out.
    void stop() { active_ = false; }
    /// A system with a duration turns inactive by itself.
    bool isActive() const { return active_; }
    double duration() const { return recipe_.duration; }
    size_t particleCount() const { return particles_.size(); }

    void setLife(double seconds) { recipe_.life.mean = seconds; }
    void setPicture(const std::string& name);

private:
    struct Particle {
        size_t picture;
        Colour colour;
        Vec2 birthplace;  // the emitter's, on the stage
        Vec2 position;
        Vec2 velocity;
        double life, size, rotation, spin;
        double age = 0;
    };

    void update(double seconds) override;
    void drawSelf(DrawList& quads, const Transform& toStage) const override;
    Particle bear(Vec2 birthplace) const;
    void fly(Particle& particle, double seconds) const;

    ParticleRecipe recipe_;
    Positions positions_;
    std::vector<Particle> particles_;
    bool active_ = false;
    double elapsed_ = 0;
    int born_ = 0;
};

}  // namespace engine
