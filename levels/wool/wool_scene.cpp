#include "levels/wool/wool_scene.h"

namespace game {

WoolScene::WoolScene(Setting_Panel*& panel, Hand_Indication*& hand, std::string name, SceneMaker next)
    : ActivityScene({.panel = panel,
                     .hand = hand,
                     .screenName = std::move(name),
                     .corner = TopRight,
                     .controlsZ = 4,
                     .dragZ = 3,
                     .toolSide = Right,
                     .arrowLook = {.wait = 0.2, .scale = Item_Scale},
                     .burstZ = burstZ,
                     .next = std::move(next),
                     .transition = {Transition::TilesToTopRight, 1}}) {
    addDoneButton({.at = {1081, 580}, .scale = Item_Scale, .z = 3, .visible = false});
}

bool WoolScene::tryStart(const Node* thing) {
    if (!thing->visible() || !touched(thing)) return false;
    cancelHint();  // it may have been tapped on its way in, and its arrow would switch input on again
    Tap_Sound();
    Touch_Disable();
    return true;
}

void WoolScene::invite(const Node* target, Vec2 offset) {
    Touch_Enable();
    pointAt(target, offset);
}

void WoolScene::View_Done() {
    Panel->Icon_Hide();
    starBurst(burstZ);
    run(delay(1), [this] { handOver(); });
}

}  // namespace game
