/*
 * Shows an animated loading picture for `showTime` seconds and then moves on. The constructor
 * picks the follower: the title screen on the first run, otherwise Replace_Scene, which reads
 * Selected_Level when the wait is over.
 */
#include "shell/loading_screen.h"

#include <utility>

#include "shell/bridge_class.h"
#include "shell/effects.h"
#include "shell/level_screen.h"
#include "shell/main_screen.h"
#include "shell/routes.h"

namespace game {

Loading_Screen::Loading_Screen() {
    constexpr double showTime = 3;
    constexpr Placement onTheBar{.at = {568, 210}, .scale = Item_Scale};
    // std::exchange hands back the old flag and sets it in one step: the first loading screen
    // reads false and is starting up, later ones read true.
    const bool startingUp = !std::exchange(First_Time_Enter, true);

    Second_CNT = 0;
    audio().stopAllEffects();
    BridgeClass::Hide_Icon_Ad();

    addBackdrop("LD_BG.png");
    Sprite* title = addSprite("LD_Title.png", {.at = {568, 350}, .scale = Item_Scale});
    addSprite("LD_ProgressBack.png", onTheBar);
    Sprite* bar = addSprite("LD_ProgressAnim_1.png", onTheBar);
    Sprite* caption = addSprite("LD_Loading_1.png", {.at = {568, 140}, .scale = Item_Scale});

    Frame_Animation_WO_SOUND(bar, 0, 1, 17, "LD_ProgressAnim_", 2, 0.09);
    Frame_Animation_WO_SOUND(caption, 0, 1, 4, startingUp ? "LD_Loading_" : "LD2_Loading_", 4, 0.18);
    Jelly_effect(title, 0, forEver);
    // Stopping the endless wobble can catch the title in mid-stretch, so its scale is set back.
    run(delay(showTime), [title] {
        title->stopActions();
        title->setScale(Item_Scale);
    });
    schedule(startingUp ? &Loading_Screen::MainScreen_Scene : &Loading_Screen::Replace_Scene, showTime);
    fitToWindow();
}

void Loading_Screen::MainScreen_Scene() {
    director().replaceScene(MainScreen::createScene, {Transition::Fade, 1});
}

void Loading_Screen::Show_FullAd_Ad_Call() { BridgeClass::Show_FullAd(); }

// onLevelScreen is 0 and no level, so it is dealt with before firstSceneOf is asked.
void Loading_Screen::Replace_Scene() {
    BridgeClass::Show_FullAd();
    if (Selected_Level == onLevelScreen) {
        director().replaceScene(LevelScreen::createScene, {Transition::Fade, 0});
    } else if (const SceneMaker level = firstSceneOf(Selected_Level)) {
        director().replaceScene(level, {Transition::Fade, 0.5});
    }
}

}  // namespace game
