#pragma once

// Where the game is put together: the one place that knows both the shell and the levels.

#include "shell/loading_screen.h"

namespace game {

/// The shop's `level`: it has none, and opens with a product's number in `Selected_Level`.
constexpr int inTheShop = -2;

struct SceneEntry {
    int level;  ///< What `Selected_Level` is while it runs.
    std::string className;
    SceneMaker make;
};

/// Every scene of the game; those of a level in the order of play.
const std::vector<SceneEntry>& allScenes();

/// The native start-up entry. Makes the one application object, which lives until the next call or the end of
/// the process. The engine must be running.
Application& tumbleroot_app_init(SceneMaker opening = Loading_Screen::createScene);

}  // namespace game
