#pragma once

#include "levels/common/field_scene.h"

namespace game {

/// A field with insects, which are picked off with tweezers and dropped in a dish, one after another in one
/// drag. The scene adds the sprites, and sets the insects crawling.
class InsectScene : public FieldScene {
protected:
    using FieldScene::FieldScene;

    struct Plucking {
        std::string holdingPicture;  ///< The tweezers with an insect in them.
        Vec2 gripAnchor{0.8, 0.5};
        /// What the tweezers touch, measured from the middle of the left edge of their box.
        Rect pickReach;
        Rect dropReach = pickReach;
        Rect dishMouth;
        Vec2 dishArrow;
        ArrowLook aimLook{.wait = arrowLate};
        Vec2 praiseOffset{};  ///< From the dish.
        /// Let go with an insect, they stay where they are: in hand for any finger, or else to be picked up.
        bool stayInHand = true;
    };

    Step pluckStep(Reaction enter, Plucking plucking);
    /// What the arrow points at while this spot's insect is the next to catch.
    virtual const Node* insectTarget(int spot) const { return Field_Insect[spot]; }

    // The beds of three spots, whose insects crawl in their holes and go to a panel at the right.

    static constexpr Rect sidePanelMouth{916, 69, 50, 50};
    /// For each spot in turn, after its hole. The picture faces left.
    void addCrawler(const std::string& picture, Vec2 at);
    /// After the crawlers.
    void addSidePanel(const std::string& picture);

    /// Checks that the dish has a place for each insect.
    void onEnter() override;

    std::vector<Sprite*> Field_Insect;
    std::vector<Sprite*> Dish_Insect;  ///< Or Panel_Insect. Hidden; they show in this order.
    Sprite* Insect_Dish = nullptr;     ///< The Side_Panel of the beds.
    Sprite* Plucker_Thumb = nullptr;

private:
    void touchTweezers();
    void aimTweezers();
    void releaseTweezers();
    void keepInSight();
    void Pluker_Action();
    void Insect_Action(Sprite* insect);
    void dropInsect();

    Plucking plucking_;
    bool Insect_Held = false;
    int Dish_Count = 0;  ///< Or Insect_Count.
};

}  // namespace game
