#pragma once

#include "levels/common/activity_scene.h"

namespace game {

/// What the three wool scenes agree on. All input is off while a tapped thing plays its part, and comes back
/// with the next arrow.
class WoolScene : public ActivityScene {
protected:
    /// The tufts on the sheep, and so the pieces and the balls after it.
    static constexpr int woolCount = 14;
    static constexpr int burstZ = 15;

    WoolScene(Setting_Panel*& panel, Hand_Indication*& hand, std::string name, SceneMaker next);

    /// Whether a thing that is tapped to start a show was hit. If so, input is now off.
    bool tryStart(const Node* thing);
    /// Switches input on, and points at what to touch.
    void invite(const Node* target, Vec2 offset);

    /// Stars without the shine, then the next scene.
    void View_Done() override;
};

}  // namespace game
