#include "platform/sdl/host.h"

#include "app/app.h"
#include "tests/support/play.h"

namespace playtest {
namespace {

struct Desktop : testing::Test, Play {
    Desktop() : Play("CornMaking_View") {
        reach(0);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        speaker.emplace(services().files);
        host.emplace(game::tumbleroot_app_init(), renderer(), *speaker);
    }

    void finger(Uint32 type, SDL_FingerID id, Vec2 point) {
        SDL_Event event{};
        event.tfinger.type = type;
        event.tfinger.fingerId = id;
        event.tfinger.x = point.x / stageSize.width;
        event.tfinger.y = 1 - point.y / stageSize.height;
        host->handle(event);
    }
    void window(SDL_WindowEventID what) {
        SDL_Event event{};
        event.window.type = SDL_WINDOWEVENT;
        event.window.event = what;
        host->handle(event);
    }

    std::optional<platform::SdlAudio> speaker;
    std::optional<platform::Host> host;
};

TEST_F(Desktop, ATouchScreensFingersAreToldApart) {
    finger(SDL_FINGERDOWN, 71, at("CMV_Dig_Thumb"));
    finger(SDL_FINGERDOWN, 72, {900, 600});
    finger(SDL_FINGERMOTION, 71, {200, 500});
    finger(SDL_FINGERUP, 72, {900, 600});
    EXPECT_TRUE(view.toolInHand());
    EXPECT_THAT(view.carried().position(), IsNear(Vec2(200, 500), 0.01));
}

TEST_F(Desktop, MinimisingStopsTheFramesAndPausesTheSound) {
    speaker->playEffect("BucketWater.mp3", true);
    window(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_FALSE(director().frameLoopRunning());
    EXPECT_TRUE(Mix_Paused(0));
    window(SDL_WINDOWEVENT_RESTORED);
    EXPECT_TRUE(director().frameLoopRunning());
    EXPECT_FALSE(Mix_Paused(0));
}

TEST_F(Desktop, AResizedWindowKeepsThePicturesProportions) {
    SDL_SetWindowSize(renderer().window(), 568, 640);
    EXPECT_THAT(renderer().toStage({0, 0.25}), IsNear(Vec2(0, 640), 0.01));
    EXPECT_THAT(renderer().toStage({1, 0.75}), IsNear(Vec2(1136, 0), 0.01));
}

}  // namespace
}  // namespace playtest
