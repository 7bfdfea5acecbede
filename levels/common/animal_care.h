#pragma once

// The bowls, the broom and the radio with which both the hen and the sheep are looked after. `pictures` is
// always the prefix of a numbered family.

#include "levels/common/activity_scene.h"

namespace game {

/// How long a prop that has been used takes to go off.
constexpr double propLeaves = 1;
/// It goes without hurry.
inline Action leaving(Side to) { return sequence(moveBy({int(to) * toolSlide, 0}, propLeaves), hide()); }
/// The step that serves a bowl waits for the bowl, and its filler goes off.
inline constexpr ToolChange serving{.hintAfter = propLeaves};

/// The part of the broom's box that sweeps.
inline Rect bristlesOf(const Rect& broom) { return {broom.origin() + Vec2{25, 25}, {100, 50}}; }

/// A bowl's contents rise through their four pictures, once what is poured has had time to fall.
void fillBowl(Sprite* contents, const std::string& pictures);
/// They sink again and are gone, once the animal's head has had time to come down.
void emptyBowl(Sprite* contents, const std::string& pictures);
/// The packet goes to `overBowl`, tips, lets `grain` run from `opening` and rights itself, all in 2.1 s.
void pourPacket(Sprite* packet, Vec2 overBowl, ParticleSystem* grain, Vec2 opening, Sprite* contents,
                const std::string& pictures);

/// The radio lights up and bounces, and plays its four phrases, each ringing on under the next.
void playRadio(Sprite* radio, const std::string& pictures, ParticleSystem* notes, int bursts,
               double burstEvery);
/// Only its looks: the tune and the notes play to their end.
void stopRadio(Sprite* radio, const std::string& pictures);

}  // namespace game
