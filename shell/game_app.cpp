#include "shell/game_app.h"

#include <algorithm>

#include "shell/preferences.h"

namespace game {
namespace {

void fitScreen(Size window) {
    Device_SIZE = window;
    const double stretch = (window.height * stageSize.width) / (window.width * stageSize.height);
    Max_ScaleX = std::min(stretch, 1.0);
    Max_ScaleY = std::min(1 / stretch, 1.0);
    Max_Gap_WIDTH = (1 / Max_ScaleX - 1) * stageSize.width / 2;
    Max_Gap_HEIGHT = 0;
}

}  // namespace

GameApp::GameApp(FirstScenes levels, SceneMaker opening) : opening_(std::move(opening)) {
    setFirstScenes(std::move(levels));
}

ContextAttributes GameApp::contextAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .samples = 0};
}

bool GameApp::didFinishLaunching() {
    Renderer& renderer = services().renderer;
    if (!renderer.hasView()) renderer.openView("Tumbleroot", contextAttributes());
    director().setFrameInterval(1.0 / 60);
    fitScreen(renderer.viewSize());

    // A first start finds nothing stored. One that finds "First_Time" damaged keeps the switches that could
    // still be read, rather than bring back a sound that a parent had switched off.
    if (!settings().get("First_Time")) {
        remember("First_Time", true);
        for (const char* key : {"SoundOn", "MusicOn"}) {
            if (!settings().holds(key)) remember(key, true);
        }
    }
    // The volumes first, or the music's first moment would play at full strength.
    applyMusicSwitch(menuMusicVolume);
    applySoundSwitch();
    audio().loopMusic("MainBgSound.mp3");

    director().replaceAllScenes(opening_);
    return true;
}

void GameApp::didEnterBackground() { director().setFrameLoopRunning(false); }
void GameApp::willEnterForeground() { director().setFrameLoopRunning(true); }

}  // namespace game
