/*
 * Feeds small SVG texts to the baking tools and looks at the drawings, pixels and atlas index that
 * come out. Sources go through a scratch folder, because they are read from files and may include
 * one another by relative path. The tests cover number sequences, complaints about faulty sources,
 * the cuts of an atlas, and the sharp versions at twice the size.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "tests/support/scratch_folder.h"
#include "tools/bake/atlas.h"
#include "tools/bake/raster.h"

namespace bake {
namespace {

using testing::HasSubstr;
using testing::Not;

struct Baking : testing::Test {
    // The kit lies in a folder beside album, which is what makes "../kit/kit.svg" resolve. It
    // holds one shape that tests use and one, "spare", that none does, to show that unused parts
    // are left out.
    std::vector<Drawing> read(const std::string& attributes, const std::string& body) {
        folder.write("kit/kit.svg",
                     R"(<svg><defs><rect id="used" width="5" height="5"/><g id="spare"/></defs></svg>)");
        return readDrawings(folder.write("album/Thing_.svg",
                                         R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10" )" +
                                             attributes + ">" + body + "</svg>"));
    }
    // The view box runs from -100 to 100 both ways, so parts are placed around the middle and may
    // have negative coordinates.
    Atlas pack(const std::string& parts) {
        const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-100 -100 200 200">)";
        return packAtlas(readParts(folder.write("Pet.svg", svg + parts + "</svg>")), "Pet_Atlas.png");
    }
    ScratchFolder folder;
};

TEST_F(Baking, ASequenceIsOneDrawingAndAChangingNumber) {
    const auto frames = read(R"(data-frames="2..4")", R"(<defs><xi:include href="../kit/kit.svg"/></defs>
        <use href="#used" x="{{0 .. 8}}" fill="{{red | blue}}"/><path data-only="4"/>)");
    ASSERT_EQ(frames.size(), 3);
    // The frame's number goes between the file's stem and the extension: the second of 2..4 is 3,
    // and "Thing_.svg" becomes "Thing_3.png".
    EXPECT_EQ(frames[1].name, "Thing_3.png");
    // Over three frames 0 .. 8 gives 0, 4 and 8, and red | blue takes turns as red, blue, red. The
    // path is marked for number 4 and so belongs to the last frame alone.
    EXPECT_THAT(frames[1].svg, AllOf(HasSubstr(R"(x="4.0)"), HasSubstr("blue"), Not(HasSubstr("<path")),
                                     Not(HasSubstr("spare"))));
    EXPECT_THAT(frames[2].svg, AllOf(HasSubstr("red"), HasSubstr("<path")));
    EXPECT_NO_THROW(writePng(paint(frames[0]), folder.path / "out.png"));
}

TEST_F(Baking, WhatWouldSilentlyDrawNothingFails) {
    // Each body goes with a word that the error must contain, so that the message leads to the
    // cause.
    const std::pair<const char*, const char*> cases[]{
        {R"(<defs><xi:include href="../kit/gone.svg"/></defs>)", "gone.svg"},
        {R"(<use href="#nobody"/>)", "#nobody"},
        {R"(<use href="../kit/kit.svg#used"/>)", "outside"},
        {R"(<g id="a"/><g id="a"/><use href="#a"/>)", "twice"},
        {R"(<rect x="50" width="5" height="5"/>)", "empty"},
    };
    for (const auto& [body, complaint] : cases) {
        // Reading and painting are both inside, as a complaint may come from either.
        const auto bake = [&, body = body] { paint(read("", body).at(0)); };
        EXPECT_THAT(bake, testing::ThrowsMessage<std::runtime_error>(HasSubstr(complaint)));
    }
}

TEST_F(Baking, EachCutOfAnAtlasShowsItsOwnPartAndTwinsShareTheirs) {
    const Atlas atlas = pack(R"(<rect data-part="body" fill="red" x="-80" y="-60" width="120" height="70"/>
        <rect data-part="leg" fill="blue" x="-70" width="30" height="90"/>
        <rect data-part="hind-leg" data-twin="leg" fill="blue" x="10" width="30" height="90"/>)");
    const nlohmann::json parts = nlohmann::json::parse(atlas.index).at("parts");
    for (const auto& [name, colour] : {std::pair("body", 0xffff0000), {"leg", 0xff0000ff}}) {
        ASSERT_EQ(parts[name]["cuts"].size(), 4);
        for (int size = 0; size < 4; ++size) {
            const auto [left, top, width, height] = parts[name]["cuts"][size].get<std::array<int, 4>>();
            // Each cut is half as wide as the one before it. With four cuts the first width must
            // be a multiple of 8: for instance 128, 64, 32, 16.
            EXPECT_EQ(width << size, parts[name]["cuts"][0][2]);
            EXPECT_EQ(atlas.sheet.at(left + width / 2, top + height / 2), colour);
            // Colours are written as alpha, red, green, blue. Masking with ~colour leaves the
            // channels that the part must not have, so faint edges and clear pixels pass, while a
            // trace of a neighbour's colour fails.
            for (int i = 0; i < width * height; ++i)
                ASSERT_EQ(atlas.sheet.at(left + i % width, top + i / width) & ~colour, 0) << name;
        }
    }
    EXPECT_NEAR(parts["body"]["box"][0], -80, 5);
    // The box may be somewhat larger than the shape, hence the wide tolerance on its width.
    EXPECT_NEAR(parts["body"]["box"][2], 120, 16);
    // A twin shares the pixels but keeps its own place: 10 here, where the leg stands at -70.
    EXPECT_NEAR(parts["hind-leg"]["box"][0], 10, 5);
    EXPECT_EQ(parts["hind-leg"]["cuts"], parts["leg"]["cuts"]);
}

TEST_F(Baking, ASharpPictureIsTheSamePictureWithTwoByTwoPixelsForEachOfItsOwn) {
    // Edges that fall inside the usual picture's pixels, on a canvas of whole pixels and on one of fractions.
    for (const char* size : {R"(width="10" height="10")", R"(width="7.3" height="19")"}) {
        const Drawing drawing =
            read(size, R"(<rect x="0.3" y="1.2" width="6.1" height="8.3" fill="#00f"/>)").at(0);
        const Bitmap usual = paint(drawing), sharp = paint(drawing, 2);
        // The sharp size must be doubled from the whole-pixel size. Doubling 7.3 first gives 14.6,
        // which rounds to 15 and is not twice any whole number.
        ASSERT_EQ(sharp.width, 2 * usual.width) << size;
        ASSERT_EQ(sharp.height, 2 * usual.height) << size;
        for (int y = 0; y < usual.height; ++y) {
            for (int x = 0; x < usual.width; ++x) {
                // The top byte is alpha, which for this single-coloured shape tells how much of a
                // pixel is covered. Four sharp pixels must average to the usual one, with a little
                // room for rounding.
                const int mean =
                    ((sharp.at(2 * x, 2 * y) >> 24) + (sharp.at(2 * x + 1, 2 * y) >> 24) +
                     (sharp.at(2 * x, 2 * y + 1) >> 24) + (sharp.at(2 * x + 1, 2 * y + 1) >> 24)) /
                    4;
                ASSERT_NEAR(mean, int(usual.at(x, y) >> 24), 3) << size << " at " << x << ", " << y;
            }
        }
    }
}

TEST_F(Baking, TheSharpSheetHasEveryCutAtTwiceItsPlaceOnTheSheet) {
    const Atlas atlas = pack(R"(<rect data-part="body" fill="red" x="-80" y="-60" width="120" height="70"/>
        <circle data-part="eye" fill="blue" cx="40" cy="50" r="11"/>)");
    ASSERT_EQ(atlas.sharpSheet.width, 2 * atlas.sheet.width);
    ASSERT_EQ(atlas.sharpSheet.height, 2 * atlas.sheet.height);
    const nlohmann::json parts = nlohmann::json::parse(atlas.index).at("parts");
    for (const auto& [name, colour] : {std::pair("body", 0xffff0000), {"eye", 0xff0000ff}}) {
        for (const nlohmann::json& cut : parts[name]["cuts"]) {
            const auto [left, top, width, height] = cut.get<std::array<int, 4>>();
            // The middle of the doubled cut: 2 * (left + width / 2) is 2 * left + width, and
            // likewise downwards.
            EXPECT_EQ(atlas.sharpSheet.at(2 * left + width, 2 * top + height), colour) << name;
            // The doubled cut has four times the pixels, in rows of 2 * width. In a cut 8 wide, i
            // = 20 is column 4 of row 1.
            for (int i = 0; i < 4 * width * height; ++i) {
                const uint32_t pixel =
                    atlas.sharpSheet.at(2 * left + i % (2 * width), 2 * top + i / (2 * width));
                ASSERT_EQ(pixel & ~colour, 0) << name;
            }
        }
    }
}

TEST_F(Baking, AnAtlasNamesThePartThatIsWrong) {
    // A name used twice, a twin of a part that does not exist, and a circle from 491 to 509, far
    // outside the view box.
    for (const char* parts : {R"(<circle data-part="paw" r="9"/><circle data-part="paw" r="5"/>)",
                              R"(<circle data-part="paw" data-twin="nobody" r="9"/>)",
                              R"(<circle data-part="paw" cx="500" r="9"/>)"}) {
        EXPECT_THAT([&] { pack(parts); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("paw")));
    }
}

}  // namespace
}  // namespace bake
