/*
 * Runs the overlay of corner buttons, settings board and exit board on top of a scene. The panel's
 * touches enter through touchBegan, which the shared PopupOpen flag sends to the settings board or
 * to the corner buttons, while the exit board's menu calls back by itself. Opening and closing are
 * animations whose end callbacks give touches back or clear PopupOpen, so the busy checks hold off
 * input in between. Leaving by choice goes through beginLeaving, and the global Selected_Level
 * decides where a confirmed exit leads.
 */
#include "shell/setting_panel.h"

#include <cmath>

#include "shell/bridge_class.h"
#include "shell/effects.h"
#include "shell/level_screen.h"
#include "shell/main_screen.h"
#include "shell/pomerel.h"
#include "shell/preferences.h"

namespace game {
namespace {

struct Corner_Layout {
    Vec2 corner, levelOffset, next, previous, icon;
};

// The gap pushes the corners outwards. With a gap of 50 by 0, TopLeft has its corner at {65 - 50,
// 570} = {15, 570} and the next button at x = 940 + 40 = 980. An unlisted direction gives zeros
// throughout.
Corner_Layout layoutFor(int direction) {
    const double w = Max_Gap_WIDTH;
    const double h = Max_Gap_HEIGHT;
    const Vec2 left{std::trunc(65 - w), std::trunc(h + 570)};
    const Vec2 right{std::trunc(1086 + w), left.y};
    switch (direction) {
    case TopLeft: return {left, {105, 0}, {940 + 0.8 * w, h + 470}, {50 - w, h + 345}, {1060, 463.2}};
    case TopRight: return {right, {-105, 0}, {1086 + w, h + 365}, {180 - 0.7 * w, h + 470}, {70, 450}};
    case LeftStacked: return {left, {0, -105}, {940 + 0.8 * w, h + 470}, {155 - w, h + 470}, {1060, 450}};
    case RightStacked: return {right, {0, -105}, {981 + w, h + 470}, {180 - 0.7 * w, h + 470}, {70, 450}};
    default: return {};
    }
}

const char* switchPicture(const std::string& key) { return settings().get(key) ? "BT_ON.png" : "BT_OFF.png"; }

// The point must be in the coordinates of the button's parent. Refusing a busy button keeps a
// second tap from restarting its press animation and its effect.
bool pressable(const Sprite* button, Vec2 point) {
    return button->visible() && !button->busy() && button->box().contains(point);
}

Action buttonPress() { return press(Item_Scale - 0.1, Item_Scale, 0.15); }
Action itemPress() { return press(0.9, 1, 0.1); }

}  // namespace

// The inverse scale cancels the fitted parent's, and container_ applies it again. With Max_ScaleX
// = 0.8 the panel itself ends up at 0.8 * 1.25 = 1 and container_ at 0.8, so their children use
// different coordinates.
Setting_Panel* Setting_Panel::addTo(Layer& scene, int z) {
    return scene.add<Setting_Panel>({.scale = {1 / Max_ScaleX, 1 / Max_ScaleY}, .z = z});
}

Setting_Panel::Setting_Panel() {
    BridgeClass::Hide_Banner_Ad();
    BridgeClass::Show_Top_Banner_Ad();
    PopupOpen = false;
    audio().stopAllEffects();

    const Corner_Layout layout = layoutFor(Direction);
    const Vec2 base = layout.corner - Vec2{0, 100};
    settingsButton_ = container_->addSprite("BT_SETTING.png", {.at = base, .scale = Item_Scale});
    levelButton_ =
        container_->addSprite("BT_Level.png", {.at = base + layout.levelOffset, .scale = Item_Scale});
    next_ = container_->addSprite(
        "", {.at = layout.next, .scale = Item_Scale, .visible = false, .mirrored = true});
    previous_ = container_->addSprite("", {.at = layout.previous, .scale = Item_Scale});
    Icon_Ad_Marker = addSprite("Icon_Ad.png", {.at = layout.icon, .visible = false});
    Icon_Ad_Marker->run(repeat(forEver, scaleTo({0.95, 1.1}, 0.5), scaleTo({1, 1.05}, 0.5)));

    Set_LevelDone();
    Create_Setting_Popup();
    ExitPopup();

    // Has to follow Create_Setting_Popup, which makes the home and resume buttons changed here.
    if (Selected_Level == onLevelScreen) {
        resumeButton_->setVisible(false);
        levelButton_->setVisible(false);
        homeButton_->setPosition({345, 200});  // alone on the board, so in its middle
    } else if (Selected_Level == onTitleScreen) {
        for (Sprite* button : {homeButton_, resumeButton_, levelButton_}) button->setVisible(false);
    }
    listen(Listening::AllTouches);
    schedule(&Setting_Panel::Icon_Show, 1);
}

Sprite* Setting_Panel::addShade() {
    return container_->addSprite("Black_Screen.png", {.at = stageCentre, .scale = 1.5, .opacity = 0});
}

Setting_Panel::Popup Setting_Panel::addPopup(const std::string& board) {
    return {addShade(), container_->addSprite(board, {.at = {838, 310}, .scale = 0})};
}

void Setting_Panel::Set_LevelDone() {
    doneBackdrop_ = addShade();
    doneLight_ =
        container_->addSprite("LS_Light.png", {.at = stageCentre, .scale = Item_Scale, .opacity = 0});
}

void Setting_Panel::Create_Setting_Popup() {
    settings_ = addPopup("BT_Setting_Popup.png");
    Sprite& board = *settings_.board;
    soundSwitch_ = board.addSprite(switchPicture("SoundOn"), {.at = {500, 325}, .scale = Item_Scale});
    musicSwitch_ = board.addSprite(switchPicture("MusicOn"), {.at = {500, 235}, .scale = Item_Scale});
    homeButton_ = board.addSprite("BT_HOME_STN.png", {.at = {250, 120}});
    resumeButton_ = board.addSprite("BT_RESUME.png", {.at = {440, 120}});
    closeButton_ = board.addSprite("BT_CLOSE.png", {.at = {660, 450}});
    applyMusicSwitch(playMusicVolume);
}

// These buttons call back directly and bypass touchBegan, so switching off the panel's touches
// doesn't stop them; the handlers ask exitMenuAnswers instead.
void Setting_Panel::ExitPopup() {
    exit_ = addPopup("BT_EXIT_POPUP.png");
    Menu& menu = *exit_.board->add<Menu>();
    menu.add<Button>({.at = {170, 150}}, "BT_YES.png", [this](Button& item) { YesClick(item); });
    menu.add<Button>({.at = {365, 150}}, "BT_NO.png", [this](Button& item) { NoClick(item); });
    menu.add<Button>({.at = {540, 150}}, "BT_MORE.png", [this](Button&) { MoreApp(); });
}

void Setting_Panel::showButtons(bool shown) {
    for (Sprite* button :
         {soundSwitch_, musicSwitch_, homeButton_, settingsButton_, previous_, levelButton_}) {
        button->setVisible(shown);
    }
    // Only the opacity changes, since visibility belongs to Enable_Next_Button: showing the
    // buttons again must not reveal this one before that call.
    next_->setOpacity(shown ? 255 : 0);
}

void Setting_Panel::Show_LevelDone() {
    doneBackdrop_->setOpacity(255);
    doneLight_->setOpacity(100);
    doneLight_->run(repeat(forEver, rotateBy(360, 2)));
}

void Setting_Panel::Enable_Next_Button() {
    playSound("Button_Scale.mp3");
    next_->setVisible(true);
    next_->run(repeat(forEver, press(Item_Scale - 0.1, Item_Scale, 0.3)));
}

void Setting_Panel::Icon_Hide() {
    Icon_Ad_Marker->setVisible(false);
    BridgeClass::Hide_Icon_Ad();
}

void Setting_Panel::Hide_box_Icon() {
    Icon_Hide();
    BridgeClass::Hide_Box_Ad();
    Pomerel::removePomerelRewardListener();
}

void Setting_Panel::MoreAppsCall() { BridgeClass::MoreGame(); }

void Setting_Panel::MenuAnimation() {
    Touch_Disable();
    settings_.open = !settings_.open;
}

// Feeds the shared counter that routeToSelectedLevel compares with advertInterval. Counting stops
// at the frame that reaches the interval; a new panel that finds the counter full adds one frame's
// time and stops too.
void Setting_Panel::update(double seconds) {
    if (!counting_) return;
    Second_CNT += seconds;
    counting_ = Second_CNT < advertInterval;
}

// The popups.

void Setting_Panel::open(Popup& popup) {
    if (leaving_ || popup.board->busy()) return;
    popup.open = PopupOpen = true;
    Touch_Disable();
    playSound("PanelIn.mp3");
    popup.board->run(backOut(scaleTo(Item_Scale + 0.15, 0.5)));
    // Drops a closing fade whose end callback is still waiting; it would clear PopupOpen under the
    // popup that is opening.
    popup.backdrop->stopActions();
    // 0.2 s + 0.3 s matches the board's 0.5 s, so touches return when the board has come to rest,
    // and the backdrop counts as busy until then.
    popup.backdrop->run(backOut(fadeTo(200, 0.2)), delay(0.3), [this] { Touch_Enable(); });
    BridgeClass::Show_Box_Ad();
    Icon_Hide();
}

// The popup's own flag drops at once but PopupOpen only after the fade, so the corner buttons stay
// out of reach until then.
void Setting_Panel::close(Popup& popup, const Action& backdropFade) {
    popup.open = false;
    Tap_Sound();
    playSound("PanelOut.mp3");
    popup.board->run(backIn(scaleTo(0, 0.5)));
    popup.backdrop->stopActions();
    popup.backdrop->run(backdropFade, [] {
        BridgeClass::Hide_Box_Ad();
        PopupOpen = false;
    });
}

void Setting_Panel::Close_Setting_Popup() {
    if (settings_.board->busy()) return;
    Touch_Disable();
    close(settings_, sequence(fadeOut(0.5), delay(0.15), [this] { Touch_Enable(); }));
}

void Setting_Panel::Close_Exit_Popup() {
    if (!exit_.board->busy()) close(exit_, sequence(fadeOut(0.2), delay(0.3)));
}

// A scene may end under an open popup, or be covered and come back later.
void Setting_Panel::onExit() {
    // Stopping the actions below also drops their end callbacks, so what these would have done is
    // done here: the flag, the advertisement and the touches. After YesClick the flag is already
    // clear and the method ends here.
    if (!PopupOpen) return;
    PopupOpen = false;
    BridgeClass::Hide_Box_Ad();
    for (Popup* popup : {&settings_, &exit_}) {
        popup->open = false;
        popup->board->stopActions();
        popup->board->setScale(0);
        popup->backdrop->stopActions();
        popup->backdrop->setOpacity(0);
    }
    Touch_Enable();
}

// Input.

bool Setting_Panel::touchBegan(const Touch& touch) {
    if (settingsButton_->busy() || exit_.backdrop->busy() || settings_.backdrop->busy()) return false;
    if (PopupOpen) {
        touchSettings(settings_.board->fromStage(touch.location));
    } else {
        touchCornerButtons(container_->fromStage(touch.location));
    }
    return false;
}

void Setting_Panel::touchCornerButtons(Vec2 point) {
    if (pressable(levelButton_, point)) {
        levelButton_->run(buttonPress(), [this] { Open_Exit_Popup(); });
        Tap_Sound();
        Touch_Duration(0.3);
    } else if (pressable(settingsButton_, point)) {
        // The extra delay keeps the button busy, and touchBegan ignores touches for as long as it
        // is.
        settingsButton_->run(buttonPress(), delay(0.33));
        Open_Setting_Popup();
    }
}

void Setting_Panel::touchSettings(Vec2 point) {
    if (pressable(homeButton_, point)) return goHome();
    if (pressable(musicSwitch_, point)) return flip(musicSwitch_, "MusicOn");
    if (pressable(soundSwitch_, point)) return flip(soundSwitch_, "SoundOn");
    for (Sprite* button : {closeButton_, resumeButton_}) {
        if (!pressable(button, point)) continue;
        button->run(press(0.9, 1, 0.15));
        Tap_Sound();
        return Close_Setting_Popup();
    }
}

void Setting_Panel::flip(Sprite* button, const std::string& key) {
    button->run(buttonPress());
    // Stored first, because switchPicture reads the setting back: a true SoundOn becomes false and
    // the picture BT_OFF.png.
    remember(key, !settings().get(key));
    button->setPicture(switchPicture(key));
    if (button == musicSwitch_) {
        applyMusicSwitch(playMusicVolume);
    } else {
        applySoundSwitch();
    }
    Tap_Sound();
}

// A key that gets through blocks the next ones for 2 s, even if it does nothing itself. The back
// key toggles the exit popup, but is ignored while the settings popup is open or fading.
void Setting_Panel::keyPressed(int code) {
    if (leaving_ || keyTimer_->busy()) return;
    blockKeys();
    logKey(code);
    if (code != backKey || settings_.open || settings_.backdrop->busy()) return;
    if (exit_.open) {
        Close_Exit_Popup();
    } else {
        Open_Exit_Popup();
    }
}

bool Setting_Panel::exitMenuAnswers() const { return PopupOpen && !exit_.backdrop->busy(); }

void Setting_Panel::NoClick(Button& item) {
    if (!exitMenuAnswers()) return;
    // Holds off the back key for 2 s, as it could otherwise reopen the popup right after it
    // closed.
    blockKeys();
    item.run(itemPress());
    Close_Exit_Popup();
}

void Setting_Panel::MoreApp() {
    if (!exitMenuAnswers()) return;
    Close_Exit_Popup();
    BridgeClass::MoreGame();
}

// Leaving.

void Setting_Panel::beginLeaving() {
    leaving_ = true;
    Touch_Disable();
    // Cancels the switch that Level_Complete_Call may have scheduled, so that it can't change the
    // scene before the player's choice does.
    unschedule(&Setting_Panel::Replace_LevelScreen);
}

void Setting_Panel::goHome() {
    // Has to precede the closing, whose fade ends by calling Touch_Enable: with leaving_ set, that
    // call keeps the panel deaf.
    beginLeaving();
    Close_Setting_Popup();
    Tap_Sound();
    homeButton_->run(press(0.7, 0.8, 0.15), delay(0.5), [this] {
        Hide_box_Icon();
        director().replaceAllScenes(MainScreen::createScene, {Transition::Fade, 1});
    });
}

void Setting_Panel::YesClick(Button& item) {
    if (!exitMenuAnswers()) return;
    beginLeaving();
    item.run(itemPress());
    // From here exitMenuAnswers is false, so a second press on a menu button has no effect during
    // the half second before the scene changes.
    PopupOpen = false;
    BridgeClass::Hide_Box_Ad();
    Tap_Sound();
    schedule(&Setting_Panel::Replace_Sceen, 0.5);
}

void Setting_Panel::Replace_Sceen() {
    Hide_box_Icon();
    if (Selected_Level == onTitleScreen) {
        director().end();
    } else if (Selected_Level == onLevelScreen) {
        director().replaceAllScenes(MainScreen::createScene, {Transition::TilesToTopRight, 0});
    } else {
        // Set before the new scene is made, because its panel's constructor reads it.
        Selected_Level = onLevelScreen;
        director().replaceAllScenes(LevelScreen::createScene, {Transition::TilesToBottomLeft, 0});
    }
}

void Setting_Panel::Level_Complete_Call() {
    Hide_box_Icon();
    if (!leaving_) schedule(&Setting_Panel::Replace_LevelScreen, 2);
}

void Setting_Panel::Replace_LevelScreen() {
    Hide_box_Icon();
    constexpr Transition atOnce{Transition::TilesToBottomLeft, 0};
    // A level opened with pushScene, as the shop counter does it, returns to the scene underneath;
    // otherwise a fresh level screen takes over.
    if (director().hasCoveredScene()) {
        director().popScene(atOnce);
    } else {
        director().replaceScene(LevelScreen::createScene, atOnce);
    }
}

}  // namespace game
