/*
 * Moves three clouds and three birds across a scene in endless loops. The constructor only places
 * the sprites out of sight; start sets the wings and the chosen traffic going, and each loop then
 * runs by itself. A bird turns round by a change of sign in its x scale.
 */
#include "shell/sky.h"

#include "shell/effects.h"

namespace game {
namespace {

constexpr double left = -200;  // beyond the widest window
constexpr double right = 1400;
constexpr int farBird = 2;  // drawn facing left, unlike the other two

Action crossing(const Sprite* cloud) {
    // Read when the action is built, not when it runs, so the cloud must already stand at its
    // start. The jump back there happens while it is hidden.
    const Vec2 start = cloud->position();
    return sequence(show(), moveTo({left, start.y}, 30), hide(), placeAt(start));
}

/// A flight to one side, and the turn there.
Action leg(double x, double y, int seconds, Scale turned) {
    return sequence(moveTo({x, y}, seconds), scaleTo(turned, 0));
}

void takeOff(Sprite* bird, Vec2 from, double scaleX) {
    bird->setPosition(from);
    bird->setScale({scaleX, bird->scale().y});
}

void flap(Sprite* bird, int index) {
    const std::string prefix = "CMV_BIrds_" + std::to_string(index + 1) + "_";
    const bool far = index == farBird;
    Frame_Animation_WO_SOUND(bird, 0, 1, far ? 2 : 4, prefix, forEver, far ? 0.15 : 0.1);
}

struct Range {
    int low, high;
    int draw() const { return dice().between(low, high); }
};

/// `scaleX` is the bird's on its way to `firstSide`.
void roam(Sprite* bird, Range startX, Range height, Range seconds, double firstSide, double scaleX) {
    takeOff(bird, {startX.draw(), height.draw()}, scaleX);
    const auto legTo = [&](double side, double turnedX) {
        const int time = seconds.draw();
        return leg(side, height.draw(), time, {turnedX, std::abs(scaleX)});
    };
    const Action out = legTo(firstSide, -scaleX);
    // left + right - firstSide is the opposite side: for 1400 it is -200 + 1400 - 1400 = -200, and
    // for -200 it is 1400.
    bird->run(repeat(forEver, out, legTo(left + right - firstSide, scaleX)));
}

}  // namespace

Sky::Sky(Node& scene, const Look& look) : look_(look) {
    Cloud = {scene.addSprite("Cloud_1.png", {.at = {right, 575}, .opacity = look.cloudOpacity}),
             scene.addSprite("Cloud_2.png", {.at = {right, 600}, .opacity = look.cloudOpacity}),
             scene.addSprite("Cloud_1.png", {.at = {right, 550}, .opacity = look.cloudOpacity})};
    Bird = {scene.addSprite("CMV_BIrds_1_1.png", {.at = farAway, .scale = look.birdScale}),
            scene.addSprite("CMV_BIrds_2_1.png", {.at = farAway, .scale = look.birdScale}),
            scene.addSprite("CMV_BIrds_3_1.png", {.at = farAway, .scale = look.farBirdScale})};
}

void Sky::start() {
    flap(Bird[0], 0);
    flap(Bird[1], 1);
    if (look_.traffic == Lanes) {
        startLanes();
    } else {
        startRoaming();
    }
}

void Sky::startLanes() {
    Cloud[0]->run(repeat(forEver, crossing(Cloud[0])));
    // The first crossing starts after 7 + 8 = 15 s and, at 30 s each, the next ones every 38 s.
    // The third cloud starts at 27 s and repeats every 43 s.
    Cloud[1]->run(delay(7), repeat(forEver, delay(8), crossing(Cloud[1])));
    Cloud[2]->run(delay(14), repeat(forEver, delay(13), crossing(Cloud[2])));

    constexpr double small = Item_Scale - 0.3;
    constexpr double far = Item_Scale - 0.1;
    const auto lap = [](double y, Range seconds, double firstSide, Scale turned, Scale turnedBack) {
        const Action out = leg(firstSide, y, seconds.draw(), turned);
        return repeat(forEver, out, leg(left + right - firstSide, y, seconds.draw(), turnedBack));
    };
    takeOff(Bird[0], {left, 480}, look_.birdScale);
    Bird[0]->run(lap(480, {12, 18}, right, {-small, small}, small));
    // Between -400 and left, at -200, the bird is still beyond the window, so its first leg acts
    // as a random wait of 10 to 15 s.
    takeOff(Bird[1], {-400, 560}, -(Item_Scale - 0.2));
    Bird[1]->run(lap(560, {10, 15}, left, small, {-small, small}));
    flap(Bird[farBird], farBird);
    takeOff(Bird[farBird], {-600, 630}, -Item_Scale);
    Bird[farBird]->run(delay(5), lap(630, {11, 20}, right, far, {-(Item_Scale + 0.1), far}));
}

void Sky::startRoaming() {
    // The clouds start at 0.1, 10.1 and 20.1 s. A crossing lasts 30 s with no pause after it, so
    // they stay 10 s apart.
    for (int i = 0; Sprite * cloud : Cloud)
        cloud->run(delay(0.1 + 10 * i++), repeat(forEver, crossing(cloud)));

    roam(Bird[0], {-200, 500}, {550, 600}, {7, 13}, right, look_.birdScale);
    roam(Bird[1], {850, 1400}, {550, 600}, {7, 13}, left, -look_.birdScale);
    Bird[farBird]->run(delay(5), [bird = Bird[farBird]] {
        flap(bird, farBird);
        roam(bird, {-200, 500}, {590, 620}, {10, 20}, right, -Item_Scale);
    });
}

}  // namespace game
