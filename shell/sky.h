#pragma once

#include <array>

#include "engine/sprite.h"
#include "shell/globals.h"

namespace game {

/// Three drifting clouds and three birds. Make it between a scene's sky and its land; nothing moves until
/// `start`. Random times and heights are drawn once, so each bird repeats its own two legs for ever.
class Sky {
public:
    enum Traffic {
        Lanes,  ///< The birds keep to three heights and come in from the left; clouds rest between crossings.
        Roaming,  ///< They start anywhere and fly faster; the clouds follow each other 10 s apart.
    };
    struct Look {
        Traffic traffic = Lanes;
        int cloudOpacity = 100;
        double birdScale = Item_Scale - 0.2;
        double farBirdScale = Item_Scale - 0.1;
    };

    Sky(Node& scene, const Look& look);
    void start();

private:
    void startLanes();
    void startRoaming();

    Look look_;
    std::array<Sprite*, 3> Cloud{};
    std::array<Sprite*, 3> Bird{};
};

}  // namespace game
