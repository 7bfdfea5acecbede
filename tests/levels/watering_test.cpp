// The tipped watering can of the flower field, whose last seeds lie near the window's right edge.

#include "levels/honey/honey.h"
#include "tests/support/play.h"

namespace playtest {
namespace {

// At every seed, the can held at its arrow's tip waters the seed that the arrow was for, and its whole
// picture stays inside the window, in a window of the stage's shape, a tablet's and a wide phone's.
TEST(TippedCan, HeldAtItsArrowWatersItsSeedInsideTheWindow) {
    constexpr int seeds = 23;
    for (const Size window : {Size{1136, 640}, Size{1024, 768}, Size{2340, 1080}, Size{2520, 1080}}) {
        SCOPED_TRACE(testing::Message() << window.width << "x" << window.height);
        Play play("Honey_Making", {.window = window});
        play.reach(game::honey::Water);
        play.down(1, play.at("CMV_Water_Can"));
        for (int seed = 1; seed <= seeds; ++seed) {
            SCOPED_TRACE(testing::Message() << "seed " << seed);
            play.wait(0.3);  // the arrow moves on
            const Sprite* target = play.view.tagged("FMV_Flower_Seed_", game::Untouched);
            ASSERT_TRUE(target);
            play.move(1, play.view.onStage(play.arrowAt()));
            EXPECT_NE(target->tag(), game::Untouched) << "the stream missed the seed";
            const Rect can = play.view.box(play.view.carried()), shown = play.view.window();
            EXPECT_GE(can.x, shown.x);
            EXPECT_LE(can.right(), shown.right());
            EXPECT_GE(can.y, shown.y);
            EXPECT_LE(can.top(), shown.top());
        }
        EXPECT_EQ(play.view.tagged("FMV_Flower_Seed_", game::Untouched), nullptr);
    }
}

}  // namespace
}  // namespace playtest
