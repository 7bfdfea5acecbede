#pragma once

namespace game {

class PomerelRewardListener {
public:
    virtual ~PomerelRewardListener() = default;
    virtual void rewardLoaded() = 0;
    virtual void rewardFailedToLoad() = 0;
    virtual void rewardEarned() = 0;
};

/// Not owned: it must stay alive while it is registered.
inline PomerelRewardListener* pomerelRewardListener = nullptr;

/// The native face of the advertising service on the Java side. Where a method is not found nothing happens,
/// and the answer is false or 0.
class Pomerel {
public:
    enum rectangleBannerPostion { besidePopup = 4 };

    static void showInterstitialAds();
    static void showBannerAdsTop();
    static void showBannerAdsBottom();
    static void hideBannerAds();
    static void showRectangleBanner(rectangleBannerPostion position);
    static void hideRectangleBanner();
    static void showRewardAds();
    static void ShowOverlayAD();
    static void showMoreApps();
    /// Centred on the stage point (x, y).
    static void showIconAd(float x, float y, float width, float height);
    static void hideIconAd();
    static bool isIconADLoaded();
    static bool isOverlayADLoaded();
    static int getBannerHeight();

    static void setPomerelRewardListener(PomerelRewardListener* listener) {
        pomerelRewardListener = listener;
    }
    static void removePomerelRewardListener() { pomerelRewardListener = nullptr; }
};

}  // namespace game
