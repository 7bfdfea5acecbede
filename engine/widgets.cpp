/*
 * Buttons, and a view that scrolls sideways by dragging, gliding and springing back. The touch
 * methods note the finger and move the content, while `update` measures the speed under the finger
 * and carries it on after release. It also times how long the content has rested, by which `draw`
 * fades the scroll bar.
 */
#include "engine/widgets.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double dragThreshold = 20;  // a small child's tap wanders this far
constexpr double glideFriction = 3;   // rates of decay, a second
constexpr double springRate = 12;
constexpr double barMargin = 20;
constexpr double barThickness = 6;

}  // namespace

Button::Button(const std::string& picture, Click click) : Sprite(picture), click_(std::move(click)) {
    listen(Listening::OneTouch);
}

bool Button::under(const Touch& touch) const {
    return reachable(touch.location) && bounds().contains(fromStage(touch.location));
}

bool Button::touchBegan(const Touch& touch) { return under(touch); }

void Button::touchEnded(const Touch& touch) {
    // Only a finger lifted over the button clicks it.
    if (under(touch)) click_(*this);
}

ScrollView::ScrollView(Size size) {
    setSize(size);
    listen(Listening::OneTouch);
}

void ScrollView::setContentSize(Size content) {
    range_ = std::max(0.0, content.width - size().width);
    // Content taller than the view is lowered until the tops meet: 600 in a view of 480 lies at
    // -120.
    content_->setPosition({0, std::min(0.0, size().height - content.height)});
}

// `lastOffset_` jumps along, or `update` would take the jump for movement.
void ScrollView::jumpToRight() { setOffset(lastOffset_ = range_); }

void ScrollView::scrollToLeft(double seconds) {
    content_->run(moveBy({offset(), 0}, seconds).eased([](double t) { return 1 - std::pow(1 - t, 5); }));
}

// Negative before the start, positive past the end, 0 between: with a range of 300, an offset of
// 320 gives 20.
double ScrollView::overshoot() const { return offset() - std::clamp(offset(), 0.0, range_); }

bool ScrollView::letsThrough(Vec2 location) const {
    return Menu::letsThrough(location) && bounds().contains(fromStage(location));
}

bool ScrollView::touchBegan(const Touch& touch) {
    if (finger_ || !reachable(touch.location)) return false;
    finger_ = touch.finger;
    fingerX_ = fromStage(touch.location).x;
    dragging_ = false;
    speed_ = 0;
    content_->stopActions();
    return true;
}

void ScrollView::touchMoved(const Touch& touch) {
    const double moved = fromStage(touch.location).x - fingerX_;
    // `fingerX_` stays put until the threshold is passed, so small moves add up: three of 8 make
    // 24 and start a drag.
    if (!Menu::letsThrough(touch.location) || (!dragging_ && std::abs(moved) < dragThreshold)) return;
    // The touch now belongs to the drag, so a button beneath must not click when the finger lifts.
    cancelTouchesBelow();
    // The move that starts the drag does not scroll, which spares the content a jump by the
    // threshold. Past either end it follows at half the finger's pace.
    if (dragging_) setOffset(offset() - (overshoot() == 0 ? moved : moved / 2));
    dragging_ = true;
    fingerX_ += moved;
}

void ScrollView::update(double seconds) {
    if (seconds <= 0) return;
    if (finger_) {
        // Smoothed over frames: at 1/60 second about 72% of the old speed is kept. The exponential
        // makes this independent of the frame rate.
        speed_ = std::lerp((offset() - lastOffset_) / seconds, speed_, std::exp(-20 * seconds));
    } else if (!content_->busy()) {
        // While an action such as `scrollToLeft` moves the content, neither glide nor spring
        // interferes.
        speed_ *= std::exp(-(overshoot() == 0 ? glideFriction : 2 * springRate) * seconds);
        setOffset(offset() + speed_ * seconds - overshoot() * (1 - std::exp(-springRate * seconds)));
    }
    restTime_ = std::abs(offset() - lastOffset_) > 5 * seconds ? 0 : restTime_ + seconds;
    // Last, since the speed and the rest time above both need the offset of the frame before.
    lastOffset_ = offset();
}

void ScrollView::draw(DrawList& quads, const Transform& parentToStage) const {
    if (!visible()) return;
    const size_t first = quads.size();
    Menu::draw(quads, parentToStage);

    const Transform toStage = parentToStage * toParent();
    // Full for the first third of a second at rest, gone after two thirds.
    if (const double shown = std::clamp(2 - 3 * restTime_, 0.0, 1.0); shown > 0) {
        // A view 800 wide with a range of 800 gives 760 / 1600 = 0.475: the strip is 380 long, and
        // at the far end runs from 400 to 780, just short of the margin.
        const double unit = (size().width - 2 * barMargin) / (size().width + range_);
        const Rect strip{barMargin + offset() * unit, barMargin / 2, size().width * unit, barThickness};
        if (bar_) {
            drawBar(quads, strip, toStage, int(255 * shown));
        } else {
            quads.push_back(
                {.box = strip, .transform = toStage, .tint = {52, 65, 87}, .opacity = int(110 * shown)});
        }
    }
    // Only the quads added since `first` are clipped, the bar among them; those of nodes drawn
    // earlier stay as they are.
    for (size_t i = first; i < quads.size(); ++i) quads[i].clip = toStage.hull(bounds());
}

// As long as the strip and on its middle line, at the picture's own height: the round ends as drawn, the
// middle stretched between them.
void ScrollView::drawBar(DrawList& quads, const Rect& strip, const Transform& toStage, int opacity) const {
    const Size drawn = bar_->size;
    // At most half the strip, so that the ends never overlap and the middle is never narrower than
    // 0. A picture 40 by 10 has ends of 5, and the middle 75% of it is stretched.
    const double end = std::min(drawn.height / 2, strip.width / 2);
    const double bottom = strip.y + strip.height / 2 - drawn.height / 2;
    const double endShare = end / drawn.width;
    const auto piece = [&](double from, double width, double shareFrom, double shareWidth) {
        quads.push_back({.picture = bar_,
                         .source = {shareFrom, 0, shareWidth, 1},
                         .box = {from, bottom, width, drawn.height},
                         .transform = toStage,
                         .opacity = opacity});
    };
    piece(strip.x, end, 0, endShare);
    piece(strip.x + end, strip.width - 2 * end, endShare, 1 - 2 * endShare);
    piece(strip.right() - end, end, 1 - endShare, endShare);
}

}  // namespace engine
