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
    for (const Options& options : {Options{.seed = 1}, Options{.window = tablet, .seed = 2},
                                   Options{.window = widePhone, .seed = 3}}) {
        EXPECT_NO_THROW(runMonkey(options, GetParam(), 2000));
    }
}

// Where a scene's own rules put its test beyond the arrow's tip, with no picture of ours between them that
// could make the two meet, a child gets there only by pushing on past the tip, and each such drop is a miss.
// These are the points that those arrows mark, in the usual window.
const std::map<std::string, std::vector<Vec2>> beyondTheTip{
    {"Potato_Making", {{161, 223}, {100, 208}, {160, 252}}},  // the insects' dish, the basket, the can
    // The insects' jar, and the tomatoes, which hang from their arrows' points.
    {"Tomato_Ketchup_Making",
     {{990, 155}, {842, 337}, {799, 245}, {562, 307}, {624, 396}, {400, 313}, {356, 220}}},
    {"FlowerMaking_View", {{128, 273}}},  // the bucket for the flowers
    {"Egg_Hatching", {{79, 428}}},        // the hen's coop
    {"Sheep_View", {{950, 158}}},         // the bucket for the wool
};

// A child who does only what the hints show gets through every scene, and the shop's sale of every product;
// the levels that the shop's customer goes through are played with their own levels.
TEST_P(Level, EveryHintLeadsToAnAnswer) {
    const bool shop = GetParam() == "shop";
    for (int product = 1; product <= (shop ? game::productCount : 1); ++product) {
        const std::vector<SceneReport> reports = followLevel(Options{.product = product}, GetParam());
        std::ostringstream printed;
        print(printed, GetParam(), reports);
        for (const SceneReport& report : reports) {
            if (shop && report.className != "Shoping_View") continue;
            const auto gaps = beyondTheTip.find(report.className);
            const bool known = gaps != beyondTheTip.end();
            for (const Vec2 missed : report.missedAt) {
                EXPECT_TRUE(
                    known &&
                    std::ranges::any_of(gaps->second, [&](Vec2 gap) { return (gap - missed).length() < 10; }))
                    << report.className << " missed at " << testing::PrintToString(missed) << '\n'
                    << printed.str();
            }
            EXPECT_TRUE(report.finished || report.stoppedWithoutHint || known) << printed.str();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Every, Level, testing::ValuesIn(levels()),
                         [](const auto& row) { return row.param; });

}  // namespace
}  // namespace playtest
