#pragma once

#include <array>

#include "engine/sprite.h"
#include "shell/globals.h"

namespace game::ketchup {

constexpr int tomatoCount = 9;
/// The field counts what is picked. The kitchen starts with a full basket whatever it says.
inline int Total_Tomato = tomatoCount;

/// The basket that takes the tomatoes from the field to the machine.
class TomatoBasket : public Sprite {
public:
    explicit TomatoBasket(int load) : Sprite("CMV_Corn_Bucket_Back.png") {
        constexpr Vec2 places[tomatoCount]{{78, 114},  {130, 143}, {200, 140}, {248, 119}, {182, 101},
                                           {123, 112}, {228, 98},  {123, 103}, {166, 78}};
        for (int n = 0; n < tomatoCount; ++n)
            tomatoes_[n] = addSprite("TKM_Tomato.png", {.at = places[n], .visible = n < load});
        addSprite("CMV_Corn_Bucket_Up.png", {.at = size().centre()});
    }

    /// From 1.
    Sprite* tomato(int number) const { return tomatoes_.at(number - 1); }

private:
    std::array<Sprite*, tomatoCount> tomatoes_;
};

}  // namespace game::ketchup
