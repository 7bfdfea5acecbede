#pragma once

#include "engine/sprite.h"
#include "shell/globals.h"

namespace game {

constexpr Vec2 Park_Position{10000, 10000};

/// Shows the child what to do next: a bobbing arrow, a pointing hand, a pulsing ring. Each starts after
/// `wait` and plays `count` times, or `forEver` until it is hidden.
class Hand_Indication : public Layer {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::of<Hand_Indication>("Hand_Indication"); }

    void HideHand() { park(hand_); }
    void HideRound1() { park(ring_); }
    void HideRound2() { park(secondRing_); }
    void HideArrow1();
    void hideAll();

    /// The arrow's tail stands on `position`. Hide it first, or two bobs run at once.
    void Arrow1Indi(Vec2 position, double wait, double scale, double rotation, int count, bool sideways);

    // A gesture of the hand takes the place of the one before.
    void OneWayMove(Vec2 start, Vec2 end, int rotation, double wait, double scale, int count);
    void TowWayMove(Vec2 start, Vec2 end, int rotation, double wait, double scale, int count);
    void TwoMove(Vec2 a, Vec2 b, Vec2 c, int rotation, double wait, double scale, int count);
    void FourMove(Vec2 a, Vec2 b, Vec2 c, Vec2 d, int rotation, double wait, double scale, int count);
    void SixMove(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Vec2 e, Vec2 f, int rotation, double wait, double scale,
                 int count);
    void Blink(Vec2 position, int rotation, double wait, double scale, int count);
    /// The only one that leaves the hand showing when it is over.
    void TapEffect(Vec2 position, double wait, double scale, int count, int rotation);

    void Round1Indi1(Vec2 position, double wait, double scale, int count);
    void Round1Indi2(Vec2 position, double wait, int count);

private:
    static void park(Sprite* sprite);
    Sprite* readyHand(Vec2 position, int rotation, double scale);
    void tour(Vec2 start, std::initializer_list<Vec2> stops, int rotation, double wait, double scale,
              int count);

    Sprite* hand_ =
        addSprite("Hand_indication.png", {.at = Park_Position, .scale = 0, .anchor = {0.6, 1}, .opacity = 0});
    Sprite* ring_ =
        addSprite("Round_Indication.png", {.at = Park_Position, .scale = Item_Scale, .opacity = 0});
    Sprite* secondRing_ = addSprite("", {.at = Park_Position, .scale = 0, .opacity = 0});
    Sprite* arrow_ =
        addSprite("Arrow_Indication.png", {.at = Park_Position, .anchor = {0.5, 0}, .visible = false});
};

}  // namespace game
