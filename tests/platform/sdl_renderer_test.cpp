#include "platform/sdl/sdl_renderer.h"

#include <chrono>
#include <cstring>
#include <fstream>
#include <set>
#include <thread>

#include "levels/cookie/cookie.h"
#include "levels/corn/corn.h"
#include "levels/milk/milk.h"
#include "levels/sugar/sugar.h"
#include "tests/support/play.h"

namespace playtest {
namespace {

bool samePixels(const SDL_Surface& a, const SDL_Surface& b) {
    if (a.w != b.w || a.h != b.h) return false;
    for (int y = 0; y < a.h; ++y) {
        if (std::memcmp(static_cast<const uint8_t*>(a.pixels) + y * a.pitch,
                        static_cast<const uint8_t*>(b.pixels) + y * b.pitch, a.w * 3) != 0)
            return false;
    }
    return true;
}

// Of the process's anonymous memory, what is resident now.
double residentMebibytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("RssAnon:")) return std::stod(line.substr(8)) / 1024;
    }
    return 0;
}

struct StillPicture : testing::Test, Play {
    StillPicture() : Play("CornMaking_View") { reach(game::corn::Dig); }

    // Draws a frame as the game does, and answers how far it strays from the same quads drawn one by one.
    int strayOf(const DrawList& frame) {
        renderer().draw(frame);
        const platform::Surface shown = renderer().readBack();
        renderer().drawAlone(frame);
        const platform::Surface drawn = renderer().readBack();
        int most = 0;
        for (int y = 0; y < shown->h; ++y) {
            const auto* a = static_cast<const uint8_t*>(shown->pixels) + y * shown->pitch;
            const auto* b = static_cast<const uint8_t*>(drawn->pixels) + y * drawn->pitch;
            for (int x = 0; x < shown->w * 3; ++x) most = std::max(most, std::abs(a[x] - b[x]));
        }
        return most;
    }
};

TEST_F(StillPicture, ShowsWhatStoodStillAsItIsAndNothingThatChanged) {
    const DrawList frame = director().frame();
    ASSERT_GT(frame.size(), 12u);
    const size_t middle = frame.size() / 2;
    EXPECT_EQ(strayOf(frame), 0);
    EXPECT_EQ(strayOf(frame), 0);
    EXPECT_EQ(renderer().stillShown(), (QuadRun{0, frame.size()}));

    DrawList moved = frame;
    moved[middle].box.x += 40;
    EXPECT_EQ(strayOf(moved), 0);
    EXPECT_EQ(renderer().stillShown(), (QuadRun{0, middle}));
    EXPECT_EQ(strayOf(moved), 0);
    EXPECT_EQ(renderer().stillShown(), (QuadRun{0, frame.size()})) << "still again, it is drawn again";

    // With the sky moved, what stands on it is shown over it, blended as its quads would have been.
    DrawList skyMoved = moved;
    skyMoved[0].box.y -= 30;
    EXPECT_LE(strayOf(skyMoved), 1);
    EXPECT_EQ(renderer().stillShown(), (QuadRun{1, frame.size()}));

    DrawList swapped = skyMoved;
    const auto other = std::ranges::find_if(
        frame, [&](const Quad& quad) { return quad.picture && quad.picture != swapped[middle - 1].picture; });
    swapped[middle - 1].picture = other->picture;
    EXPECT_EQ(strayOf(swapped), 0);
    EXPECT_EQ(renderer().stillShown(), (QuadRun{0, middle - 1}));
}

// As a bird flies in front of the sky and behind the field: the sky is copied from a picture of its own, and
// the field is shown over it from another.
TEST_F(StillPicture, ShowsWhatStoodStillBehindSomethingThatMovesFromAPictureOfItsOwn) {
    const DrawList frame = director().frame();
    ASSERT_GT(frame.size(), 12u);
    ASSERT_EQ(frame[0].picture->size, backdropSize);
    EXPECT_EQ(strayOf(frame), 0);
    EXPECT_EQ(strayOf(frame), 0);
    EXPECT_EQ(renderer().groundShown(), QuadRun{}) << "all of it is one still picture";

    DrawList flown = frame;
    for (int step = 1; step <= 2; ++step) {
        flown[1].box.x += 40;
        EXPECT_LE(strayOf(flown), 1);
        EXPECT_EQ(renderer().groundShown(), (QuadRun{0, 1}));
        EXPECT_EQ(renderer().stillShown(), (QuadRun{2, frame.size()}));
    }
    DrawList rained = flown;
    rained[0].box.y -= 30;
    EXPECT_LE(strayOf(rained), 1);
    EXPECT_EQ(renderer().groundShown(), QuadRun{}) << "the sky moved";
}

