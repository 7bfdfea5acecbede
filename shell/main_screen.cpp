/*
 * Runs the title screen's animations and answers its buttons. The constructor sets the hen and cow
 * going, and a second later Enter_Effect brings in the title and the buttons. Hen and cow keep
 * themselves busy by scheduling their own method again at the end of each turn. Touches arrive in
 * touchBegan, which compares them with the button sprites' boxes and hands over to play or
 * pressThen.
 */
#include "shell/main_screen.h"

#include "shell/bridge_class.h"
#include "shell/effects.h"
#include "shell/level_screen.h"
#include "shell/preferences.h"

namespace game {
namespace {

Setting_Panel* MS_STN = nullptr;

Action popIn(double wait, double scale) {
    return sequence(delay(wait), sound("Button_Scale.mp3"), backOut(scaleTo(scale, 0.5)));
}

}  // namespace

MainScreen::MainScreen() : panel_(MS_STN, addPanel()) {
    applyMusicSwitch(menuMusicVolume);
    hen_->setAnimation("idle_Stand", true);
    schedule(&MainScreen::Hen_Run_Fly, 0.1);
    cow_->setAnimation("idle_walk", true);
    cow_->run(moveBy({-500, 0}, 6), [this] { Cow_Random_Animation(); });

    BridgeClass::Show_Top_Banner_Ad();
    fitToWindow();
    schedule(&MainScreen::Enter_Effect, 1);
    Touch_Duration(3);
}

// Runs while `panel_` is being initialised, before the constructor's body, so the shared values
// are set by the time the panel is built and reads Direction.
Setting_Panel* MainScreen::addPanel() {
    BANNER_CALL = true;
    Direction = TopRight;
    Selected_Level = onTitleScreen;
    return Setting_Panel::addTo(*this, 3);
}

// The title drops 1000 units from its hidden start at 1415 to 415. The buttons pop in 0.24 seconds
// apart, and the play button then pulses between 0.6 and 0.7.
void MainScreen::Enter_Effect() {
    BridgeClass::Show_Overlay_Ad();
    playSound("PanelIn.mp3");
    title_->run(show(), backOut(moveBy({0, -1000}, 1)),
                repeat(forEver, delay(1), jumpBy({}, 1, 50, 2), delay(1),
                       repeat(3, rotateTo(-6, 1), rotateTo(6, 1), rotateTo(0, 0.5))));
    playButton_->run(popIn(1.5, Item_Scale + 0.1), repeat(forEver, press(Item_Scale, Item_Scale + 0.1, 1)));
    moreButton_->run(popIn(1.74, Item_Scale));
    privacyButton_->run(popIn(1.98, Item_Scale));
    sky_.start();
}

// The hen hops from 600 to 300 and back, so each round of about 11 seconds ends where it began.
void MainScreen::Hen_Run_Fly() {
    run(crowAndHop(-300, {-0.3, 0.3}), crowAndHop(300, 0.3),
        [this] { schedule(&MainScreen::Hen_Run_Fly, 0.1); });
}

// The hop runs on the hen while this sequence runs on the screen. It takes 1.5 + 1 seconds, so the
// closing delay of 3 lets the hen land and turn before the next step.
Action MainScreen::crowAndHop(double distance, Scale turned) {
    const auto crow = [this] {
        hen_->setAnimation("idle_rooster", false);
        hen_->queueAnimation("idle_Stand", true);
    };
    const auto hop = [=, this] {
        hen_->queueAnimation("idle_Flying", true);
        hen_->queueAnimation("idle_Stand", true);
        hen_->run(jumpBy({distance, 0}, 1.5, 30, 1), delay(1), scaleTo(turned, 0));
    };
    return sequence(crow, delay(2.5), hop, delay(3));
}

// The value that setAnimation returns is the delay until the next mood.
void MainScreen::Cow_Random_Animation() {
    constexpr std::array moods{"idle_Happy", "idle_Normal", "idle_sad"};
    schedule(&MainScreen::Cow_Random_Animation, cow_->setAnimation(moods[dice().between(0, 2)], false));
}

// The play button gets no busy() test: play() tells the panel to leave, and that is checked first.
bool MainScreen::touchBegan(const Touch& touch) {
    if (PopupOpen || panel_->isLeaving()) return false;
    const Vec2 point = fromStage(touch.location);
    if (playButton_->box().contains(point)) {
        play();
    } else if (moreButton_->box().contains(point) && !moreButton_->busy()) {
        pressThen(moreButton_, BridgeClass::MoreGame);
    } else if (privacyButton_->box().contains(point) && !privacyButton_->busy()) {
        pressThen(privacyButton_, [] { services().system.openUrl(TUMBLEROOT_PRIVACY_URL); });
    }
    return false;
}

// The pulse must stop before the press starts, or two actions would set the scale at once. It can
// stop anywhere between 0.6 and 0.7, hence the reset.
void MainScreen::play() {
    audio().stopAllEffects();
    playSound("Sparkle.mp3");
    playBurst_->restart();
    panel_->beginLeaving();
    panel_->Icon_Hide();
    playButton_->stopActions();
    playButton_->setScale(Item_Scale);
    playButton_->run(press(Item_Scale, Item_Scale + 0.1, 0.15), delay(1), [] {
        director().replaceScene(LevelScreen::createScene, {Transition::Fade, 0.3});
    });
}

void MainScreen::pressThen(Sprite* button, void (*errand)()) {
    Tap_Sound();
    Touch_Duration(1);
    button->run(press(Item_Scale - 0.1, Item_Scale, 0.15), errand);
}

}  // namespace game
