/*
 * Drives the desktop host with hand-made SDL events and checks how the game, the sound and the
 * renderer answer, then lets the host run its own frame loop and times it. The event tests start
 * in the corn level, brought to its Dig step; the timing test puts one node on a bare stage and
 * reads how far it moved in each frame. Both fixtures choose the dummy audio driver before they
 * create the speaker, since SDL heeds the choice when audio is opened.
 */
#include "platform/sdl/host.h"

#include <chrono>
#include <thread>

#include "app/app.h"
#include "levels/corn/corn.h"
#include "tests/support/bare_stage.h"

namespace playtest {
namespace {

struct Desktop : testing::Test, Play {
    Desktop() : Play("CornMaking_View") {
        reach(game::corn::Dig);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        speaker.emplace(services().files);
        host.emplace(game::tumbleroot_app_init(), renderer(), *speaker);
    }

    // SDL gives a touch as fractions of the window with y counted from the top, whereas the stage
    // counts y from the bottom: on a stage 640 high, y = 500 becomes 1 - 500 / 640 = 0.21875.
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
    // This finger lands and lifts while the first carries the tool; it must neither pull the tool
    // away nor drop it.
    finger(SDL_FINGERMOTION, 71, {200, 500});
    finger(SDL_FINGERUP, 72, {900, 600});
    EXPECT_TRUE(view.toolInHand());
    EXPECT_THAT(view.carried().position(), IsNear(Vec2(200, 500), 0.01));
}

TEST_F(Desktop, MinimisingStopsTheFramesAndPausesTheSound) {
    speaker->playEffect("BucketWater.mp3", true);
    window(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_FALSE(director().frameLoopRunning());
    EXPECT_TRUE(speaker->paused());
    window(SDL_WINDOWEVENT_RESTORED);
    EXPECT_TRUE(director().frameLoopRunning());
    EXPECT_FALSE(speaker->paused());
}

TEST_F(Desktop, AWindowThatMayHaveLostWhatItShowedIsDrawnAgain) {
    const DrawList frame = director().frame();
    for (const SDL_WindowEventID event : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SIZE_CHANGED}) {
        renderer().show(frame);
        // A frame that is already on the screen is not drawn twice, so a true after the event
        // means that the event made the renderer draw afresh.
        ASSERT_FALSE(renderer().show(frame));
        window(event);
        EXPECT_TRUE(renderer().show(frame)) << int(event);
    }
    window(SDL_WINDOWEVENT_MINIMIZED);
    window(SDL_WINDOWEVENT_RESTORED);
    EXPECT_TRUE(renderer().show(frame)) << "back from the background";
}

TEST_F(Desktop, AResizedWindowKeepsThePicturesProportions) {
    // The stage, 1136 by 640, shrinks by half to 568 by 320 and leaves 160 above and below, a
    // quarter of the window's height; so 0.25 is the stage's top edge and 0.75 its bottom.
    SDL_SetWindowSize(renderer().window(), 568, 640);
    EXPECT_THAT(renderer().toStage({0, 0.25}), IsNear(Vec2(0, 640), 0.01));
    EXPECT_THAT(renderer().toStage({1, 0.75}), IsNear(Vec2(1136, 0), 0.01));
}

// Notes how far each frame advances the game, stalls once, and ends the game after a few frames.
struct Stopwatch : Node {
    explicit Stopwatch(std::vector<double>& steps) : steps(steps) {}

    static constexpr size_t stallingFrame = 3, lastFrame = 12;
    static constexpr auto stall = std::chrono::milliseconds(400);

    void start() {
        run(moveBy({1000, 0}, 1000));  // one unit a second
        schedule(&Stopwatch::tick, 0);
    }
    void tick() {
        steps.push_back(position().x - reached);
        reached = position().x;
        // The third tick stalls, the fourth frame finds the 0.4 s gone and moves the node by a
        // shortened step, and the fifth tick notes that step as steps[4].
        if (steps.size() == stallingFrame) std::this_thread::sleep_for(stall);
        if (steps.size() == lastFrame) return director().end();
        schedule(&Stopwatch::tick, 0);
    }

    std::vector<double>& steps;  // outlives the scene, which ends with the game
    double reached = 0;
};

struct Pacing : testing::Test, BareStage {
    Pacing() {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        speaker.emplace(services().files);
    }
    std::optional<platform::SdlAudio> speaker;
};

TEST_F(Pacing, FramesWaitTheirTurnAndALongStallAdvancesTheGameOnlyAShortStep) {
    constexpr double interval = 1.0 / 60;
    director().setFrameInterval(interval);
    std::vector<double> steps;
    layer->add<Stopwatch>({}, steps)->start();

    // The twelve frames must take at least ten intervals of 1/60 s and the stall of 0.4 s,
    // together about 0.567 s.
    const auto began = std::chrono::steady_clock::now();
    platform::Host(game::tumbleroot_app_init(), renderer(), *speaker).run();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;

    // Without pacing the frames would follow each other as fast as they can be drawn.
    EXPECT_GE(took.count(), (Stopwatch::lastFrame - 2) * interval + 0.4);
    ASSERT_EQ(steps.size(), Stopwatch::lastFrame);
    // A one-shot fires before the frame's actions, so each entry is the frame before's step.
    EXPECT_NEAR(steps[Stopwatch::stallingFrame + 1], 0.05, 1e-6);
    EXPECT_THAT(steps, testing::Each(testing::Le(0.05 + 1e-6)));
}

}  // namespace
}  // namespace playtest
