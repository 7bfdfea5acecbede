/*
 * Passes calls from the game to static Java methods, through `callJava` for the app's own activity
 * and through `Pomerel` for advertisements. The banner and box calls also keep the two apart,
 * hiding one whenever the other is shown. No state is held here, so what is on display follows
 * from the order of the calls.
 */
#include "shell/bridge_class.h"

#include "shell/java_call.h"
#include "shell/pomerel.h"

namespace game {

void BridgeClass::Screen_Name(const std::string& name) {
    callJava({AppActivityClassName, "Screen_View_Name", "(Ljava/lang/String;)V"}, {name});
}

void BridgeClass::Vibrate(int length) { callJava({AppActivityClassName, "vibrate", "(I)V"}, {length}); }

std::string BridgeClass::Show_Level_No(int n) {
    return callJava<std::string>({AppActivityClassName, "Show_Level_call", "(I)Ljava/lang/String;"}, {n});
}

void BridgeClass::exitGame() { callJava({AppActivityClassName, "popup1", "()V"}); }

bool BridgeClass::isOnline() {
    const auto answer =
        services().java.call({"org/quilbex/cpp/Connectivity", "isConnectedToInternet", "()Z"}, {});
    // A missing answer compares unequal to true, so it counts as offline and is not logged.
    const bool online = answer == JavaValue(true);
    if (answer) services().system.log("game", "is connected: " + std::to_string(online));
    return online;
}

void BridgeClass::Show_FullAd() { Pomerel::showInterstitialAds(); }
void BridgeClass::Hide_Banner_Ad() { Pomerel::hideBannerAds(); }
void BridgeClass::Show_Icon_Ad(float x, float y, float width, float height) {
    Pomerel::showIconAd(x, y, width, height);
}
void BridgeClass::Hide_Icon_Ad() { Pomerel::hideIconAd(); }
void BridgeClass::Show_Overlay_Ad() { Pomerel::ShowOverlayAD(); }
void BridgeClass::Show_Reward_Ad() { Pomerel::showRewardAds(); }
void BridgeClass::MoreGame() { Pomerel::showMoreApps(); }

void BridgeClass::Show_Top_Banner_Ad() {
    if (!BANNER_CALL) return;
    Pomerel::hideRectangleBanner();
    Pomerel::showBannerAdsTop();
}

void BridgeClass::Show_Bottom_Banner_Ad() {
    Pomerel::hideRectangleBanner();
    Pomerel::showBannerAdsBottom();
}

void BridgeClass::Show_Box_Ad() {
    Pomerel::showRectangleBanner(Pomerel::besidePopup);
    Pomerel::hideBannerAds();
    Pomerel::hideIconAd();
}

// The top banner comes back if `BANNER_CALL` is set, but an icon that `Show_Box_Ad` hid stays
// hidden until `Show_Icon_Ad`.
void BridgeClass::Hide_Box_Ad() {
    Pomerel::hideRectangleBanner();
    Show_Top_Banner_Ad();
}

void BridgeClass::Hide_Banner_Box_Ad() {
    Hide_Box_Ad();
    // Has to come last, since `Hide_Box_Ad` may just have shown the top banner.
    Pomerel::hideBannerAds();
}

float BridgeClass::scaleMyView() {
    if (Pomerel::getBannerHeight() < 21) return 1;
    // A banner 90 high in a view of 900 gives 0.9.
    return 1 - Pomerel::getBannerHeight() / services().renderer.viewSize().height;
}

}  // namespace game
