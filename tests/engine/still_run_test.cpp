/*
 * Checks the comparison of a frame with the one drawn before it, which finds the stretches of
 * quads that have not changed. What was drawn is remembered in a `DrawnQuads`, and `stillRuns`
 * gives the runs of the new frame that match it at the same index. The later tests ask the
 * remembered quads directly, above all about pictures that no longer exist.
 */
#include "engine/still_run.h"

#include <gmock/gmock.h>

#include <array>

namespace engine {

// Lets a failed match print a run as "0..3". GoogleTest finds it through the namespace of its
// argument, so it has to stay in the one of `QuadRun`.
inline void PrintTo(const QuadRun& run, std::ostream* out) { *out << run.from << ".." << run.to; }

namespace {

using testing::ElementsAreArray;

PictureRef picture(const std::string& name) {
    return std::make_shared<const Picture>(Picture{.name = name, .size = {10, 10}});
}

Quad at(double x, PictureRef shown = nullptr) { return {.picture = std::move(shown), .box = {x, 0, 10, 10}}; }

TEST(StillRuns, AreTheQuadsAsTheyWereInTheSamePlaces) {
    // Pictures of one album share their owner.
    const auto album = std::make_shared<const std::array<Picture, 2>>();
    // Both references share one owner but point to different pictures, so a comparison of owners
    // alone would take a for b.
    const PictureRef a(album, &(*album)[0]), b(album, &(*album)[1]);
    Quad erasing = at(5, a);
    erasing.blend = Blend::Erase;
    Quad faded = at(3, b);
    faded.opacity = 128;

    struct Case {
        std::string what;
        DrawList before, now;
        std::vector<QuadRun> runs;
    };
    // A run goes from its first index up to but not including its last: with quad 1 of four moved,
    // 0..1 and 2..4 remain. An eraser breaks a run even when it is unchanged. A quad lost at the
    // back shifts the others down by one, so nothing matches.
    const std::vector<Case> cases{
        {"the first frame", {}, {at(0, a), at(1)}, {}},
        {"the same frame", {at(0, a), at(1), at(2, b)}, {at(0, a), at(1), at(2, b)}, {{0, 3}}},
        {"one quad moved",
         {at(0, a), at(1, b), at(2), at(3, b)},
         {at(0, a), at(9, b), at(2), at(3, b)},
         {{0, 1}, {2, 4}}},
        {"another picture", {at(0, a), at(1, a), at(2)}, {at(0, a), at(1, b), at(2)}, {{0, 1}, {2, 3}}},
        {"a colour patch for a picture", {at(0, a), at(1, a)}, {at(0, a), at(1)}, {{0, 1}}},
        {"faded", {at(0, a), at(3, b)}, {at(0, a), faded}, {{0, 1}}},
        {"an eraser", {at(0, a), erasing, at(6, b)}, {at(0, a), erasing, at(6, b)}, {{0, 1}, {2, 3}}},
        {"a quad more", {at(0, a)}, {at(0, a), at(1, b)}, {{0, 1}}},
        {"one quad less, at the back", {at(0, a), at(1, b), at(2)}, {at(1, b), at(2)}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_THAT(stillRuns(DrawnQuads(c.before), c.now), ElementsAreArray(c.runs)) << c.what;
    }
}

TEST(StillRuns, APictureLetGoMatchesNothingThatTakesItsPlace) {
    PictureRef gone = picture("gone");
    const DrawnQuads before(DrawList{at(0, gone), at(1, gone)});
    EXPECT_TRUE(before.lieIn(DrawList{at(0, gone), at(1, gone)}, 0));
    // Lets go of the last reference held by the test, so the picture can die while `before` still
    // remembers its quads.
    gone.reset();
    // Whatever memory the new picture is given, it is not the one that was drawn.
    const PictureRef next = picture("gone");
    EXPECT_FALSE(before.was(0, at(0, next)));
    // Nor may a vanished picture pass for a patch of colour, which has no picture.
    EXPECT_FALSE(before.was(0, at(0)));
    EXPECT_FALSE(before.lieIn(DrawList{at(0, next), at(1, next)}, 0));
}

TEST(StillRuns, LieInAFrameOnlyWhereTheyWere) {
    const PictureRef a = picture("a");
    const DrawnQuads run(DrawList{at(1, a), at(2)});
    const DrawList frame{at(0), at(1, a), at(2)};
    EXPECT_TRUE(run.lieIn(frame, 1));
    EXPECT_FALSE(run.lieIn(frame, 0));
    EXPECT_FALSE(run.lieIn(frame, 2));  // runs off the end
    // Nothing drawn lies nowhere, so an empty memory is not taken for a match.
    EXPECT_FALSE(DrawnQuads().lieIn(frame, 0));
}

}  // namespace
}  // namespace engine
