/*
 * Puts wheat bundles, dough, cookies and toppings on a holder sprite at fixed places measured
 * within that holder. Each function returns its sprites in the order of its table, so callers can
 * reveal or change them by index. Filled decides whether they can be seen from the start.
 */
#include "levels/cookie/produce.h"

#include <span>

namespace game::cookie {
namespace {

// clang-format off
constexpr Vec2 bundlePlaces[]{{254.83, 164.84}, {223.17, 188.17}, {174.83, 201.5},  {116.5, 196.5},
                              {159.83, 166.5},  {221.5, 136.5},   {218.17, 173.17}, {169.83, 196.5},
                              {131.5, 201.5},   {216.5, 171.5},   {234.83, 149.84}, {169.83, 181.5}};
constexpr Vec2 mouldPlaces[]{{86.34, 135.67}, {203, 189}, {324.67, 135.67}, {203, 69}};
constexpr Vec2 cookiePlaces[]{{130.84, 135.34}, {237.5, 167}, {239.17, 98.67}, {344.17, 132}};
constexpr Vec2 toppingPlaces[][6]{
    {{140.83, 157},    {114.17, 153.67}, {99.17, 137},     {130.84, 137},    {159.17, 143.67}, {142.5, 125.34}},
    {{239.17, 185.34}, {214.17, 172},    {264.17, 173.67}, {239.17, 168.67}, {250.84, 158.67}, {224.17, 158.67}},
    {{320.84, 148.67}, {350.84, 150.34}, {372.5, 142},     {362.5, 125.34},  {330.84, 123.67}, {344.17, 135.34}},
    {{252.5, 118.67},  {270.84, 103.67}, {225.84, 110.34}, {242.5, 102},     {252.5, 90.34},   {215.84, 95.34}}};
// clang-format on

std::vector<Sprite*> addEach(Sprite* holder, const std::string& picture, std::span<const Vec2> places,
                             bool visible) {
    std::vector<Sprite*> added;
    for (const Vec2 place : places)
        added.push_back(holder->addSprite(picture, {.at = place, .visible = visible}));
    return added;
}

}  // namespace

std::vector<Sprite*> addBundles(Sprite* basket, Filled filled) {
    std::vector<Sprite*> bundles =
        addEach(basket, "COMV_Basket_Wheat.png", bundlePlaces, filled == Filled::Yes);
    // Added after the bundles so that the basket's front covers their lower ends. It is left out
    // of the returned list, which holds bundles only.
    basket->addSprite("CMV_Corn_Bucket_Up.png", {.at = basket->size().centre()});
    return bundles;
}

std::vector<Sprite*> addMoulds(Sprite* tray, Filled filled) {
    // Unlike the other adders, this one keeps the sprites visible either way; Filled only picks
    // the picture.
    return addEach(tray, filled == Filled::Yes ? "COMV2_Cookie_Liquid_4.png" : "", mouldPlaces, true);
}

std::vector<Sprite*> addCookies(Sprite* plate, Filled filled) {
    return addEach(plate, "COMV3_Cookie.png", cookiePlaces, filled == Filled::Yes);
}

std::vector<Sprite*> addCookieInsides(Sprite* plate) {
    return addEach(plate, "COMV3_Cookie_Bitten.png", cookiePlaces, true);
}

std::vector<Sprite*> addToppings(Sprite* plate, Filled filled) {
    std::vector<Sprite*> toppings;
    for (const auto& onOneCookie : toppingPlaces) {
        // The colour starts again at 1 for each cookie, so each gets pictures 1 to 6. The result
        // is a flat list of 24, with cookie n (from 0) at 6n to 6n + 5.
        for (int colour = 1; const Vec2 place : onOneCookie) {
            // Hidden by opacity rather than visibility, so that a fade-in alone can bring a bit
            // out.
            toppings.push_back(plate->addSprite(numbered("COMV3_Tootifruti_", colour++),
                                                {.at = place, .opacity = filled == Filled::Yes ? 255 : 0}));
        }
    }
    return toppings;
}

}  // namespace game::cookie
