/*
 * Checks how nodes are placed, measured, ordered and drawn, by asking a node for its box or
 * position and by reading the director's frame or the colour of a point. Most tests hang squares
 * of 100 by 100 on the layer or on each other and compare with numbers worked out by hand. A frame
 * lists its quads back to front, so index 0 is the rearmost thing drawn.
 */
#include "tests/support/bare_stage.h"

namespace playtest {
namespace {

struct Nodes : testing::Test, BareStage {
    /// The opacities of what is drawn, back to front: each sprite is given its own.
    std::vector<int> drawn() {
        std::vector<int> opacities;
        for (const Quad& quad : director().frame()) opacities.push_back(quad.opacity);
        return opacities;
    }
};

TEST_F(Nodes, ABoxIsTheUprightHullOfThePicture) {
    const std::pair<Placement, Rect> cases[]{
        {{.at = {200, 300}}, {150, 250, 100, 100}},
        {{.scale = {2, 0.5}, .anchor = {0, 1}}, {0, -50, 200, 50}},
        {{.scale = {-1, 1}, .anchor = {0.2, 0}}, {-80, 0, 100, 100}},
        {{.anchor = {0, 0}, .rotation = 90}, {0, -100, 100, 100}},
        {{.rotation = 45}, {-70.711, -70.711, 141.421, 141.421}},
        {{.anchor = {0.2, 0}, .opacity = 0, .visible = false, .mirrored = true}, {-20, 0, 100, 100}},
        {{.at = {7, 8}, .scale = 0}, {7, 8, 0, 0}},
    };
    // A square mirrored by scale -1 about anchor 0.2 spans -80 to 20, while the `mirrored` flag
    // leaves its box at -20 to 80. A turn of 45 degrees reaches half the diagonal, 70.711, each
    // way. Opacity and visibility do not change a box.
    for (const auto& [placement, expected] : cases) {
        const Rect box = addSquare(placement)->box();
        EXPECT_THAT(box.origin(), IsNear(expected.origin(), 0.01));
        EXPECT_THAT(box.at({1, 1}), IsNear(expected.at({1, 1}), 0.01));
    }
}

TEST_F(Nodes, AtScaleZeroABoxStillIntersectsButNothingInsideCanBeHit) {
    const Sprite* shrunk = addSquare({.at = {100, 100}, .scale = 0});
    EXPECT_TRUE(Rect(0, 0, 100, 100).intersects(shrunk->box()));
    // Scale 0 cannot be undone, so the point that comes back must lie outside even this huge
    // rectangle.
    EXPECT_FALSE(Rect(-1e9, -1e9, 2e9, 2e9).contains(shrunk->fromStage({100, 100})));
}

TEST_F(Nodes, ALayerIsPlacedByItsCornerAndScaledAboutItsAnchor) {
    const Sprite* child = addSquare({.at = {10, 20}}, addSquare({.at = {100, 100}}));
    layer->setPosition({5, 0});
    layer->setScale(0.5);
    // The child is 10, 20 from the corner of a square whose own corner is at 50, 50, which makes
    // 60, 70 and halved 30, 35. Scaling by half about the middle adds a quarter of the layer's
    // size, 284 and 160. With the anchor on the lower edge the 160 goes away.
    EXPECT_EQ(child->positionIn(*layer->parent()), Vec2(5 + 284 + 30, 160 + 35));
    layer->setAnchor({0.5, 0});
    EXPECT_EQ(child->positionIn(*layer->parent()), Vec2(5 + 284 + 30, 35));
}

TEST_F(Nodes, DrawByZThenInTheOrderOfAdding) {
    Sprite* parent = addSquare({.opacity = 1});
    Sprite* first = addSquare({.z = 1, .opacity = 2}, parent);
    addSquare({.z = 1, .opacity = 3}, parent);
    addSquare({.z = -1, .opacity = 4}, parent);
    addSquare({.opacity = 5}, parent);
    EXPECT_THAT(drawn(), testing::ElementsAre(4, 1, 5, 2, 3));
    // Setting the same z again still moves the node to the end of its equals, hence 3 before 2.
    first->setZ(1);
    // Is clamped to 0: the parent drops out of the frame while its children stay.
    parent->setOpacity(-20);
    EXPECT_THAT(drawn(), testing::ElementsAre(4, 5, 3, 2));
    parent->setVisible(false);
    EXPECT_THAT(drawn(), testing::IsEmpty());
}

TEST_F(Nodes, OnlyVisibilityPassesToChildrenParticlesToo) {
    Sprite* parent = addSquare({.opacity = 100});
    parent->setTint({10, 20, 30});
    addSquare({.opacity = 200}, parent);
    auto* burst = parent->add<ParticleSystem>({}, "fallingstar.plist");
    burst->restart();
    wait(0.1);
    const DrawList shown = director().frame();
    ASSERT_GT(shown.size(), 2);
    // Index 0 is the parent, 1 the child sprite with its own opacity and no tint, and the rest are
    // particles.
    EXPECT_EQ(std::pair(shown[1].opacity, shown[1].tint), std::pair(200, Colour()));
    for (size_t i = 2; i < shown.size(); ++i) EXPECT_NE(shown[i].tint, parent->tint()) << i;
    parent->setVisible(false);
    // Hidden particles still exist; they are just not drawn.
    EXPECT_GT(burst->particleCount(), 0);
    EXPECT_THAT(director().frame(), testing::IsEmpty());
}

TEST_F(Nodes, ANewPictureResizesASpriteAboutItsAnchor) {
    Sprite* sprite = layer->addSprite("", {.anchor = {1, 0}});
    EXPECT_EQ(sprite->size(), Size());
    sprite->setPicture("BT_YES.png");
    EXPECT_GT(sprite->size().width, 0);
    // The anchor is on the right edge, so the sprite grows to the left and that edge stays at 0.
    EXPECT_EQ(sprite->box().right(), 0);
    EXPECT_THAT([&] { sprite->setPicture("nothing.png"); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("nothing.png")));
}

TEST_F(Nodes, ABarShowsAPartButKeepsItsWholeBox) {
    const auto* bar = layer->add<ProgressTimer>({}, "BT_YES.png", Vec2{1, 1}, Vec2{0, 1}, 25);
    // At 25 percent the quad takes a quarter of the picture's height.
    EXPECT_EQ(director().frame().at(0).source, Rect(0, 0.75, 1, 0.25));
    EXPECT_EQ(bar->box().height, bar->size().height);
}

TEST_F(Nodes, ARenderTextureKeepsWhatItWasGivenAndErasesWithoutAGhost) {
    layer->addSprite("LD_BG.png", {.at = stageCentre});
    const Colour beneath = colourAt({300, 300});
    auto* sheet = layer->add<RenderTexture>({.at = stageCentre});
    // At scale 3 the button covers both sample points; at 0.5 it reaches only the middle one, so
    // erasing leaves the other painted.
    Sprite* button = layer->addSprite("BT_NO.png", {.at = {300, 300}, .scale = 3});
    const Colour painted = colourAt({300, 400});
    sheet->capture(*button);
    button->setScale(0.5);
    button->setBlend(Blend::Erase);
    sheet->capture(*button);
    // From here on the points can show only the sheet and the background, not the button itself.
    button->removeFromParent();

    EXPECT_EQ(colourAt({300, 300}), beneath);
    EXPECT_EQ(colourAt({300, 400}), painted);
    sheet->clear();
    EXPECT_NE(colourAt({300, 400}), painted);
}

}  // namespace
}  // namespace playtest
