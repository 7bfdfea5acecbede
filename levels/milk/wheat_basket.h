#pragma once

#include "engine/sprite.h"
#include "shell/globals.h"

namespace game::milk {

/// The basket that takes three bundles of wheat from the field to the grinder.
class WheatBasket : public Sprite {
public:
    enum Load { Empty, Full };

    explicit WheatBasket(Load load) : Sprite("CMV_Corn_Bucket_Back.png") {
        for (const Vec2 place : {Vec2{146.5, 181.5}, {236.5, 151.5}, {189.83, 166.5}})
            bundles_.push_back(addSprite("COMV_Basket_Wheat.png", {.at = place, .visible = load == Full}));
        addSprite("CMV_Corn_Bucket_Up.png", {.at = size().centre()});
    }

    Sprite* bundle(int index) const { return bundles_[index]; }

private:
    std::vector<Sprite*> bundles_;
};

}  // namespace game::milk
