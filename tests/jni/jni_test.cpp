/*
 * Starts a real Java machine inside the test program and calls through the bridge in both
 * directions. On the way out, the Java fixtures write down what they were asked, and `javaNotes`
 * fetches that text. On the way back, the test fixture is itself the engine's system and the
 * reward listener, and collects what it hears in `heard`. The machine is shared by the tests,
 * while the engine and its parts are built anew for each one.
 */
#include <gmock/gmock.h>

#include "app/jni/java_entries.h"
#include "platform/desktop/asset_folder.h"
#include "platform/jni/jni_java.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_renderer.h"
#include "shell/bridge_class.h"
#include "shell/java_call.h"
#include "shell/pomerel.h"

// Makes this executable the library that the fixtures load, so that Java finds the exports by their names.
extern "C" JNIEXPORT jint JNI_OnLoad_tumbleroot(JavaVM*, void*) { return JNI_VERSION_1_8; }

namespace game {
namespace {

JNIEnv* theMachine() {
    // Started on first use and then kept, since a process cannot create a second machine. The
    // environment belongs to the thread that started it, so the tests must call from that thread.
    static JNIEnv* const env = [] {
        // The options point into these two strings, which therefore have to live until the machine
        // is created.
        std::string classPath = "-Djava.class.path=" FIXTURES_JAR;
        std::string checks = "-Xcheck:jni";
        JavaVMOption options[]{{classPath.data(), nullptr}, {checks.data(), nullptr}};
        JavaVMInitArgs arguments{JNI_VERSION_1_8, std::size(options), options, JNI_FALSE};
        JavaVM* machine = nullptr;
        void* started = nullptr;
        if (JNI_CreateJavaVM(&machine, &started, &arguments) != JNI_OK) throw std::runtime_error("no Java");
        return static_cast<JNIEnv*>(started);
    }();
    return env;
}

struct Jni : testing::Test, System, PomerelRewardListener {
    struct Window : platform::SdlRenderer {
        using SdlRenderer::SdlRenderer;
        Size viewSize() const override { return stageSize; }
    };

    // Throws away notes an earlier test may have left, because the Java side outlives the fixture.
    Jni() { javaNotes(); }
    static std::string javaNotes() {
        return callJava<std::string>({AppActivityClassName, "takeNotes", "()Ljava/lang/String;"});
    }

    void log(const std::string& tag, const std::string& line) override { heard += tag + ": " + line + ";"; }
    void openUrl(const std::string&) override {}
    void rewardLoaded() override { heard += "loaded;"; }
    void rewardFailedToLoad() override { heard += "failed;"; }
    void rewardEarned() override { heard += "earned;"; }

    // The order of the members matters from here on: the hint has to be set before the speaker
    // opens its audio, and `files` has to exist before the window and the speaker that use it. The
    // engine comes last because it takes them all.
    std::string heard;
    const bool silent = SDL_SetHint(SDL_HINT_AUDIODRIVER, "none");
    platform::AssetFolder files;
    Window window{files, {}};
    platform::SdlAudio speaker{files};
    Settings memory;
    platform::JniJava java{theMachine()};
    Engine engine{{files, window, speaker, memory, java, *this}, 1};
};

TEST_F(Jni, EveryCallReachesItsMethod) {
    const std::pair<void (*)(), const char*> cases[]{
        {[] { BridgeClass::Screen_Name("LevelScreen"); }, "screen LevelScreen;"},
        {[] { BridgeClass::Vibrate(35); }, "vibrate 35;"},
        {BridgeClass::Show_FullAd, "interstitialAd;"},
        {BridgeClass::Show_Box_Ad, "rectangle 4;hideBanner;icon 0 640 0 0;"},
        {BridgeClass::Hide_Box_Ad, "rectangleBannerHide;rectangleBannerHide;bannerAdTop;"},
        {BridgeClass::Show_Bottom_Banner_Ad, "rectangleBannerHide;bannerAdBottom;"},
        {BridgeClass::Show_Reward_Ad, "RewardVideoAD;"},
        {BridgeClass::Show_Overlay_Ad, "ShowAlertAD;"},
        {BridgeClass::MoreGame, "moreApps;"},
    };
    for (const auto& [call, expected] : cases) {
        call();
        // Fetching after each call leaves an empty slate for the next, so a case sees its own
        // notes only. One call may make several: the box ad gives three.
        EXPECT_EQ(javaNotes(), expected);
    }
}

TEST_F(Jni, AnswersComeBackAndNullIsTheDefault) {
    // The minus sign U+2212 lies outside ASCII, so this also tests the conversion of text.
    EXPECT_EQ(BridgeClass::Show_Level_No(0), "2,1,\u2212");
    EXPECT_EQ(BridgeClass::Show_Level_No(1), "");
    EXPECT_TRUE(Pomerel::isIconADLoaded());
    EXPECT_FALSE(Pomerel::isOverlayADLoaded());
    EXPECT_FLOAT_EQ(BridgeClass::scaleMyView(), 0.9);
    EXPECT_TRUE(BridgeClass::isOnline());
    EXPECT_EQ(heard, "game: is connected: 1;");
}

TEST_F(Jni, WhatIsMissingOrThrowsIsClearedBeforeTheNextCall) {
    // JNI forbids most calls while an exception is pending. One left behind by any of these would
    // spoil the next, and the last vibration would not be noted.
    BridgeClass::exitGame();
    EXPECT_FALSE(java.call({"org/quilbex/Nobody", "vibrate", "(I)V"}, {1}));
    BridgeClass::Vibrate(-1);
    EXPECT_EQ(BridgeClass::Show_Level_No(-1), "");
    BridgeClass::Vibrate(1);
    EXPECT_EQ(javaNotes(), "vibrate 1;");
}

TEST_F(Jni, ACallKeepsNoReference) {
    BridgeClass::Screen_Name("Somewhere");
    // Local references are normally freed when native code returns to Java. Here C++ is the
    // outermost caller, so they would pile up unless each call released its own.
    EXPECT_TRUE(callJava<bool>({AppActivityClassName, "lastNameIsReleased", "()Z"}));
}

TEST_F(Jni, JavaFindsTheRewardCallBacks) {
    const JavaMethod report{"com/sdk/pomerel/PomerelRewardedVideo", "reportEverything", "()V"};
    Pomerel::setPomerelRewardListener(this);
    EXPECT_TRUE(java.call(report, {}));
    // After this the reports must still run without error but reach nobody, so each word is heard
    // once. It also keeps the bridge from holding a pointer to a fixture that is about to go.
    Pomerel::removePomerelRewardListener();
    EXPECT_TRUE(java.call(report, {}));
    EXPECT_EQ(heard, "loaded;failed;earned;");
}

TEST_F(Jni, TheStartUpEntryLogsItsName) {
    ::tumbleroot_app_init(theMachine());
    EXPECT_EQ(heard, "main: tumbleroot_app_init;");
}

}  // namespace
}  // namespace game
