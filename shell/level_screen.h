#pragma once

#include <array>

#include "engine/particles.h"
#include "engine/widgets.h"
#include "shell/screen.h"

namespace game {

/// Ten cards in a scrolling view, one for each level.
class LevelScreen : public Screen {
public:
    /// The level in each slot.
    using Order = std::array<int, levelCount>;

    static std::unique_ptr<Scene> createScene() { return Scene::of<LevelScreen>("LevelScreen"); }
    LevelScreen();

    /// The order that a Level_Order_Text asks for, or the default if anything in it is amiss.
    static Order Split_Value_Call(const std::string& text);
    static Order Default_Value_Show() { return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}; }

    void Touch_Enable() override { setAnswering(true); }
    void Touch_Disable() override { setAnswering(false); }
    void Tap_Sound() { playSound("Sparkle.mp3"); }

private:
    void setAnswering(bool answering);
    void addCards(const Order& order);
    void Level_Start_Effect();
    void Level_ThumbClick(Button& card);
    void Replace_Scene();
    void Back_Button_Click(Button& item);
    void leaveForTitle(double fade);
    void keyPressed(int code) override;
    void update(double seconds) override { Second_CNT += seconds; }

    Sprite* background_ = addBackdrop("LS_New_Level_Bg.png");
    ScrollView* list_ = add<ScrollView>({}, Size{1136, 544});
    ParticleSystem* clickBurst_ =
        list_->content().add<ParticleSystem>({.scale = Item_Scale, .z = 1}, "Level_Click_Particle.plist");
    Menu* backMenu_ = add<Menu>({.at = {50 - Max_Gap_WIDTH, 590}, .z = 1});
    bool answering_ = false;
};

}  // namespace game
