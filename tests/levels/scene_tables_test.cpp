#include "levels/common/insect_scene.h"
#include "tests/support/play.h"

namespace playtest {
namespace {

using testing::HasSubstr;

game::Setting_Panel* TBL_STN = nullptr;
game::Hand_Indication* TBL_Hand = nullptr;

/// A field of the three usual spots, laid out with so many holes, seeds and insects, and with a dish of so
/// many places. With `strayLookup` it looks up a node in a table that lacks it.
template <int holes, int seeds, int insects = 0, int dishPlaces = 0, bool strayLookup = false>
class Field : public game::InsectScene {
public:
    Field() : InsectScene({.panel = TBL_STN, .hand = TBL_Hand}, {.spots = threeSpots}) {
        for (int spot = 0; spot < holes; ++spot) {
            addHole();
            addMarker();
            addPile();
        }
        for (int seed = 0; seed < seeds; ++seed) Seed_Place.push_back(addItem("CMV_Corn_Seeds.png", {}));
        for (int insect = 0; insect < insects; ++insect)
            Field_Insect.push_back(addItem("PMV_Insect_1.png", {}));
        for (int place = 0; place < dishPlaces; ++place)
            Dish_Insect.push_back(addItem("PMV_Insect_2.png", {}));
        if (strayLookup) indexOf(Hole, Drag_Sprite);
    }
};

template <class Layout>
void open() {
    director().replaceScene([] { return Scene::of<Layout>("Field"); }, {});
    director().settle();
}

TEST(SceneTables, ATableThatDoesNotMatchStopsTheSceneWithItsName) {
    const Session session;
    const std::pair<std::function<void()>, std::string> cases[]{
        {open<Field<4, 4>>, "the table of spots has 3 rows, and row 4 was asked for"},
        {open<Field<3, 2>>, "the field has 3 spots, and 2 seeds"},
        {open<Field<3, 3, 3, 2>>, "the field has 3 insects, and the dish room for 2"},
        {open<Field<3, 3, 0, 0, true>>, "a node was looked for in a table that lacks it"},
    };
    for (const auto& [opening, problem] : cases) {
        EXPECT_THAT(opening, testing::ThrowsMessage<std::logic_error>(
                                 testing::AllOf(testing::StartsWith("Field"), HasSubstr(": " + problem))))
            << problem;
    }
    EXPECT_NO_THROW((open<Field<3, 3, 3, 3>>()));
}

}  // namespace
}  // namespace playtest
