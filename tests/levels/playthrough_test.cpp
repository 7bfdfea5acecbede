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
// These are the points that those arrows mark, in the usual window; or, where the arrow moves with a thing
// that sways, what the child presses there instead of the thing.
struct Gap {
    std::optional<Vec2> at{};
    std::string pressing{};
};
const std::map<std::string, std::vector<Gap>> beyondTheTip{
    {"Potato_Making",
     {{.at = Vec2{161, 223}},
      {.at = Vec2{100, 208}},
      {.at = Vec2{160, 252}}}},  // the insects' dish, the basket, the can
    // The insects' jar; and the tomatoes, which hang from their arrows' points, so that the child presses
    // the plant's leaves above them, and then the tomato only once it pushes on past the tip.
    {"Tomato_Ketchup_Making",
     {{.at = Vec2{990, 155}}, {.pressing = "TKM_Tomato_Plant_6.png"}, {.pressing = "TKM_Tomato.png"}}},
    {"FlowerMaking_View", {{.at = Vec2{128, 273}}}},  // the bucket for the flowers
    {"Egg_Hatching", {{.at = Vec2{79, 428}}}},        // the hen's coop
    {"Sheep_View", {{.at = Vec2{950, 158}}}},         // the bucket for the wool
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
            for (size_t miss = 0; miss < report.missedAt.size(); ++miss) {
                const Vec2 missed = report.missedAt[miss];
                const auto isGap = [&](const Gap& gap) {
                    return gap.at ? (*gap.at - missed).length() < 10 : report.missedOn[miss] == gap.pressing;
                };
                EXPECT_TRUE(known && std::ranges::any_of(gaps->second, isGap))
                    << report.className << " missed at " << testing::PrintToString(missed) << " on "
                    << report.missedOn[miss] << '\n'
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
