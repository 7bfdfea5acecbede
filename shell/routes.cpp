/*
 * Keeps the table of first scenes and chooses between a level and the loading screen, going by the
 * shared level number and advertisement counter.
 */
#include "shell/routes.h"

#include "shell/bridge_class.h"
#include "shell/loading_screen.h"
#include "shell/preferences.h"

namespace game {
namespace {

FirstScenes firstScenes;

}  // namespace

void setFirstScenes(FirstScenes levels) { firstScenes = std::move(levels); }

SceneMaker firstSceneOf(int level) {
    return 1 <= level && level <= levelCount ? firstScenes[level - 1] : nullptr;
}

SceneMaker routeToSelectedLevel(int levelWithoutAdvert) {
    BANNER_CALL = true;
    // While Replace_Time is false, an advertisement is due whatever the counter says.
    const bool advertDue =
        BridgeClass::isOnline() && (Second_CNT >= advertInterval || !settings().get("Replace_Time"));
    if (!advertDue || Selected_Level == levelWithoutAdvert) return firstSceneOf(Selected_Level);
    remember("Replace_Time", true);
    return Loading_Screen::createScene;
}

}  // namespace game
