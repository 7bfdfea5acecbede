#pragma once

#include "levels/common/turn_taking_scene.h"

namespace game {

/// What the three wool scenes agree on.
class WoolScene : public TurnTakingScene {
protected:
    /// The tufts on the sheep, and so the pieces and the balls after it.
    static constexpr int woolCount = 14;

    /// Stars without the shine, then the next scene.
    static constexpr Ending woolEnding{.shine = false, .handOverAfter = 1};

    WoolScene(Setting_Panel*& panel, Hand_Indication*& hand, std::string name, SceneMaker next,
              Ending ending = woolEnding);
};

}  // namespace game
