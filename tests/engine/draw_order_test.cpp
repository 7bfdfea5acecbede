/*
 * Tests the reordering that draws quads of one picture together without changing what overlapping
 * quads look like. Hand-made cases pin down the exact order, and random ones check the rule behind
 * it: two quads that meet keep their order. Letters stand for pictures and numbers for places
 * along x, so each case reads as a row of squares.
 */
#include "engine/draw_order.h"

#include <gmock/gmock.h>

#include <map>

#include "engine/random.h"

namespace engine {
namespace {

using testing::ElementsAreArray;

// Pictures by letter; each quad a square of 10 at x.
std::vector<Quad> quadsOf(std::string_view letters, std::vector<double> xs) {
    // Static, so that a letter gives the same picture in every call. A '-' leaves the reference
    // null, which makes a patch of plain colour.
    static std::map<char, PictureRef> pictures;
    std::vector<Quad> quads;
    for (size_t i = 0; i < letters.size(); ++i) {
        PictureRef& picture = pictures[letters[i]];
        if (!picture && letters[i] != '-')
            picture = std::make_shared<const Picture>(Picture{.name = {letters[i]}, .size = {10, 10}});
        quads.push_back({.picture = picture, .box = {xs[i], 0, 10, 10}});
    }
    return quads;
}

std::vector<size_t> orderOf(const std::vector<Quad>& quads) {
    std::vector<size_t> order;
    // The batched list points into `quads`, so subtracting its start gives the index; the vector
    // must stay alive and unmoved meanwhile.
    for (const Quad* quad : batched(quads)) order.push_back(quad - quads.data());
    return order;
}

TEST(Batched, DrawsQuadsOfOnePictureTogetherWhereNothingBetweenThemMeetsThem) {
    struct Case {
        std::string what;
        std::string letters;
        std::vector<double> xs;
        std::vector<size_t> order;
    };
    // In "aba" at 0, 20, 25 the b covers 20 to 30 and the second a 25 to 35: drawing that a early
    // would put it under b, so it stays. In "abca" the c at 20 holds back the last a in the same
    // way, though b is far off.
    const std::vector<Case> cases{
        {"apart", "abab", {0, 20, 40, 60}, {0, 2, 1, 3}},
        {"a hole, its sand and its seeds, three times",
         "hsc"
         "hsc"
         "hsc",
         {0, 2, 4, 30, 32, 34, 60, 62, 64},
         {0, 3, 6, 1, 4, 7, 2, 5, 8}},
        {"what lies between them meets the second", "aba", {0, 20, 25}, {0, 1, 2}},
        {"what meets it is left behind, not jumped", "abca", {0, 40, 20, 25}, {0, 1, 2, 3}},
        {"the nearest of its picture", "abaca", {0, 20, 40, 60, 80}, {0, 2, 4, 1, 3}},
        {"patches of colour together", "-a-", {0, 20, 40}, {0, 2, 1}},
        {"touching is meeting", "aba", {0, 20, 30}, {0, 1, 2}},
    };
    for (const Case& c : cases)
        EXPECT_THAT(orderOf(quadsOf(c.letters, c.xs)), ElementsAreArray(c.order)) << c.what;
}

TEST(Batched, KeepsTheOrderOfEveryTwoQuadsThatMeet) {
    // A fixed seed makes a failing round repeatable.
    Random random(7);
    for (int round = 0; round < 200; ++round) {
        std::string letters;
        std::vector<double> xs;
        for (int i = random.between(0, 30); i > 0; --i) {
            letters += char('a' + random.between(0, 3));
            xs.push_back(random.uniform(0, 200));
        }
        const std::vector<Quad> quads = quadsOf(letters, xs);
        const std::vector<size_t> order = orderOf(quads);
        ASSERT_EQ(order.size(), quads.size());
        // The size is no valid place and so marks a quad that was left out. With the equal lengths
        // checked above, finding none proves that no quad came twice.
        std::vector<size_t> placeOf(quads.size(), quads.size());
        for (size_t place = 0; place < order.size(); ++place) placeOf[order[place]] = place;
        for (size_t a = 0; a < quads.size(); ++a) {
            ASSERT_LT(placeOf[a], quads.size()) << "each quad once";
            for (size_t b = a + 1; b < quads.size(); ++b) {
                if (areaOf(quads[a]).intersects(areaOf(quads[b]))) {
                    ASSERT_LT(placeOf[a], placeOf[b]);
                }
            }
        }
    }
}

TEST(Batched, TellsWhereQuadsMeetByWhatTheirClipsLeave) {
    std::vector<Quad> quads = quadsOf("aba", {0, 20, 25});
    EXPECT_THAT(orderOf(quads), ElementsAreArray({0, 1, 2}));
    // The clip cuts b off at 24, before the second a begins at 25, so that a may now join the
    // first.
    quads[1].clip = Rect{0, 0, 24, 100};
    EXPECT_THAT(orderOf(quads), ElementsAreArray({0, 2, 1}));
}

}  // namespace
}  // namespace engine
