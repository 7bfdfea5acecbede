#pragma once

#include "engine/services.h"

namespace platform {

/// What a parent is told when a file of the game is missing or damaged: which one, what is wrong with it, and
/// that installing the game again mends it. The file may be looked at again in `files`.
std::string damageNotice(const engine::AssetError& error, const engine::Files& files);

/// Shows it in a message box, for a game started from the desktop, where nobody sees standard error. Nothing
/// is shown where the game runs with no screen of its own.
void showDamageNotice(const engine::AssetError& error, const engine::Files& files);

}  // namespace platform
