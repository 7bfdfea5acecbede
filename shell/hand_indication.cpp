/*
 * Plays hints as action sequences on four sprites that are made once and used again. A hand
 * gesture goes through readyHand, which parks the hand and so ends the gesture before it, sets
 * rotation and scale, and returns the sprite for the new sequence. The two rings call park
 * themselves, while the arrow is switched by visibility instead of opacity. A sequence that
 * repeats `forEver` does not reach its closing steps, so the Hide methods must end it.
 */
#include "shell/hand_indication.h"

#include "shell/effects.h"

namespace game {
namespace {

// A fade of zero seconds is an opacity switch that can stand inside a sequence.
Action appear() { return fadeIn(0); }
Action vanish() { return sequence(fadeOut(0), placeAt(Park_Position)); }

}  // namespace

// The actions are stopped first, or a running one could go on changing the opacity and position
// set here. The scale stays as it was.
void Hand_Indication::park(Sprite* sprite) {
    sprite->stopActions();
    sprite->setOpacity(0);
    sprite->setPosition(Park_Position);
}

void Hand_Indication::HideArrow1() {
    arrow_->stopActions();
    arrow_->setVisible(false);
    arrow_->setPosition(Park_Position);
}

void Hand_Indication::hideAll() {
    HideHand();
    HideRound1();
    HideRound2();
    HideArrow1();
}

// Both bobs take 0.4 seconds, so a count of 5 lasts two seconds either way. Place, scale and
// rotation change at once, before `wait` has passed.
void Hand_Indication::Arrow1Indi(Vec2 position, double wait, double scale, double rotation, int count,
                                 bool sideways) {
    arrow_->setScale(scale);
    arrow_->setPosition(position);
    arrow_->setRotation(rotation);
    const Action bob =
        sideways ? sequence(moveBy({10, 0}, 0.2), moveBy({-10, 0}, 0.2)) : jumpBy({}, 0.4, 10, 1);
    arrow_->run(delay(wait), show(), repeat(count, bob), hide(), placeAt(Park_Position));
}

// The hand is still transparent when this returns, so the sequence run on it must raise the
// opacity itself.
Sprite* Hand_Indication::readyHand(Vec2 position, int rotation, double scale) {
    park(hand_);
    hand_->setPosition(position);
    hand_->setRotation(rotation);
    hand_->setScale(scale);
    return hand_;
}

void Hand_Indication::OneWayMove(Vec2 start, Vec2 end, int rotation, double wait, double scale, int count) {
    readyHand(start, rotation, scale)
        ->run(delay(wait), repeat(count, appear(), moveTo(end, 1), fadeOut(0.5), placeAt(start)), vanish());
}

// The hand travels back in full view, so it appears once, outside the repeat.
void Hand_Indication::TowWayMove(Vec2 start, Vec2 end, int rotation, double wait, double scale, int count) {
    readyHand(start, rotation, scale)
        ->run(delay(wait), appear(), repeat(count, moveTo(end, 1), moveTo(start, 1)), vanish());
}

void Hand_Indication::TwoMove(Vec2 a, Vec2 b, Vec2 c, int rotation, double wait, double scale, int count) {
    readyHand(a, rotation, scale)
        ->run(delay(wait), repeat(count, appear(), moveTo(b, 1), moveTo(c, 1), fadeOut(0.5), placeAt(a)),
              vanish());
}

void Hand_Indication::FourMove(Vec2 a, Vec2 b, Vec2 c, Vec2 d, int rotation, double wait, double scale,
                               int count) {
    tour(a, {b, c, d}, rotation, wait, scale, count);
}

void Hand_Indication::SixMove(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Vec2 e, Vec2 f, int rotation, double wait,
                              double scale, int count) {
    tour(a, {b, c, d, e, f}, rotation, wait, scale, count);
}

// The hand waits at Park_Position and takes its place when `wait` is over. A round of FourMove has
// three legs and lasts 0.1 + 3 * 0.8 + 0.8 = 3.3 seconds.
void Hand_Indication::tour(Vec2 start, std::initializer_list<Vec2> stops, int rotation, double wait,
                           double scale, int count) {
    std::vector<Action> legs;
    for (const Vec2 stop : stops) legs.push_back(moveTo(stop, 0.8));
    readyHand(Park_Position, rotation, scale)
        ->run(delay(wait), placeAt(start),
              repeat(count, appear(), delay(0.1), sequence(legs), fadeOut(0.8), placeAt(start)), vanish());
}

void Hand_Indication::Blink(Vec2 position, int rotation, double wait, double scale, int count) {
    readyHand(position, rotation, scale)
        ->run(delay(wait), repeat(count, fadeIn(0.5), fadeOut(0.5)), vanish());
}

void Hand_Indication::TapEffect(Vec2 position, double wait, double scale, int count, int rotation) {
    readyHand(Park_Position, rotation, scale)
        ->run(delay(wait), placeAt(position), appear(), repeat(count, press(scale - 0.1, scale, 0.3)));
}

void Hand_Indication::Round1Indi1(Vec2 position, double wait, double scale, int count) {
    park(ring_);
    ring_->setPosition(position);
    ring_->setScale(scale);
    ring_->run(delay(wait), fadeIn(0.1), repeat(count, press(scale - 0.1, scale, 0.4)), vanish());
}

// Stretches the ring along one axis, between 1.1 and 0.9, and holds the other at 1.
void Hand_Indication::Round1Indi2(Vec2 position, double wait, int count) {
    park(secondRing_);
    secondRing_->setPosition(position);
    secondRing_->run(delay(wait), fadeIn(0.1), repeat(count, scaleTo({1, 1.1}, 0.4), scaleTo({1, 0.9}, 0.4)),
                     vanish());
}

}  // namespace game
