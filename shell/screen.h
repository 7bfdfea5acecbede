#pragma once

#include "engine/sprite.h"
#include "shell/globals.h"

namespace game {

/// What every layer that can turn a deaf ear for a while has in common.
class Screen : public Layer {
public:
    /// By default, all input of the game: the control panel's and the back key too.
    virtual void Touch_Enable() { director().setInputEnabled(true); }
    virtual void Touch_Disable() { director().setInputEnabled(false); }
    void Touch_Duration(double seconds) {
        Touch_Disable();
        schedule(&Screen::Touch_Enable, seconds);
    }

protected:
    /// Undoes the stage's stretch: the artwork keeps its proportions, centred and resting on the bottom edge.
    void fitToWindow(Vec2 anchor = {0.5, 0}) {
        setScale({Max_ScaleX, Max_ScaleY});
        setAnchor(anchor);
    }
    Sprite* addBackdrop(const std::string& picture) { return addSprite(picture, {.at = stageCentre}); }
    static void logKey(int code) {
        services().system.log("game", "Key with keycode " + std::to_string(code) + " released");
    }
};

}  // namespace game
