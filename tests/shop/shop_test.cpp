/*
 * Plays sales in the shop, from the order through the level that makes the product to the notes
 * sorted into the till. The level lies over the shop, which stays covered until the level is done,
 * so a test waits first for a covered scene and then for its return before it looks at totals or
 * notes. The table of products holds what each sale must show, and the later tests take single
 * rules of the sale, mostly with corn.
 */
#include "shop/shop.h"

#include "levels/common/activity_scene.h"
#include "tests/support/play.h"
#include "tools/playtest/monkey.h"

namespace playtest {
namespace {

using testing::ElementsAreArray;

using enum game::shop::SaleStep;
constexpr int corn = 5;
/// A note let go where it does not count is back on the pile by then.
constexpr double backIfMissed = game::flyBackTime + 0.1;

struct Sale : Play {
    explicit Sale(const Options& options = {.product = corn}) : Play("Shoping_View", options) {}

    // The shop counts as left once it lies covered beneath another scene, which may be a loading
    // screen and not yet the level itself.
    void enterLevel() {
        walker.playUntil([] { return director().hasCoveredScene(); });
    }
    void returnFromLevel() {
        walker.playUntil([] { return !director().hasCoveredScene(); });
    }
    // Both waits are needed in this order: before the level has covered the shop,
    // returnFromLevel() would be satisfied at once. The step is not given time to settle, as the
    // arrow's appearance is the sign that it can be played.
    void reachAfterLevel(int step) {
        enterLevel();
        returnFromLevel();
        reach(step, 0);
        awaitArrow();
    }

