#pragma once

#include "engine/node.h"

namespace engine {

/// A node that shows a picture and is as large as it. Without one its size is 0.
class Sprite : public Node {
public:
    explicit Sprite(const std::string& picture = {}) { setPicture(picture); }

    /// Throws AssetError if there is no such picture; an empty name takes the picture away.
    void setPicture(const std::string& name);
    void setPicture(PictureRef picture);
    std::string pictureName() const { return picture_ ? picture_->name : std::string(); }
    void setBlend(Blend blend) { blend_ = blend; }

protected:
    void drawSelf(DrawList& quads, const Transform& toStage) const override;
    /// In shares of the picture, as it is seen.
    virtual Rect shownPart() const { return {0, 0, 1, 1}; }

private:
    PictureRef picture_;
    Blend blend_ = Blend::Over;
};

/// A bar: a sprite that shows only a part of its picture, though its box is always the whole.
class ProgressTimer : public Sprite {
public:
    /// The part grows from `midpoint`, along the axes on which `changeRate` is 1.
    ProgressTimer(const std::string& picture, Vec2 midpoint, Vec2 changeRate, double percentage = 0)
        : Sprite(picture), midpoint_(midpoint), changeRate_(changeRate), percentage_(percentage) {}

    double percentage() const { return percentage_; }
    /// Kept within 0 to 100.
    void setPercentage(double percentage);

private:
    Rect shownPart() const override;

    Vec2 midpoint_;
    Vec2 changeRate_;
    double percentage_;
};

/// One line of text, in the node's tint.
class Label : public Sprite {
public:
    Label(Text text, Colour colour);
    void setWords(std::string words);
    const std::string& words() const { return text_.words; }

private:
    Text text_;
};

/// A clear sheet as large as the stage, which keeps what is drawn on it.
class RenderTexture : public Sprite {
public:
    RenderTexture() { clear(); }
    void clear();
    /// Draws a node as it is now, taking its position as measured from the sheet's lower left corner.
    void capture(const Node& node);

private:
    void showQuads();

    DrawList quads_;
};

}  // namespace engine
