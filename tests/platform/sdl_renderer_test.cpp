#include "platform/sdl/sdl_renderer.h"

#include "tests/support/play.h"

namespace playtest {
namespace {

struct StillPicture : testing::Test, Play {
    StillPicture() : Play("CornMaking_View") { reach(0); }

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

}  // namespace
}  // namespace playtest
