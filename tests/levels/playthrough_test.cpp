/*
 * Plays whole levels from their first scene, once for each level name and once for the shop. The
 * names are collected from the scene table, so a level added there is tested without a change
 * here. Three kinds of player take part: the walker, which must reach the level screen; a random
 * one with fixed seeds; and one that follows the hints and reports what it missed.
 */
#include "app/app.h"
#include "shop/shop.h"
#include "tests/support/play.h"
#include "tools/playtest/follower.h"
#include "tools/playtest/monkey.h"

namespace playtest {
namespace {

constexpr Size tablet{1024, 768};
constexpr Size widePhone{2520, 1080};

// The shop, last, plays its customer's level too.
std::vector<std::string> levels() {
    // The set drops the repeats, since several scenes can share a level, and sorts the numbers.
    // Level 1 has its name at index 0.
    std::set<int> numbers;
    for (const game::SceneEntry& scene : game::allScenes()) numbers.insert(scene.level);
    std::vector<std::string> names;
    for (const int number : numbers) {
        if (number > 0) names.emplace_back(levelNames[number - 1]);
    }
    if (numbers.contains(game::inTheShop)) names.emplace_back("shop");
    return names;
}

class Level : public testing::TestWithParam<std::string> {};

TEST_P(Level, CanBePlayedToItsEndInEveryWindowAtEveryFrameRate) {
    for (const Options& options : {Options{}, Options{.window = tablet}, Options{.window = widePhone},
                                   Options{.fps = 30}, Options{.fps = 144}, Options{.fps = 0}}) {
        SCOPED_TRACE(testing::Message() << options.window.width << " wide at " << options.fps << " fps");
        Play play(firstSceneOf(GetParam()), options);
        EXPECT_NO_THROW(play.walker.playToLevelScreen());
    }
}

TEST_P(Level, SurvivesAWildChild) {
    // Fixed seeds let a failing run be repeated.
    for (const Options& options : {Options{.seed = 1}, Options{.window = tablet, .seed = 2},
                                   Options{.window = widePhone, .seed = 3}}) {
        EXPECT_NO_THROW(runMonkey(options, GetParam(), 2000));
    }
}

// A child who does only what the hints show gets through every scene, in every window: of each level, and
// of the shop's sale of every product together with the levels that its customer sends the child through.
TEST_P(Level, EveryHintLeadsToAnAnswer) {
    const bool shop = GetParam() == "shop";
    for (const Size window : {Options{}.window, tablet, widePhone}) {
        // Only the shop goes through all products; a plain level runs once, with product 1.
        for (int product = 1; product <= (shop ? game::productCount : 1); ++product) {
            SCOPED_TRACE(testing::Message()
                         << window.width << "x" << window.height << ", product " << product);
            const auto reports = followLevel(Options{.window = window, .product = product}, GetParam());
            std::ostringstream printed;
            print(printed, GetParam(), reports);
            for (const SceneReport& report : reports) {
                // missedAt and missedOn run in parallel: one index gives the point and what was
                // there.
                for (size_t miss = 0; miss < report.missedAt.size(); ++miss) {
                    ADD_FAILURE() << report.className << " missed at "
                                  << testing::PrintToString(report.missedAt[miss]) << " on "
                                  << report.missedOn[miss] << '\n'
                                  << printed.str();
                }
                EXPECT_TRUE(report.finished || report.stoppedWithoutHint) << printed.str();
            }
        }
    }
}

// The level's name becomes the end of the test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Every, Level, testing::ValuesIn(levels()),
                         [](const auto& row) { return row.param; });

}  // namespace
}  // namespace playtest
