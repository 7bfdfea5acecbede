#pragma once

#include "levels/common/scene_part.h"
#include "levels/common/sound_loop.h"

namespace game {

/// The switch of a machine, which hums and shakes while it runs. A step in which the switch is tapped on,
/// and a later one in which it is tapped off; in each the arrow points at it, and one tap counts.
class MachineSwitch : ScenePart {
public:
    /// Of the button.
    enum SwitchTag { Running = 1, SwitchedOff };

    struct Machine {
        Sprite* button = nullptr;  ///< Showing its off picture.
        std::string onPicture;
        /// Loops while the machine runs; or, if `hums` is set, sounds that many times, `humLength` apart.
        std::string sound;
        std::optional<int> hums{};
        double humLength = 0;
        /// They shake while it runs, and stop whatever else they do when it is switched off.
        std::vector<Node*> parts;
        /// How far below its own scale a part shrinks at each shake, and how long each half of that takes.
        double shakeDepth = 0.002;
        double shakeTime = 0.15;
        /// When it is switched off, the parts come back to the scale at which they began to shake.
        bool settles = false;
        Vec2 buttonArrow{0, 70};
        /// If set, the tap is tested against this unseen sprite instead of the button: it is placed at
        /// `targetAt` when a step offers the switch, and taken far away by the tap.
        Sprite* target = nullptr;
        Vec2 targetAt{};
    };

    explicit MachineSwitch(ActivityScene& scene) : ScenePart(scene) {}

    void set(Machine machine);

    // The arrow comes at once, unless the step's tools change first and then bring it. `work` and
    // `stopped` must see to it that the step is finished.
    Step onStep(Reaction work, Reaction enter = {});
    Step offStep(Reaction stopped, Reaction enter = {});

private:
    Step switchStep(Reaction enter, int expectedTag, std::function<void()> tapped);
    const Node* tapArea() const { return machine_.target ? machine_.target : machine_.button; }

    Machine machine_;
    std::string offPicture_;
    std::vector<double> restScales_;
    SoundLoop Machine_Sound_Id;
};

}  // namespace game
