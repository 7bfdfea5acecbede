#pragma once

#include "shell/screen.h"

namespace game {

/// Three seconds of waiting: before the title screen the first time, and later before an advertisement and
/// the level in `Selected_Level`.
class Loading_Screen : public Screen {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::of<Loading_Screen>("Loading_Screen"); }
    Loading_Screen();

    void Show_FullAd_Ad_Call();
    void Replace_Sub_Scene() {}

private:
    void MainScreen_Scene();
    void Replace_Scene();
};

}  // namespace game
