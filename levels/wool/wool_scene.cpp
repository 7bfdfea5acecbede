/*
 * Hands the turn-taking base what the wool scenes share, with the tools on the right and tiles for
 * the change of scene, and adds a done button that starts out hidden.
 */
#include "levels/wool/wool_scene.h"

namespace game {

WoolScene::WoolScene(Setting_Panel*& panel, Hand_Indication*& hand, std::string name, SceneMaker next,
                     Ending ending)
    : TurnTakingScene({.panel = panel,
                       .hand = hand,
                       .screenName = std::move(name),
                       .toolSide = Right,
                       .next = std::move(next),
                       .transition = {Transition::TilesToTopRight, 1},
                       .ending = ending}) {
    addDoneButton({.at = {1081, 580}, .scale = Item_Scale, .z = 3, .visible = false});
}

}  // namespace game
