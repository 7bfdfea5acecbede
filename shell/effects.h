#pragma once

// Small answers to what the child does. Each starts an action and returns at once, beside whatever the node
// is already doing. A count may be `forEver`.

#include "engine/particles.h"
#include "engine/sprite.h"
#include "shell/globals.h"

namespace game {

/// A voice says one of five praises.
void Appriciation();

/// A burst with its sound, which removes itself: stars over the whole stage, or a small one for an item.
void Particle(Node* parent, Vec2 position, double wait, bool star, int z);
void Particle_WO_SFX(Node* parent, Vec2 position, double wait, bool star, int z);
/// A burst from any file, which stays. Sound code 1 is the twinkle, 2 the cheer, any other none.
ParticleSystem* Particle_Use(Node* parent, const std::string& file, double wait, Vec2 position, int z,
                             int soundCode);

/// The file of one picture in a numbered family: ("Cloud_", 2) is "Cloud_2.png".
std::string numbered(const std::string& prefix, int number);

/// Plays the numbered pictures from `first` to `last`, skipping those that do not exist. The last one stays.
void Frame_Animation_WO_SOUND(Sprite* sprite, double wait, int first, int last, const std::string& prefix,
                              int count, double secondsPerFrame);
/// The same frames, from `last` down to `first`.
void Reverse_Frame_Animation(Sprite* sprite, double wait, int first, int last, const std::string& prefix,
                             int count, double secondsPerFrame);

// These three swing about the scale or rotation that the node has at the call.
void Scale_In_out(Node* node, double wait, int count);
void Jelly_effect(Node* node, double wait, int count);
void Rotation_of_Sprite(Node* node, double wait, int count);

void Tint_Effect(Node* node, double wait);

/// Dips to `pressed` and comes back to `rest`, taking `seconds` each way.
inline Action press(double pressed, double rest, double seconds) {
    return sequence(scaleTo(pressed, seconds), scaleTo(rest, seconds));
}

/// Whether a point in `space` lies on the node.
bool Object_Touch(const Node* space, const Node* node, Vec2 point);
/// Whether two nodes overlap, each seen unscaled in a space of its own.
bool Object_Sprite(const Node* spaceA, const Node* a, const Node* spaceB, const Node* b);

Sprite* createSprite(Node* parent, const std::string& picture, Vec2 position, double scaleX, double scaleY,
                     int z);

}  // namespace game
