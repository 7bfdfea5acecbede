/*
 * Reads particle recipes from property lists and runs emitters by them. A recipe gives means and
 * variances, from which each particle rolls its own values at birth. Every update moves the living
 * particles, adds those due within the frame and drops the expired ones, and drawing then turns
 * each survivor into one quad. Birth times follow from the count of particles born and the rate,
 * so restart has to reset that count together with the elapsed time.
 */
#include "engine/particles.h"

#include <algorithm>
#include <cmath>
#include <pugixml.hpp>

#include "engine/engine.h"

namespace engine {
namespace {

// A <string>, or an <array> of them.
std::vector<std::string> strings(pugi::xml_node value) {
    // An array has no text of its own, only elements, so it falls through to the loop.
    if (value.text()) return {value.text().get()};
    std::vector<std::string> all;
    for (pugi::xml_node item : value.children()) all.push_back(item.text().get());
    return all;
}

// Maps each key to the address of its field, so the recipe must stay in place while the map is in
// use.
std::map<std::string, double*> numbersOf(ParticleRecipe& r) {
    std::map<std::string, double*> numbers{{"duration", &r.duration}, {"rate", &r.rate},
                                           {"gravityY", &r.gravity},  {"drag", &r.drag},
                                           {"growth", &r.growth},     {"opacity", &r.opacity},
                                           {"fadeIn", &r.fadeIn},     {"fadeOut", &r.fadeOut}};
    const std::map<std::string, ParticleRecipe::Spread*> spreads{
        {"life", &r.life},   {"x", &r.x},       {"y", &r.y},       {"angle", &r.angle},
        {"speed", &r.speed}, {"size", &r.size}, {"spin", &r.spin}, {"rotation", &r.rotation}};
    // Each spread answers to two keys, such as "life" for the mean and "lifeVariance" for the
    // variance.
    for (const auto& [key, spread] : spreads) {
        numbers[key] = &spread->mean;
        numbers[key + "Variance"] = &spread->variance;
    }
    return numbers;
}

// Evenly spread on both sides of the mean: 90 with a variance of 10 gives 80 to 100.
double roll(ParticleRecipe::Spread spread) { return spread.mean + dice().uniform(-1, 1) * spread.variance; }

}  // namespace

ParticleRecipe ParticleRecipe::read(const std::string& file) {
    pugi::xml_document document;
    if (const auto result = document.load_string(services().files.read(file).c_str()); !result) {
        throw AssetError(file, "is damaged", result.description());
    }
    ParticleRecipe recipe;
    const std::map<std::string, double*> numbers = numbersOf(recipe);
    for (pugi::xml_node keyNode : document.child("plist").child("dict").children("key")) {
        const std::string key = keyNode.text().get();
        // A property list has no nesting of key and value; the value is simply the element after
        // its key.
        const pugi::xml_node value = keyNode.next_sibling();
        if (numbers.contains(key)) {
            *numbers.at(key) = value.text().as_double();
        } else if (key == "aligned") {
            // A boolean is written as an element named true or false, so its name is the value.
            recipe.aligned = std::string_view(value.name()) == "true";
        } else if (key == "picture") {
            for (const std::string& name : strings(value)) recipe.pictures.push_back(gallery().picture(name));
        } else if (key == "colours") {
            for (const std::string& code : strings(value)) {
                if (code.size() != 7) throw AssetError(file, "is damaged", "\"" + code + "\" is not #rrggbb");
                // Skips the "#" and splits the number by bytes: "#ff8000" becomes 255, 128, 0.
                const unsigned long rgb = std::strtoul(code.c_str() + 1, nullptr, 16);
                recipe.colours.push_back({uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb)});
            }
        } else {
            throw AssetError(file, "is damaged", "unknown key \"" + key + "\"");
        }
    }
    // bear picks a picture modulo their number, and update divides by the rate, so neither may be
    // missing.
    if (recipe.pictures.empty() || recipe.rate <= 0)
        throw AssetError(file, "is damaged", "it needs a picture and a rate");
    // One default colour keeps the modulo in bear from dividing by zero.
    if (recipe.colours.empty()) recipe.colours.emplace_back();
    return recipe;
}

