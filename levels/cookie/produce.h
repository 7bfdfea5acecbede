#pragma once

// What one scene of the chain ends with and the next begins with.

#include "shell/effects.h"

namespace game::cookie {

enum class Filled { No, Yes };

/// Puts twelve bundles into a basket, behind its front wall, and answers them. They are hidden unless filled.
std::vector<Sprite*> addBundles(Sprite* basket, Filled filled);

/// The dough in each of a tray's four moulds. Unless filled, it has no picture yet.
std::vector<Sprite*> addMoulds(Sprite* tray, Filled filled);

/// A plate's four cookies, hidden unless filled.
std::vector<Sprite*> addCookies(Sprite* plate, Filled filled);
/// The cut side of each of a plate's four cookies, in their places.
std::vector<Sprite*> addCookieInsides(Sprite* plate);
/// Six bits of candied fruit for each of them, transparent unless filled.
std::vector<Sprite*> addToppings(Sprite* plate, Filled filled);

}  // namespace game::cookie
