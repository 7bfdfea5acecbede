/*
 * Lists the game's scenes with the level number each runs under, and builds the application object
 * from that list. At start-up the list is scanned for the scene that opens each level, and the
 * result goes to the GameApp together with the opening scene. The order of the entries therefore
 * decides where a level begins.
 */
#include "app/app.h"

#include "levels/cookie/cookie.h"
#include "levels/corn/corn.h"
#include "levels/egg/egg.h"
#include "levels/flower/flower.h"
#include "levels/honey/honey.h"
#include "levels/ketchup/ketchup.h"
#include "levels/milk/milk.h"
#include "levels/potato/potato.h"
#include "levels/sugar/sugar.h"
#include "levels/wool/wool.h"
#include "shell/game_app.h"
#include "shell/level_screen.h"
#include "shell/main_screen.h"
#include "shop/shop.h"

namespace game {
namespace {

FirstScenes firstScenes() {
    FirstScenes first;
    for (const SceneEntry& scene : allScenes()) {
        // Level n goes to slot n - 1, and a filled slot is kept: of the three entries for level 4,
        // wool::sheep takes slot 3 and the two after it are passed over. An entry not above 0,
        // such as the shop's -2, would index before the start.
        if (scene.level > 0 && !first[scene.level - 1]) first[scene.level - 1] = scene.make;
    }
    return first;
}

}  // namespace

const std::vector<SceneEntry>& allScenes() {
    // Built on the first call and kept until the process ends, so the reference handed out stays
    // valid.
    static const std::vector<SceneEntry> scenes{
        {onTitleScreen, "Loading_Screen", Loading_Screen::createScene},
        {onTitleScreen, "MainScreen", MainScreen::createScene},
        {onLevelScreen, "LevelScreen", LevelScreen::createScene},
        {inTheShop, "Shoping_View", shop::counter},
        // corn
        {1, "CornMaking_View", corn::field},
        // potatoes
        {2, "Potato_Making", potato::field},

        // eggs
        {3, "Egg_Hatching", egg::hen},

        // wool
        {4, "Sheep_View", wool::sheep},
        {4, "Ball_Making", wool::spinning},
        {4, "Sweater_Making", wool::knitting},
        // flowers
        {5, "FlowerMaking_View", flower::field},
        {5, "FlowerMaking1_View", flower::planting},
        {5, "FlowerMaking2_View", flower::pot},

        // milk
        {6, "MilkMaking_View", milk::field},
        {6, "MilkMaking1_View", milk::grinder},
        {6, "MilkMaking2_View", milk::cowCare},
        {6, "MilkMaking3_View", milk::milking},
        {6, "MilkMaking4_View", milk::machine},
        {6, "MilkMaking5_View", milk::bottling},

        // sugar
        {7, "SugarMaking_View", sugar::field},
        {7, "SugarMaking1_View", sugar::press},
        {7, "SugarMaking2_View", sugar::machine},

        // ketchup
        {8, "Tomato_Ketchup_Making", ketchup::field},
        {8, "Tomato_Ketchup_Machine", ketchup::machine},

        // cookies
        {9, "CookieMaking_View", cookie::field},
        {9, "CookieMaking1_View", cookie::mill},
        {9, "CookieMaking2_View", cookie::mixer},
        {9, "CookieMaking3_View", cookie::oven},
        {9, "CookieMaking4_View", cookie::eating},
        // honey
        {10, "Honey_Making", honey::field},
        {10, "Honey_Grid_View", honey::comb},
        {10, "Honey_Making_Machine", honey::extractor},
    };
    return scenes;
}

Application& tumbleroot_app_init(SceneMaker opening) {
    static std::unique_ptr<GameApp> application;
    services().system.log("main", __func__);
    // The new object is made before the assignment destroys the previous one, so on a repeated
    // call both exist for a moment, and references to the old one then dangle.
    application = std::make_unique<GameApp>(firstScenes(), std::move(opening));
    return *application;
}

}  // namespace game
