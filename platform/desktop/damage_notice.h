#pragma once

#include "engine/services.h"

namespace platform {

/// What a parent is told when a file of the game is missing or damaged: which one, what is wrong with it, and
/// that installing the game again mends it. In the game's own words, whatever the reader said.
std::string damageNotice(const engine::AssetError& error);
/// What a parent is told when the computer cannot draw the game.
std::string noDrawingNotice();

/// Shows a notice in a message box, for a game started from the desktop, where nobody sees standard error.
/// Its lines are broken to fit the narrowest screen that the game plays on. Nothing is shown where the game
/// runs with no screen of its own.
void showNotice(const std::string& notice);
/// How many characters a line of a box has at most.
constexpr size_t noticeWidth = 60;
std::string brokenIntoLines(const std::string& notice);

}  // namespace platform
