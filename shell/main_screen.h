/*
 * Declares the title screen with its scenery, buttons and animals as members that add themselves
 * to the screen as they are initialised. Their order of declaration is therefore the order of
 * building, and some depend on it. Buttons start at scale 0 and the title invisible, until
 * Enter_Effect brings them in.
 */
#pragma once

#include "engine/particles.h"
#include "engine/skeleton.h"
#include "shell/setting_panel.h"
#include "shell/sky.h"

namespace game {

/// The title screen.
class MainScreen : public Screen {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::of<MainScreen>("MainScreen"); }
    MainScreen();

    // These switch only the screen's own touches.
    void Touch_Enable() override { listen(Listening::AllTouches); }
    void Touch_Disable() override { listen(Listening::No); }
    void Tap_Sound() { playSound("Tap_Button.mp3"); }
    void Bubble_Particle_Create(Vec2) {}

private:
    Setting_Panel* addPanel();
    void Enter_Effect();
    void Hen_Run_Fly();
    // A negative `distance` hops to the left. `turned` is the scale taken after landing, where a
    // negative x mirrors the hen for the way back.
    Action crowAndHop(double distance, Scale turned);
    void Cow_Random_Animation();

    bool touchBegan(const Touch& touch) override;
    void play();
    // `errand` is a plain function pointer, so a lambda passed here cannot capture anything.
    void pressThen(Sprite* button, void (*errand)());

    // Stands first, so that addPanel sets the shared values before the other members are built.
    Published<Setting_Panel> panel_;
    Sprite* backSky_ = addBackdrop("MS_BGBack.png");
    Sky sky_{*this, {.traffic = Sky::Roaming, .cloudOpacity = 255, .farBirdScale = Item_Scale}};
    Sprite* farm_ = addBackdrop("MS_BG.png");
    Sprite* title_ = addSprite(
        "LD_Title.png", {.at = {568, 1415 + Max_Gap_HEIGHT}, .scale = Item_Scale, .z = 1, .visible = false});
    Sprite* playButton_ = addSprite("MS_Play.png", {.at = {925, 250}, .scale = 0, .z = 1});
    Sprite* flowers_ = addSprite("MS_Flower.png", {.at = {156, 93}, .scale = Item_Scale, .z = 1});
    Sprite* moreButton_ = addSprite("BT_MORE_MS.png", {.at = {980 + Max_Gap_WIDTH, 470}, .scale = 0, .z = 1});
    // Reads the play button's position, so it must be declared after `playButton_`.
    ParticleSystem* playBurst_ = add<ParticleSystem>(
        {.at = playButton_->position(), .scale = Item_Scale, .z = 1}, "PlayParticle.plist");
    Sprite* privacyButton_ =
        addSprite("MS_privacy_policy.png", {.at = {65 - Max_Gap_WIDTH, 475}, .scale = 0, .z = 1});
    Skeleton* hen_ = add<Skeleton>({.at = {600, 100}, .scale = 0.3}, "Hen.json", "Hen.atlas");
    Skeleton* cow_ = add<Skeleton>({.at = {1400, 10}, .scale = 0.25, .z = 1}, "Cow.json", "Cow.atlas");
};

}  // namespace game