// The window keeps showing a frame that is as the last one was; one that differs is drawn in full.
TEST_F(StillPicture, AFrameAsTheLastOneIsNotDrawnAgain) {
    const DrawList frame = director().frame();
    EXPECT_TRUE(renderer().show(frame));
    EXPECT_FALSE(renderer().show(frame));
    EXPECT_FALSE(renderer().show(DrawList(frame))) << "the same quads, listed anew";

    DrawList moved = frame;
    moved.back().box.x += 1;
    EXPECT_TRUE(renderer().show(moved));
    EXPECT_FALSE(renderer().show(moved));
    EXPECT_TRUE(renderer().show(frame));
    EXPECT_TRUE(renderer().show(DrawList(frame.begin(), frame.end() - 1))) << "one quad fewer";

    renderer().forgetShown();
    EXPECT_TRUE(renderer().show(DrawList(frame.begin(), frame.end() - 1))) << "the window lost it";
    renderer().draw(frame);
    EXPECT_TRUE(renderer().show(frame)) << "drawn but not shown";
}

// The last frame of a scene that goes, as the transition shows it: the pixels that its quads drew, held
// without its pictures. Where the still picture holds its backmost quads, the snapshot begins as that
// picture.
TEST_F(StillPicture, ASnapshotShowsWhatItsQuadsDrewAndHoldsNoneOfTheirPictures) {
    const DrawList frame = director().frame();
    DrawList skyMoved = frame;
    skyMoved[0].box.y -= 30;
    for (const auto& [quads, fromStill] : {std::pair{frame, true}, std::pair{skyMoved, false}}) {
        renderer().draw(frame);
        renderer().draw(frame);
        renderer().draw(quads);
        ASSERT_EQ(renderer().stillShown().from == 0, fromStill);
        renderer().drawAlone(quads);
        const platform::Surface drawn = renderer().readBack();

        const PictureRef snapshot = renderer().snapshot(quads);
        ASSERT_TRUE(std::holds_alternative<DrawList>(snapshot->content));
        EXPECT_TRUE(std::get<DrawList>(snapshot->content).empty()) << "from the still picture: " << fromStill;
        renderer().drawAlone({{.picture = snapshot, .box = stageRect}});
        EXPECT_TRUE(samePixels(*drawn, *renderer().readBack())) << "from the still picture: " << fromStill;
    }
}

// A picture made ready ahead goes up a band of rows in each frame; one drawn before all of them are up is
// shown whole all the same.
TEST_F(StillPicture, APictureSentAheadInPartIsDrawnWhole) {
    const Quad backdrop = director().frame().front();
    Quad ahead = backdrop;
    ahead.picture = std::make_shared<Picture>(*backdrop.picture);  // another picture of the same file
    renderer().preload(ahead.picture);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // for it to be decoded
    renderer().keepUp();
    renderer().drawAlone({ahead});
    const platform::Surface shown = renderer().readBack();
    renderer().drawAlone({backdrop});
    EXPECT_TRUE(samePixels(*shown, *renderer().readBack()));
}

// Each bite is one more capture on the cookies' two sheets; each time, the sheet shows what it would if all
// of its captures were drawn anew.
TEST(DrawnSheets, ShowAfterEachCaptureWhatTheyWouldShowDrawnAnew) {
    Play play("CookieMaking4_View");
    play.reach(game::cookie::EatingStep::Eat);
    for (const Vec2 bite : {Vec2{490, 170}, Vec2{596, 208}, Vec2{700, 170}}) {
        play.tap(bite);
        play.frame();
        const DrawList frame = director().frame();
        DrawList anew = frame;
        int sheets = 0;
        for (Quad& quad : anew) {
            if (!quad.picture || !std::holds_alternative<DrawList>(quad.picture->content)) continue;
            quad.picture = std::make_shared<Picture>(*quad.picture);
            ++sheets;
        }
        ASSERT_GE(sheets, 2);
        play.renderer().drawAlone(frame);
        const platform::Surface shown = play.renderer().readBack();
        play.renderer().drawAlone(anew);  // while the frame's own sheets are held, so from nothing
        EXPECT_TRUE(samePixels(*shown, *play.renderer().readBack())) << bite.x << ", " << bite.y;
    }
}

