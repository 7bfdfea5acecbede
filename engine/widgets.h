#pragma once

#include "engine/sprite.h"

namespace engine {

/// A picture that is clicked when a finger lands on it and is lifted over it.
class Button : public Sprite {
public:
    using Click = std::function<void(Button&)>;
    Button(const std::string& picture, Click click);

private:
    bool touchBegan(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    bool under(const Touch& touch) const;

    Click click_;
};

/// A group of buttons that can be switched off together.
class Menu : public Node {
public:
    void setEnabled(bool enabled) { enabled_ = enabled; }

protected:
    bool letsThrough(Vec2) const override { return enabled_; }

private:
    bool enabled_ = true;
};

/// A window onto wider content that is dragged sideways, glides on, and springs back from beyond its ends. It
/// is placed by its lower left corner, and the content is aligned to its top.
class ScrollView : public Menu {
public:
    explicit ScrollView(Size size);

    /// The parent for whatever scrolls.
    Node& content() { return *content_; }
    void setContentSize(Size size);
    void jumpToRight();
    /// Slows down towards the end. A finger stops it.
    void scrollToLeft(double seconds);
    /// Draws the scroll bar as this picture, its round ends kept and its middle stretched, in place of a
    /// strip.
    void setBar(PictureRef picture) { bar_ = std::move(picture); }

    Transform toParent() const override { return Transform::of(position(), rotation(), scale()); }
    void draw(DrawList& quads, const Transform& parentToStage) const override;

private:
    bool letsThrough(Vec2 location) const override;
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch&) override { finger_.reset(); }
    void touchCancelled(int) override { finger_.reset(); }
    void update(double seconds) override;

    double offset() const { return -content_->position().x; }
    void setOffset(double offset) { content_->setPosition({-offset, content_->position().y}); }
    /// How far the content is beyond an end; negative at the left.
    double overshoot() const;
    void drawBar(DrawList& quads, const Rect& strip, const Transform& toStage, int opacity) const;

    Node* content_ = add<Node>();
    double range_ = 0;
    std::optional<int> finger_;
    double fingerX_ = 0;
    bool dragging_ = false;
    double lastOffset_ = 0;
    double speed_ = 0;
    double restTime_ = 1e9;  // since the content last moved; the scroll bar fades with it
    PictureRef bar_;
};

}  // namespace engine
