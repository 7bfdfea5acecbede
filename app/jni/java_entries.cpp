/*
 * Passes calls from the Java side into the game: one starts it with the default opening scene, the
 * others report on a rewarded ad to the current listener and do nothing while there is none.
 */
#include "app/jni/java_entries.h"

#include "app/app.h"
#include "shell/pomerel.h"

using game::pomerelRewardListener;

void tumbleroot_app_init(JNIEnv*) { game::tumbleroot_app_init(); }

void Java_com_sdk_pomerel_PomerelRewardedVideo_PomerelOnRewardADLoaded(JNIEnv*, jobject) {
    if (pomerelRewardListener) pomerelRewardListener->rewardLoaded();
}

void Java_com_sdk_pomerel_PomerelRewardedVideo_PomerelOnRewardAdFailedToLoad(JNIEnv*, jobject) {
    if (pomerelRewardListener) pomerelRewardListener->rewardFailedToLoad();
}

void Java_com_sdk_pomerel_PomerelRewardedVideo_PomerelOnUserEarnedReward(JNIEnv*, jobject) {
    if (pomerelRewardListener) pomerelRewardListener->rewardEarned();
}
