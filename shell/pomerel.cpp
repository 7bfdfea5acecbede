/*
 * Turns each request into a call of a static method on one Java class. Calls without arguments go
 * through tell, or through ask when a text comes back, and the answers are converted here to bool
 * or int.
 */
#include "shell/pomerel.h"

#include <sstream>

#include "shell/java_call.h"

namespace game {
namespace {

constexpr const char* service = "com/sdk/pomerel/PomerelQuilbex";

// Names and signatures are looked up as text at run time, so they must match the Java class
// exactly. "()V" takes nothing and returns nothing.
void tell(const char* method) { callJava({service, method, "()V"}); }
std::string ask(const char* method) {
    return callJava<std::string>({service, method, "()Ljava/lang/String;"});
}

}  // namespace

void Pomerel::showInterstitialAds() { tell("interstitialAd"); }
void Pomerel::showBannerAdsTop() { tell("bannerAdTop"); }
void Pomerel::showBannerAdsBottom() { tell("bannerAdBottom"); }
void Pomerel::hideBannerAds() { tell("hideBanner"); }
void Pomerel::hideRectangleBanner() { tell("rectangleBannerHide"); }
void Pomerel::showRewardAds() { tell("RewardVideoAD"); }
void Pomerel::ShowOverlayAD() { tell("ShowAlertAD"); }
void Pomerel::showMoreApps() { tell("moreApps"); }
// Any answer but "YES" counts as no, including the empty string of a failed call.
bool Pomerel::isIconADLoaded() { return ask("isIconLoaded") == "YES"; }
bool Pomerel::isOverlayADLoaded() { return ask("isAlertLoaded") == "YES"; }

void Pomerel::showRectangleBanner(rectangleBannerPostion position) {
    callJava({service, "showRectangleBanner", "(I)V"}, {int(position)});
}

// The Java side wants pixels from the window's upper left corner.
void Pomerel::showIconAd(float x, float y, float width, float height) {
    // With a window twice as wide as the stage, x = 100 and width = 40 give a left edge of 160 and
    // a width of 80. Fractions are cut off.
    const Size window = services().renderer.viewSize();
    const auto across = [&](double units) { return int(units * window.width / stageSize.width); };
    const auto down = [&](double units) { return int(units * window.height / stageSize.height); };
    callJava({service, "showIconAd", "(IIII)V"},
             {across(x - width / 2), down(stageSize.height - y - height / 2), across(width), down(height)});
}

// A rectangle of no size is the request to remove it.
void Pomerel::hideIconAd() { showIconAd(0, 0, 0, 0); }

int Pomerel::getBannerHeight() {
    // Leading digits are enough, and text that starts with no number gives 0.
    int height = 0;
    std::istringstream(ask("bannerHeight")) >> height;
    return height;
}

}  // namespace game