ParticleSystem::ParticleSystem(const std::string& file, Positions positions)
    : recipe_(ParticleRecipe::read(file)), positions_(positions) {}

void ParticleSystem::restart() {
    particles_.clear();
    active_ = true;
    elapsed_ = 0;
    born_ = 0;
}

void ParticleSystem::setPicture(const std::string& name) {
    // Overwrites every entry but keeps their number, so the indices held by living particles
    // remain valid and those particles change their picture as well.
    std::ranges::fill(recipe_.pictures, gallery().picture(name));
}

ParticleSystem::Particle ParticleSystem::bear(Vec2 birthplace) const {
    const double angle = radians(roll(recipe_.angle));
    // The initialisers run in the order written, each drawing from the dice, so reordering them
    // changes what a given seed produces.
    return {.picture = dice().next() % recipe_.pictures.size(),
            .colour = recipe_.colours[dice().next() % recipe_.colours.size()],
            .birthplace = birthplace,
            .position = {roll(recipe_.x), roll(recipe_.y)},
            .velocity = Vec2{std::cos(angle), std::sin(angle)} * roll(recipe_.speed),
            .life = roll(recipe_.life),
            .size = roll(recipe_.size),
            .rotation = roll(recipe_.rotation),
            .spin = roll(recipe_.spin)};
}

void ParticleSystem::fly(Particle& particle, double seconds) const {
    const Vec2 before = particle.velocity;
    particle.velocity = (before + Vec2{0, recipe_.gravity * seconds}) * std::exp(-recipe_.drag * seconds);
    // Moves by the average of the old and new velocity. From rest, with gravity -100 and no drag,
    // half a second gives a velocity of -50 and a fall of 12.5.
    particle.position += (before + particle.velocity) * (seconds / 2);
    particle.age += seconds;
}

void ParticleSystem::update(double seconds) {
    // The old particles move before any are born, since newborns are flown separately for their
    // own share of the frame.
    for (Particle& particle : particles_) fly(particle, seconds);
    if (active_) {
        elapsed_ += seconds;
        // A negative duration never runs out. In the frame where a duration ends, the loop below
        // still emits up to that end: at a rate of 10 and a duration of 0.25, births fall at 0,
        // 0.1 and 0.2.
        active_ = recipe_.duration < 0 || elapsed_ < recipe_.duration;
        const Vec2 here = toStage().offset;
        // Each is born at its own moment within the frame, so that a stream is even at any frame rate.
        for (; born_ / recipe_.rate < (active_ ? elapsed_ : recipe_.duration); ++born_) {
            fly(particles_.emplace_back(bear(here)), elapsed_ - born_ / recipe_.rate);
        }
    }
    // What remains has an age below its life, so life is above 0 when drawSelf divides by it.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::drawSelf(DrawList& quads, const Transform& toStage) const {
    for (const Particle& particle : particles_) {
        const PictureRef& picture = recipe_.pictures[particle.picture];
        const double lived = particle.age / particle.life;
        // Goes from size at birth to size times growth at death: 32 with a growth of 0.5 is 24
        // halfway.
        const double width = particle.size * std::lerp(1, recipe_.growth, lived);
        const double heading =
            recipe_.aligned ? -std::atan2(particle.velocity.y, particle.velocity.x) / radians(1) : 0;
        // A fade of 0 never meets its condition, so there is no division by zero. With a fadeOut
        // of 0.3, a particle at 0.85 of its life is at half strength.
        const double appeared = lived < recipe_.fadeIn ? lived / recipe_.fadeIn : 1;
        const double left = 1 - lived < recipe_.fadeOut ? (1 - lived) / recipe_.fadeOut : 1;

        Transform emitter = toStage;
        // Only the offset is replaced, so the emitter's present rotation and scale still act on
        // particles already emitted.
        if (positions_ == Free) emitter.offset = particle.birthplace;
        const double turn = heading + particle.rotation + particle.spin * particle.age;
        quads.push_back(
            {.picture = picture,
             .box = {-picture->size.centre(), picture->size},
             .transform = emitter * Transform::of(particle.position, turn, width / picture->size.width),
             .tint = particle.colour,
             .opacity = int(255 * std::clamp(recipe_.opacity * appeared * left, 0.0, 1.0))});
    }
}

}  // namespace engine
