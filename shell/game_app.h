#pragma once

#include "shell/routes.h"

namespace game {

class GameApp : public Application {
public:
    /// The shell knows no level: whoever puts the game together hands it their first scenes.
    GameApp(FirstScenes levels, SceneMaker opening);

    ContextAttributes contextAttributes() const override;
    bool didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;

private:
    SceneMaker opening_;
};

}  // namespace game
