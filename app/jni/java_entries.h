#pragma once

// What an app's Java side calls. The desktop game has no such side, and is built without these.

#include <jni.h>

extern "C" {

/// Once, when the engine has started.
JNIEXPORT void tumbleroot_app_init(JNIEnv* env);

JNIEXPORT void JNICALL Java_com_sdk_pomerel_PomerelRewardedVideo_PomerelOnRewardADLoaded(JNIEnv*, jobject);
JNIEXPORT void JNICALL Java_com_sdk_pomerel_PomerelRewardedVideo_PomerelOnRewardAdFailedToLoad(JNIEnv*,
                                                                                               jobject);
JNIEXPORT void JNICALL Java_com_sdk_pomerel_PomerelRewardedVideo_PomerelOnUserEarnedReward(JNIEnv*, jobject);
}
