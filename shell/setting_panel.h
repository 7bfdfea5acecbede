#pragma once

#include "engine/widgets.h"
#include "shell/screen.h"

namespace game {

/// The controls over the title screen and every activity scene: two corner buttons, the settings and exit
/// popups, the back key and the level-done shine. Set `Direction` and `Selected_Level` before making one.
class Setting_Panel : public Screen {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::of<Setting_Panel>("Setting_Panel"); }
    /// Adds one to a layer that is fitted to the window.
    static Setting_Panel* addTo(Layer& scene, int z);
    Setting_Panel();

    void Show_All_Btn() { showButtons(true); }
    void Hide_All_Btn() { showButtons(false); }
    void Show_LevelDone();
    /// Ends the level: 2 s later the level screen is back, or the scene that the level was covering.
    void Level_Complete_Call();

    /// The player has chosen to go. From now on the panel is deaf, and the scene must not hand over by
    /// itself.
    void beginLeaving();
    bool isLeaving() const { return leaving_; }

    void Icon_Hide();
    void Icon_Show() {}
    void Hide_box_Icon();
    void Enable_Next_Button();
    void Replace_Next_Level() { Hide_box_Icon(); }
    void MoreAppsCall();
    void MenuAnimation();
    void Tap_Sound() { playSound("Tap_Button.mp3"); }

    // These switch only the panel's own touches.
    void Touch_Enable() override { listen(leaving_ ? Listening::No : Listening::AllTouches); }
    void Touch_Disable() override { listen(Listening::No); }

private:
    struct Popup {
        Sprite* backdrop = nullptr;
        Sprite* board = nullptr;
        bool open = false;
    };

    Sprite* addShade();
    Popup addPopup(const std::string& board);
    void Set_LevelDone();
    void Create_Setting_Popup();
    void ExitPopup();
    void showButtons(bool shown);

    void open(Popup& popup);
    void close(Popup& popup, const Action& backdropFade);
    void Open_Setting_Popup() { open(settings_); }
    void Open_Exit_Popup() { open(exit_); }
    void Close_Setting_Popup();
    void Close_Exit_Popup();

    bool touchBegan(const Touch& touch) override;
    void touchCornerButtons(Vec2 point);
    void touchSettings(Vec2 point);
    void flip(Sprite* button, const std::string& key);
    void goHome();
    void keyPressed(int code) override;
    void blockKeys() { keyTimer_->run(delay(2)); }

    bool exitMenuAnswers() const;
    void YesClick(Button& item);
    void NoClick(Button& item);
    void MoreApp();
    void Replace_Sceen();
    void Replace_LevelScreen();

    void update(double seconds) override;
    void onExit() override;

    Layer* container_ = add<Layer>({.scale = {Max_ScaleX, Max_ScaleY}});
    Sprite* keyTimer_ = container_->addSprite("");  // keys are ignored while it runs a delay
    Sprite* settingsButton_ = nullptr;
    Sprite* levelButton_ = nullptr;
    Sprite* next_ = nullptr;
    Sprite* previous_ = nullptr;
    Sprite* Icon_Ad_Marker = nullptr;
    Sprite* doneBackdrop_ = nullptr;
    Sprite* doneLight_ = nullptr;
    Popup settings_;
    Sprite* soundSwitch_ = nullptr;
    Sprite* musicSwitch_ = nullptr;
    Sprite* homeButton_ = nullptr;
    Sprite* resumeButton_ = nullptr;
    Sprite* closeButton_ = nullptr;
    Popup exit_;
    bool counting_ = true;
    bool leaving_ = false;
};

}  // namespace game
