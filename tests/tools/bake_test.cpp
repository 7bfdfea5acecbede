#include <gmock/gmock.h>

#include "tests/support/scratch_folder.h"
#include "tools/bake/raster.h"

namespace bake {
namespace {

using testing::HasSubstr;
using testing::Not;

struct Baking : testing::Test {
    std::vector<Drawing> read(const std::string& attributes, const std::string& body) {
        folder.write("kit/kit.svg",
                     R"(<svg><defs><rect id="used" width="5" height="5"/><g id="spare"/></defs></svg>)");
        return readDrawings(folder.write("album/Thing_.svg",
                                         R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10" )" +
                                             attributes + ">" + body + "</svg>"));
    }
    ScratchFolder folder;
};

TEST_F(Baking, ASequenceIsOneDrawingAndAChangingNumber) {
    const auto frames = read(R"(data-frames="2..4")", R"(<defs><xi:include href="../kit/kit.svg"/></defs>
        <use href="#used" x="{{0 .. 8}}" fill="{{red | blue}}"/><path data-only="4"/>)");
    ASSERT_EQ(frames.size(), 3);
    EXPECT_EQ(frames[1].name, "Thing_3.png");
    EXPECT_THAT(frames[1].svg, AllOf(HasSubstr(R"(x="4.0)"), HasSubstr("blue"), Not(HasSubstr("<path")),
                                     Not(HasSubstr("spare"))));
    EXPECT_THAT(frames[2].svg, AllOf(HasSubstr("red"), HasSubstr("<path")));
    EXPECT_NO_THROW(writePng(paint(frames[0]), folder.path / "out.png"));
}

TEST_F(Baking, WhatWouldSilentlyDrawNothingFails) {
    const std::pair<const char*, const char*> cases[]{
        {R"(<defs><xi:include href="../kit/gone.svg"/></defs>)", "gone.svg"},
        {R"(<use href="#nobody"/>)", "#nobody"},
        {R"(<use href="../kit/kit.svg#used"/>)", "outside"},
        {R"(<g id="a"/><g id="a"/><use href="#a"/>)", "twice"},
        {R"(<rect x="50" width="5" height="5"/>)", "empty"},
    };
    for (const auto& [body, complaint] : cases) {
        const auto bake = [&, body = body] { paint(read("", body).at(0)); };
        EXPECT_THAT(bake, testing::ThrowsMessage<std::runtime_error>(HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace bake
