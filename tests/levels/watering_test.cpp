// The watering cans, held as a child holds them: every field's pours with its sound until it is put down, and
// the tipped can of the flower field, whose last seeds lie near the window's right edge, stays inside it.

#include "levels/cookie/cookie.h"
#include "levels/corn/corn.h"
#include "levels/flower/flower.h"
#include "levels/honey/honey.h"
#include "levels/ketchup/ketchup.h"
#include "levels/milk/milk.h"
#include "levels/potato/potato.h"
#include "levels/sugar/sugar.h"
#include "tests/support/play.h"

namespace playtest {
namespace {

struct Field {
    const char* scene;
    int water;  ///< The watering step.
    const char* sound;
    bool loops;  ///< Or else it sounds again now and then while the can moves.
};

constexpr Field fields[]{
    {"CornMaking_View", game::corn::Water, "BucketWater.mp3", true},
    {"FlowerMaking_View", game::flower::FieldStep::Water, "BucketWater.mp3", true},
    {"MilkMaking_View", game::milk::FieldStep::Water, "BucketWater.mp3", true},
    {"SugarMaking_View", game::sugar::FieldStep::Water, "BucketWater.mp3", true},
    {"Tomato_Ketchup_Making", game::ketchup::FieldStep::Water, "BucketWater.mp3", true},
    {"CookieMaking_View", game::cookie::FieldStep::Water, "BucketWater.mp3", true},
    {"Honey_Making", game::honey::Water, "BucketWater.mp3", true},
    {"Potato_Making", game::potato::Water, "add_powder.mp3", false},
};

TEST(EveryField, ItsCanPoursWithItsSoundWhileItIsHeldAndFallsSilentWhenItIsPutDown) {
    for (const Field& field : fields) {
        SCOPED_TRACE(field.scene);
        Play play(field.scene);
        play.reach(field.water);
        const auto playing = [&] {
            return std::ranges::count_if(play.sounds, [&](const Session::Sound& sound) {
                return sound.file == field.sound && sound.loop == field.loops && !sound.stopped;
            });
        };
        ASSERT_EQ(playing(), 0);
        const Vec2 can = play.at("CMV_Water_Can_Thumb");
        play.down(1, can);
        ASSERT_TRUE(play.view.toolInHand());
        int silentMoves = 0;
        for (int moves = 1; moves <= 30; ++moves) {
            play.move(1, can + Vec2{2.0 * moves, 0});
            play.frame();
            if (playing() != 1) ++silentMoves;
        }
        EXPECT_EQ(silentMoves, 0) << "moves of the can in the hand that it made with no sound of its own";
        play.up(1);
        EXPECT_EQ(playing(), 0);
    }
}

// At every seed, the can held at its arrow's tip waters the seed that the arrow was for, and its whole
// picture stays inside the window, in a window of the stage's shape, a tablet's and a wide phone's.
TEST(TippedCan, HeldAtItsArrowWatersItsSeedInsideTheWindow) {
    for (const Size window : {Size{1136, 640}, Size{1024, 768}, Size{2340, 1080}, Size{2520, 1080}}) {
        SCOPED_TRACE(testing::Message() << window.width << "x" << window.height);
        Play play("Honey_Making", {.window = window});
        play.reach(game::honey::Water);
        play.down(1, play.at("CMV_Water_Can"));
        const size_t seeds = play.view.all("FMV_Flower_Seed_").size();
        ASSERT_GT(seeds, 0u);
        for (size_t seed = 1; seed <= seeds; ++seed) {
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
