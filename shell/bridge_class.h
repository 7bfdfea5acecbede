#pragma once

#include <string>

namespace game {

inline const char* const AppActivityClassName = "org/quilbex/cpp/AppActivity";

/// The one way from the screens and scenes to the app's Java side.
class BridgeClass {
public:
    static void Screen_Name(const std::string& name);
    static void Vibrate(int length);
    /// The level numbers in the order of their buttons, separated by commas; possibly nonsense.
    static std::string Show_Level_No(int n);
    static void exitGame();
    static bool isOnline();

    static void Show_FullAd();
    /// Only while `BANNER_CALL` allows it, and never together with the box.
    static void Show_Top_Banner_Ad();
    static void Show_Bottom_Banner_Ad();
    static void Hide_Banner_Ad();
    static void Show_Box_Ad();
    static void Hide_Box_Ad();
    static void Hide_Banner_Box_Ad();
    static void Show_Icon_Ad(float x, float y, float width, float height);
    static void Hide_Icon_Ad();
    static void Show_Overlay_Ad();
    static void Show_Reward_Ad();
    static void MoreGame();
    /// The share of the window's height that the banner leaves free.
    static float scaleMyView();
};

}  // namespace game
