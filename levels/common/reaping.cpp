/*
 * Keeps one hidden marker for each plant, whose tag tells whether the plant still stands. The step
 * aims at these markers, and its drag reaction calls cut, which fells those under the blade and
 * ends the step when none is left.
 */
#include "levels/common/reaping.h"

namespace game {

void Reaping::addMarker(Vec2 at) {
    Cut_Marker.push_back(
        scene().addSprite("SMV_Use_CutTool.png", {.at = at, .scale = Item_Scale - 0.3, .visible = false}));
}

Step Reaping::step(Reaction enter, Sprite* sickle, Reaction drag) const {
    return {.enter = std::move(enter),
            .tool = sickle,
            .grip = {.picture = "SMV_Use_CutTool.png", .anchor = {0.8, 0.2}},
            .targets = targetsIn(Cut_Marker),
            .drag = std::move(drag)};
}

void Reaping::cut(const std::function<void(int)>& topple) const {
    // With the middle of the box's bottom edge at (400, 200), the blade covers x 370 to 470 and y
    // 230 to 330.
    const Rect blade{dragBox().at({0.5, 0}) + Vec2{-30, 30}, {100, 100}};
    while (Sprite* marker = firstHit(Cut_Marker, blade, Untouched)) {
        toolSounds().play("Web_Clean.mp3");
        marker->setTag(Felled);
        topple(int(std::ranges::find(Cut_Marker, marker) - Cut_Marker.begin()));
        if (!firstTagged(Cut_Marker, Untouched)) break;
        if (style_.hintAfterCut == 0) {
            Tap_Indication();
        } else {
            // The sickle may be put down during the delay, so the hand is checked when it is over.
            scene().run(delay(style_.hintAfterCut), [this] {
                if (toolInHand()) Tap_Indication();
            });
        }
    }
    // Also the way out when the blade met nothing.
    if (firstTagged(Cut_Marker, Untouched)) return;
    Tool_End();
    finishStep();
}

}  // namespace game
