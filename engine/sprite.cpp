/*
 * Shows pictures, whole or in part, as one quad each. Bars, labels and sheets differ only in the
 * part they show or the picture they make, and all go through `setPicture`, which keeps the node's
 * size equal to the picture's.
 */
#include "engine/sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace engine {

void Sprite::setPicture(const std::string& name) {
    setPicture(name.empty() ? nullptr : gallery().picture(name));
}

void Sprite::setPicture(PictureRef picture) {
    picture_ = std::move(picture);
    setSize(picture_ ? picture_->size : Size{});
}

void Sprite::drawSelf(DrawList& quads, const Transform& toStage) const {
    if (!picture_) return;
    Rect part = shownPart();
    // The part is given as seen, so a mirrored sprite takes it from the other side: 0 to 0.25 is
    // read from 0.75 to 1, and the flip brings it back to the left.
    if (mirrored()) part.x = 1 - part.right();
    const Transform flip = mirrored() ? Transform::of({size().width, 0}, 0, {-1, 1}) : Transform{};
    quads.push_back({.picture = picture_,
                     .source = part,
                     .box = Transform::of({}, 0, {size().width, size().height}).hull(part),
                     .transform = toStage * flip,
                     .tint = tint(),
                     .opacity = opacity(),
                     .blend = blend_});
}

void ProgressTimer::setPercentage(double percentage) { percentage_ = std::clamp(percentage, 0.0, 100.0); }

Rect ProgressTimer::shownPart() const {
    // A rate of 0 gives the full 1, a rate of 1 the percentage. At 25 with rate {1, 0} and
    // midpoint {0.5, 0.5}, the part is 0.25 wide from 0.375, and of full height.
    const double width = std::lerp(1, percentage_ / 100, changeRate_.x);
    const double height = std::lerp(1, percentage_ / 100, changeRate_.y);
    return {midpoint_.x * (1 - width), midpoint_.y * (1 - height), width, height};
}

Label::Label(Text text, Colour colour) : text_(std::move(text)) {
    setTint(colour);
    setWords(text_.words);
}

void Label::setWords(std::string words) {
    text_.words = std::move(words);
    setPicture(std::make_shared<Picture>("", services().renderer.measure(text_), text_));
}

void RenderTexture::clear() {
    quads_.clear();
    showQuads();
}

void RenderTexture::capture(const Node& node) {
    node.draw(quads_, {});
    showQuads();
}

// `quads_` is kept, so a later capture adds to the earlier ones. Each change makes a new picture,
// which `DrawnQuads::was` can tell from the last.
void RenderTexture::showQuads() { setPicture(std::make_shared<Picture>("", stageSize, quads_)); }

}  // namespace engine
