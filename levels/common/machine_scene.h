#pragma once

#include "levels/common/activity_scene.h"

namespace game {

/// A scene with a machine that is switched on, hums and shakes while it works, and is switched off again.
class MachineScene : public ActivityScene {
public:
    enum SwitchTag { Running = 1, SwitchedOff };

protected:
    struct Machine {
        Sprite* button = nullptr;  ///< Showing its off picture.
        std::string onPicture;
        std::string sound;
        /// They shake while it runs, and stop whatever else they do when it is switched off.
        std::vector<Node*> parts;
        Vec2 buttonArrow{0, 70};
    };

    using ActivityScene::ActivityScene;
    void setMachine(Machine machine);

    // Steps in which the arrow points at the switch, and one tap on it counts. By default the arrow comes at
    // once. `work` and `stopped` must see to it that the step is finished.
    Step switchOnStep(Reaction work, Reaction enter = {});
    Step switchOffStep(Reaction stopped, Reaction enter = {});

private:
    Step switchStep(Reaction enter, int expectedTag, std::function<void()> tapped);

    Machine machine_;
    std::string offPicture_;
    SoundLoop Machine_Sound_Id;
};

}  // namespace game
