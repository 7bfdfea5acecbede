#pragma once

#include "engine/director.h"

namespace game {

/// 1 potatoes, 2 eggs, 3 a sweater, 4 cookies, 5 corn, 6 flowers, 7 sugar, 8 honey, 9 ketchup, 10 milk.
/// That is not the order of the levels.
constexpr int productCount = 10;

/// Which of the four customers came last, from 1.
inline int CUSTOMER_NO = 1;
/// The number of the sale to come. It starts again after 50.
inline int TEMP_LEVEL_INDEX = 1;

namespace shop {

/// One sale of the product in `Selected_Level`. 11 to 50 go round the products again; anything else is 1.
extern const engine::SceneMaker counter;

/// The steps of a sale, by name; the counter's scene gives their order.
enum SaleStep { Wish, PrintBill, GiveBill, OpenTill, SortNotes, Sold };

}  // namespace shop
}  // namespace game