// The sugar machine played through, drawn every frame: a look at every tenth frame, the most that the
// renderer held, and the most it held beyond the budget and all that the frame drew.
struct BudgetRun {
    explicit BudgetRun(size_t budget) {
        Play play("SugarMaking2_View", {.pictureBudget = budget});
        play.walker.watcher = [&] {
            const DrawList frame = director().frame();
            play.renderer().draw(frame);
            // At this window a stage unit is a pixel; the renderer's own still pictures are as large as it.
            double drawn = 2 * stageSize.width * stageSize.height * 4;
            std::set<const Picture*> pictures;
            for (const Quad& quad : frame) {
                if (quad.picture && pictures.insert(quad.picture.get()).second)
                    drawn += quad.picture->size.width * quad.picture->size.height * 4;
            }
            const double held = play.renderer().picturesHeld();
            mostHeld = std::max(mostHeld, held);
            mostOver = std::max(mostOver, held - std::max(double(budget), drawn));
            if (frames++ % 10 == 0) looks.push_back(play.renderer().readBack());
        };
        play.reach(game::sugar::MachineStep::Finale);
    }
    size_t frames = 0;
    double mostHeld = 0;
    double mostOver = -1e12;
    std::vector<platform::Surface> looks;
};

// With room for little more than a frame's pictures, those drawn least lately are let go and decoded again
// when they are drawn: every frame looks as it does with room for all.
TEST(PictureBudget, LetsGoOfWhatWasDrawnLeastLatelyAndShowsEveryFrameTheSame) {
    const BudgetRun roomy(platform::SdlRenderer::Options{}.pictureBudget);
    constexpr size_t tight = 9 << 20;
    const BudgetRun narrow(tight);
    ASSERT_GT(roomy.frames, 300u);
    ASSERT_EQ(narrow.frames, roomy.frames);
    EXPECT_LT(roomy.mostOver, 0) << "the usual window comes nowhere near the budget";
    EXPECT_GT(roomy.mostHeld, 1.5 * tight) << "with room for all, the scene holds much more";
    EXPECT_LE(narrow.mostOver, 0) << "held beyond the budget and the frame's own pictures";
    for (size_t i = 0; i < roomy.looks.size(); ++i)
        EXPECT_TRUE(samePixels(*roomy.looks[i], *narrow.looks[i])) << "frame " << i * 10;
}

TEST(SharpPictures, AreTakenWhenTheWindowWouldShowTheUsualOnesMuchLargerThanTheyAreMade) {
    const std::pair<Size, int> cases[]{
        {{1136, 640}, 1},  {{1920, 1080}, 1}, {{2048, 1536}, 1}, {{1920, 1200}, 1},
        {{2560, 1440}, 2}, {{2560, 1600}, 2}, {{3840, 2160}, 2}, {{3440, 1440}, 2},
    };
    for (const auto& [window, density] : cases) {
        Session session({.window = window});
        EXPECT_EQ(session.renderer().pictureDensity(), density) << window.width << "x" << window.height;
    }
}

TEST(SharpPictures, FitTheLongestTextureThatTheGraphicsTake) {
    struct Case {
        int width, height;
        platform::Need need;
        int shownWidth, shownHeight;
    };
    const Case cases[]{
        {900, 300, {.longestSide = 512}, 512, 171},                 // large and too long
        {90, 30, {.longestSide = 64}, 64, 22},                      // too long, however small
        {900, 300, {.shrink = 0.5, .longestSide = 512}, 450, 150},  // shrunk further for the window
        {900, 300, {.shrink = 0.5}, 450, 150},
        {90, 30, {.shrink = 0.5, .longestSide = 512}, 90, 30},  // too small to be worth shrinking
    };
    for (const auto& [width, height, need, shownWidth, shownHeight] : cases) {
        platform::Surface surface(
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
        SDL_FillRect(surface.get(), nullptr, 0xff4080ff);
        const platform::Pixels pixels = platform::preparePixels(std::move(surface), need);
        EXPECT_EQ(pixels.surface->w, shownWidth) << width << "x" << height << " to " << need.longestSide;
        EXPECT_EQ(pixels.surface->h, shownHeight) << width << "x" << height << " to " << need.longestSide;
        EXPECT_EQ(pixels.part, (Rect{0, 0, 1, 1})) << "all of it, whatever its pixels";
    }
}

// The software driver holds the pixels of a texture as long as it keeps a drawing that used it. When the cow
// comes, the going scene's pictures are let go of before the cow's go up: what the process holds grows by
// what the renderer holds more, and not by what it let go of too.
TEST(SharpPictures, OfAGoingSceneAreLetGoOfBeforeTheComingOnesGoUp) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer holds freed memory back, so what is resident cannot show it";
#endif
    Play play("MilkMaking1_View", {.window = {3840, 2160}});
    size_t frames = 0;
    double grown = 0, heldMore = 0;
    bool came = false;
    play.walker.watcher = [&] {
        const bool coming = play.sceneName() == "MilkMaking2_View";
        if (came || (!coming && frames++ % 30 != 0)) return;
        const double resident = residentMebibytes();
        const double held = play.renderer().picturesHeld() / double(1 << 20);
        play.renderer().draw(director().frame());  // and not waited for
        if (coming) {
            grown = residentMebibytes() - resident;
            heldMore = play.renderer().picturesHeld() / double(1 << 20) - held;
            came = true;
        }
        play.renderer().waitUntilDrawn();
    };
    play.walker.playUntil([&] { return came; });
    ASSERT_GT(heldMore, 20) << "MiB";
    EXPECT_LT(grown, heldMore + 24) << "MiB";
}

