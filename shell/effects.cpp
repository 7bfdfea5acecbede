/*
 * Builds short effects by handing a sequence of timed actions to a node, which plays them after
 * the function has returned. Bursts add a particle system to a parent; the frame, scale, turn and
 * tint effects run on a node that the caller already has. The touch tests at the end start nothing
 * and answer at once from the nodes' present positions and sizes.
 */
#include "shell/effects.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

// The system is moved into place before it restarts, so that the burst begins at `position`. It
// then outlives its own duration by a margin before it removes itself: with a wait of 0.5 and a
// duration of 2, a star burst goes after about 3.5 seconds. Callers get no pointer, as it would
// soon dangle.
void burst(Node* parent, Vec2 position, double wait, bool star, int z, const Action& noise) {
    const std::string file =
        star ? "fallingstar.plist" : "Tool_Complete_" + std::to_string(dice().between(1, 3)) + ".plist";
    auto* system = parent->add<ParticleSystem>({.scale = star ? 1 : Item_Scale, .z = z}, file);
    system->run(
        delay(wait), placeAt(position), [system] { system->restart(); }, noise,
        delay(system->duration() + (star ? 1 : 2)), removeSelf());
}

// Both ends are included, and a gap shortens the animation: 1 to 3 without a second picture gives
// two frames. If `last` is below `first`, the result is empty.
std::vector<PictureRef> existingFrames(const std::string& prefix, int first, int last) {
    std::vector<PictureRef> frames;
    for (int number = first; number <= last; ++number) {
        if (const std::string name = numbered(prefix, number); gallery().has(name))
            frames.push_back(gallery().picture(name));
    }
    return frames;
}

// Centres the node's full size on its position, whatever its scale: 100 by 60 at (200, 100) spans
// 150 to 250 across and 70 to 130 up.
Rect unscaledBoxIn(const Node& space, const Node& node) {
    return {node.positionIn(space) - node.size().centre(), node.size()};
}

}  // namespace

void Appriciation() {
    constexpr std::array voices{"Appriciation_Well_Done.mp3", "Appriciation_Superb.mp3",
                                "Appriciation_perfect.mp3", "Appriciation_good_job.mp3",
                                "Appriciation_fantastic.mp3"};
    playSound(voices[dice().next() % voices.size()]);
}

void Particle(Node* parent, Vec2 position, double wait, bool star, int z) {
    burst(parent, position, wait, star, z, sound(star ? "View_Done_Particle.mp3" : "tool_particle.mp3"));
}

void Particle_WO_SFX(Node* parent, Vec2 position, double wait, bool star, int z) {
    burst(parent, position, wait, star, z, {});
}

ParticleSystem* Particle_Use(Node* parent, const std::string& file, double wait, Vec2 position, int z,
                             int soundCode) {
    auto* system = parent->add<ParticleSystem>({.at = position, .z = z}, file);
    // Captured by copy, because this runs after the function has returned. The sound waits along
    // with the burst.
    system->run(delay(wait), [=] {
        system->restart();
        if (soundCode == 1) playSound("tool_particle.mp3");
        if (soundCode == 2) playSound("cheer sound.ogg");
    });
    return system;
}

std::string numbered(const std::string& prefix, int number) {
    return prefix + std::to_string(number) + ".png";
}

void Frame_Animation_WO_SOUND(Sprite* sprite, double wait, int first, int last, const std::string& prefix,
                              int count, double secondsPerFrame) {
    sprite->run(delay(wait), repeat(count, animate(existingFrames(prefix, first, last), secondsPerFrame)));
}

void Reverse_Frame_Animation(Sprite* sprite, double wait, int first, int last, const std::string& prefix,
                             int count, double secondsPerFrame) {
    std::vector<PictureRef> frames = existingFrames(prefix, first, last);
    // Reversed after the gaps are gone, so it ends on the lowest number that exists.
    std::ranges::reverse(frames);
    sprite->run(delay(wait), repeat(count, animate(frames, secondsPerFrame)));
}

void Scale_In_out(Node* node, double wait, int count) {
    // Read at the call, not after the wait, so a scale set in between is overwritten. From 1, each
    // round dips to 0.9 and returns in 0.6 seconds.
    const Scale rest = node->scale();
    node->run(delay(wait), repeat(count, scaleTo({rest.x - 0.1, rest.y - 0.1}, 0.3), scaleTo(rest, 0.3)));
}

void Jelly_effect(Node* node, double wait, int count) {
    const Scale rest = node->scale();
    // The second wait follows all the rounds; it does not space them out.
    node->run(delay(wait), repeat(count, scaleTo({rest.x - 0.1, rest.y + 0.1}, 0.5), scaleTo(rest, 0.5)),
              delay(wait));
}

void Rotation_of_Sprite(Node* node, double wait, int count) {
    const double rest = node->rotation();
    node->run(delay(wait), repeat(count, rotateTo(rest + 10, 1), rotateTo(rest - 10, 1)));
}

void Tint_Effect(Node* node, double wait) {
    // Ends on full white, whatever tint the node had before.
    node->run(delay(wait), tintTo({150, 150, 150}, 0.2), delay(0.1), tintTo({255, 255, 255}, 0.2));
}

bool Object_Touch(const Node* space, const Node* node, Vec2 point) {
    // A node directly in `space` is tested by its own box, one with another parent by its unscaled
    // box.
    return (node->parent() == space ? node->box() : unscaledBoxIn(*space, *node)).contains(point);
}

bool Object_Sprite(const Node* spaceA, const Node* a, const Node* spaceB, const Node* b) {
    return unscaledBoxIn(*spaceA, *a).intersects(unscaledBoxIn(*spaceB, *b));
}

Sprite* createSprite(Node* parent, const std::string& picture, Vec2 position, double scaleX, double scaleY,
                     int z) {
    return parent->addSprite(picture, {.at = position, .scale = {scaleX, scaleY}, .z = z});
}

}  // namespace game