    // Joins the words of all labels in the scene, each followed by a space. Comparing with "Total
    // 0 " therefore also shows that no other label is there.
    std::string total() const {
        std::string words;
        for (const Node* node : view.nodes()) {
            if (const auto* label = dynamic_cast<const Label*>(node)) words += label->words() + " ";
        }
        return words;
    }
    /// From the bottom of the pile to its top.
    std::vector<const Sprite*> notes() const {
        std::vector<const Sprite*> notes = view.all("SHP_Money_");
        std::erase_if(notes, [](const Sprite* note) { return !note->visible(); });
        return notes;
    }
    std::vector<int> noteValues() const {
        std::vector<int> values;
        // The prefix "SHP_Money_" is ten characters long, and stoi stops at the first character
        // that is no digit, so a name that goes on with "100" and an extension gives 100.
        for (const Sprite* note : notes()) values.push_back(std::stoi(note->pictureName().substr(10)));
        return values;
    }
};

struct Product {
    std::string name;
    int number;
    std::string firstScene;
    int price;
    // From the bottom of the pile to its top, as noteValues() answers them. They add up to the
    // price: for the sweater 1 + 100 + 100 + 100 + 20 = 321.
    std::vector<int> notes;
};

const Product products[]{
    {"potatoes", 1, "Potato_Making", 529, {1, 1, 1, 1, 5, 100, 100, 100, 100, 100, 20}},
    {"eggs", 2, "Egg_Hatching", 445, {5, 100, 100, 100, 100, 20, 20}},
    {"sweater", 3, "Sheep_View", 321, {1, 100, 100, 100, 20}},
    {"cookies", 4, "CookieMaking_View", 510, {100, 100, 100, 100, 100, 10}},
    {"corn", 5, "CornMaking_View", 484, {1, 1, 1, 1, 100, 100, 100, 100, 50, 20, 10}},
    {"flowers", 6, "FlowerMaking_View", 429, {1, 1, 1, 1, 5, 100, 100, 100, 100, 20}},
    {"sugar", 7, "SugarMaking_View", 628, {1, 1, 1, 5, 100, 100, 100, 100, 100, 100, 20}},
    {"honey", 8, "Honey_Making", 451, {1, 100, 100, 100, 100, 50}},
    {"ketchup", 9, "Tomato_Ketchup_Making", 625, {5, 100, 100, 100, 100, 100, 100, 20}},
    {"milk", 10, "MilkMaking_View", 343, {1, 1, 1, 100, 100, 100, 20, 20}},
};

class ShopProduct : public testing::TestWithParam<Product> {};

TEST_P(ShopProduct, IsMadeInItsOwnLevelAndSoldOfflineAndOnline) {
    const Product& product = GetParam();
    for (const bool online : {false, true}) {
        SCOPED_TRACE(online ? "online" : "offline");
        Sale sale({.online = online, .product = product.number});
        sale.enterLevel();
        // Milk is the one product that goes straight to its level even when online.
        const bool advert = online && product.name != "milk";
        EXPECT_EQ(sale.sceneName() == "Loading_Screen", advert);
        EXPECT_EQ(settings().get("Replace_Time"), advert);
        // Passes over the loading screen, if there is one, so that the name compared next is that
        // of the first activity.
        sale.walker.playUntil([&] { return sale.view.activity(); });
        EXPECT_EQ(sale.sceneName(), product.firstScene);

        sale.returnFromLevel();
        ASSERT_EQ(sale.sceneName(), "Shoping_View");
        EXPECT_TRUE(director().inputEnabled());
        EXPECT_TRUE(std::ranges::all_of(sale.sounds, &Session::Sound::stopped));
        EXPECT_EQ(game::Selected_Level, product.number);
        EXPECT_EQ(sale.total(), "Total 0 ");

        sale.reach(OpenTill);
        EXPECT_TRUE(sale.view.seen(game::numbered("Deliver_Item_", product.number)));
        EXPECT_EQ(sale.total(), "Total " + std::to_string(product.price) + " ");
        EXPECT_THAT(sale.noteValues(), ElementsAreArray(product.notes));

        sale.walker.playToLevelScreen();
        EXPECT_FALSE(director().hasCoveredScene());
        // Unlock_n holds 1000 + n once it is earned, so the first sale leaves 1002 under Unlock_2.
        EXPECT_EQ(settings().get("Unlock_2"), 1002);
    }
}

// GoogleTest builds test names from these, so a product's name must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Every, ShopProduct, testing::ValuesIn(products),
                         [](const auto& row) { return row.param.name; });

TEST(Shop, SurvivesAWildChildInEveryWindowAtEveryFrameRate) {
    for (const Options& options :
         {Options{.seed = 1, .fps = 0, .product = corn},
          Options{.window = {1024, 768}, .seed = 2, .fps = 30, .online = true, .product = corn},
          Options{.window = {2520, 1080}, .seed = 3, .fps = 144, .product = corn}}) {
        EXPECT_NO_THROW(runMonkey(options, "shop", 2000));
    }
}

TEST(Shop, TakesAnyNumberForSomeProduct) {
    // Numbers above ten wrap round by tens: 13 gives 3, 50 gives 10 and 51 gives 1. Zero and
    // negative numbers give the first product.
    for (const auto& [asked, product] : {std::pair{13, 3}, {50, 10}, {51, 1}, {0, 1}, {-1, 1}}) {
        Sale sale({.product = asked});
        sale.wait(game::firstStepAfter);
        EXPECT_TRUE(sale.view.seen(game::numbered("Popup_Item_", product))) << asked;
        EXPECT_TRUE(sale.view.seen("BT_Level")) << asked;
    }
}

TEST(Shop, IsDroppedWhenItsLevelIsLeft) {
    for (const auto& [corner, answer, destination] :
         {std::tuple{"BT_Level", "BT_YES", "LevelScreen"}, {"BT_SETTING", "BT_HOME_STN", "MainScreen"}}) {
        Sale sale;
        sale.enterLevel();
        for (const char* button : {corner, answer}) {
            // Gives the scene, and then the popup that the corner button opens, time to arrive
            // before the tap.
            sale.wait(1.5);
            sale.tap(sale.at(button));
        }
        sale.secondsUntil([&] { return sale.sceneName() == destination; });
        EXPECT_EQ(sale.sceneName(), destination);
        EXPECT_FALSE(director().hasCoveredScene());
        // Still 1, so the abandoned sale has not been counted.
        EXPECT_EQ(game::TEMP_LEVEL_INDEX, 1);
    }
}

TEST(Shop, TheTopNoteIsPickedAndOnlyItsOwnCompartmentTakesIt) {
    constexpr Vec2 overTheOnes{970, 195};
    constexpr Vec2 betweenTensAndFifties{803, 215};
    Sale sale;
    sale.reachAfterLevel(SortNotes);
    const std::vector<const Sprite*> pile = sale.notes();
    const Sprite* ten = pile.back();
    // The search runs from the bottom up and always ends at a note, since the ten at least meets
    // itself. The assertion after it makes sure that a different note was found.
    const auto under =
        std::ranges::find_if(pile, [&](auto* note) { return note->box().intersects(ten->box()); });
    ASSERT_NE(*under, ten);
    // A point on both notes, so that picking the ten shows that the upper one wins.
    const Vec2 onBoth = (*under)->box().overlap(ten->box()).centre();

    sale.down(1, onBoth);
    EXPECT_FALSE(ten->visible());
    sale.move(1, overTheOnes);
    EXPECT_TRUE(sale.view.toolInHand());
    sale.up(1);
    sale.wait(backIfMissed);
    // The vectors hold pointers, so this checks that the same notes are visible in the same order,
    // with the ten on top again.
    EXPECT_EQ(sale.notes(), pile);

    sale.down(1, onBoth);
    sale.move(1, betweenTensAndFifties);
    sale.up(1);
    sale.wait(backIfMissed);
    EXPECT_THAT(sale.notes(), ElementsAreArray(pile.begin(), pile.end() - 1));
}

// A note hangs above the finger, and the arrow over a compartment ends above it: the note must count as
// soon as its lower edge reaches the arrow's tip, and a tap on that tip over the pile must pick a note up.
TEST(Shop, EveryNoteGoesWhereTheArrowsTipIs) {
    for (const int product : {1, corn}) {  // between them, notes of every value
        SCOPED_TRACE(product);
        Sale sale({.product = product});
        sale.reachAfterLevel(SortNotes);
        for (size_t left = sale.notes().size(); left > 0; --left) {
            sale.awaitArrow();
            sale.down(1, sale.arrowAt());
            ASSERT_TRUE(sale.view.toolInHand()) << left << " notes left";
            // Read before the move, because the compartment takes the note during the move and the
            // hand is then empty, even before the finger is lifted.
            const std::string note = sale.view.carried().pictureName();
            sale.awaitArrow();
            sale.move(1, sale.arrowAt());
            EXPECT_FALSE(sale.view.toolInHand()) << note;
            sale.up(1);
            sale.wait(backIfMissed);
            ASSERT_EQ(sale.notes().size(), left - 1) << note;
        }
    }
}

TEST(Shop, TheFiftiethSaleUnlocksNothingAndTheCountStartsAgain) {
    Sale sale;
    // The next sale is the fiftieth and earns Unlock_50. The one after it must leave Unlock_51 at
    // 0, and the third earns Unlock_2 as a first sale does.
    game::TEMP_LEVEL_INDEX = 49;
    for (const auto& [key, value] : {std::pair{"Unlock_50", 1050}, {"Unlock_51", 0}, {"Unlock_2", 1002}}) {
        EXPECT_EQ(settings().get(key), 0);
        sale.walker.playToLevelScreen();
        EXPECT_EQ(settings().get(key), value);
        sale.open("Shoping_View");
    }
}

}  // namespace
}  // namespace playtest