// A frame of the cow, whose parts come from an atlas: where each quad goes, and what the window shows.
struct CowFrame {
    struct Placed {
        std::string picture;
        Rect box;
        Transform transform;
        bool operator==(const Placed&) const = default;
    };

    explicit CowFrame(Size window) {
        Play play("MilkMaking2_View", {.window = window});
        play.reach(game::milk::CowCareStep::Feed);
        play.renderer();  // opened, as the game's is before its first frame
        const DrawList frame = director().frame();
        for (const Quad& quad : frame) {
            quads.push_back({quad.picture ? quad.picture->name : "", quad.box, quad.transform});
            if (quad.picture && quad.picture->name == "Cow_Atlas.png") {
                // Pixels of the sheet that one pixel of the window shows, across.
                const double shown = quad.box.width *
                                     std::hypot(quad.transform.xAxis.x, quad.transform.xAxis.y) *
                                     window.width / stageSize.width;
                sheetPixelsToOne.push_back(quad.source.width * quad.picture->size.width *
                                           play.renderer().pictureDensity() / shown);
            }
        }
        play.renderer().draw(frame);
        shown = play.renderer().readBack();
        density = play.renderer().pictureDensity();
    }
    std::vector<Placed> quads;
    std::vector<double> sheetPixelsToOne;
    platform::Surface shown;
    int density;
};

TEST(SharpPictures, PutEveryPictureInTheSamePlaceAndShowTheSameFrame) {
    const CowFrame usual({1136, 640});
    const CowFrame sharp({2272, 1280});
    ASSERT_EQ(usual.density, 1);
    ASSERT_EQ(sharp.density, 2);
    ASSERT_GT(usual.quads.size(), 20u);
    EXPECT_TRUE(usual.quads == sharp.quads);
    // Each part is drawn from the smallest of its copies that is still sharp, which a pixel too many
    // sparkles.
    ASSERT_FALSE(usual.sheetPixelsToOne.empty());
    for (const CowFrame* frame : {&usual, &sharp}) {
        EXPECT_THAT(frame->sheetPixelsToOne, testing::Each(testing::Lt(2.5)))
            << "with pictures " << frame->density << "x as dense";
    }

    // Each pixel of the usual frame against the mean of the four that the sharp one has there.
    const SDL_Surface &small = *usual.shown, &large = *sharp.shown;
    ASSERT_EQ(large.w, 2 * small.w);
    double difference = 0;
    int far = 0;
    for (int y = 0; y < small.h; ++y) {
        for (int x = 0; x < small.w * 3; ++x) {
            const auto at = [&](int dx, int dy) {
                const auto* row = static_cast<const uint8_t*>(large.pixels) + (2 * y + dy) * large.pitch;
                return row[(2 * (x / 3) + dx) * 3 + x % 3];
            };
            const int mean = (at(0, 0) + at(1, 0) + at(0, 1) + at(1, 1) + 2) / 4;
            const int away = std::abs(mean - static_cast<const uint8_t*>(small.pixels)[y * small.pitch + x]);
            difference += away;
            far += away > 48;
        }
    }
    EXPECT_LT(difference / (small.w * small.h * 3), 1.25);
    EXPECT_LT(far, small.w * small.h * 3 / 1000) << "a picture a unit out of place strays more";
}

}  // namespace
}  // namespace playtest
