#pragma once

// The ways into a level.

#include <array>

#include "shell/globals.h"

namespace game {

/// Level 1's comes first.
using FirstScenes = std::array<SceneMaker, levelCount>;

void setFirstScenes(FirstScenes levels);

/// Null if there is no such level.
SceneMaker firstSceneOf(int level);

/// The scene to open for `Selected_Level`: its first one or, when the device is online and an advertisement
/// is due, the loading screen that shows one on the way there. `levelWithoutAdvert` always opens directly.
SceneMaker routeToSelectedLevel(int levelWithoutAdvert);

}  // namespace game
