#include "levels/common/watering_can.h"

#include <algorithm>

namespace game {

void WateringCan::hang(Pour pour) {
    pour_ = std::move(pour);
    Shower_Particle =
        dragSprite().add<ParticleSystem>({.at = pour_.rose, .z = 1}, pour_.shower, ParticleSystem::Grouped);
    if (pour_.showerScale != 1) Shower_Particle->setScale(pour_.showerScale);
    if (pour_.showerTurn != 0) Shower_Particle->setRotation(pour_.showerTurn);
    whenDragEnds([this] { Shower_Particle->stop(); });
}

void WateringCan::picked() {
    if (!pour_.loop.empty()) toolSounds().loop(pour_.loop);
    Shower_Particle->restart();
}

void WateringCan::moved() {
    if (!Shower_Particle->isActive()) Shower_Particle->restart();
    if (!pour_.rub.empty()) toolSounds().rub(pour_.rub, pour_.rubPause);
}

void WateringCan::aim(const Node* target, ArrowLook look) const {
    if (!target) return;
    // Of the places from which the stream falls on the target, the one that holds the can nearest to it and
    // highest: its body stays off the plant beside and off the ground. Then, as far as the stream allows,
    // inside the window.
    constexpr double inside = 12;
    const Rect falling = stream();
    const Vec2 nearest{falling.right() - inside, falling.y + inside};
    // Where the target's middle may lie for the stream still to meet it well inside.
    const Rect goal = target->box();
    const Vec2 lowest{falling.x - goal.width / 2 + inside, falling.y - goal.height / 2 + inside};
    const Vec2 highest{falling.right() + goal.width / 2 - inside, falling.top() + goal.height / 2 - inside};
    const Vec2 aimed = goal.centre();
    const Rect can = dragBox();
    const Vec2 shift = intoWindow({can.origin() + (aimed - nearest), {can.width, can.height}});
    const Vec2 inStream{std::clamp(nearest.x - shift.x, lowest.x, highest.x),
                        std::clamp(nearest.y - shift.y, lowest.y, highest.y)};
    const Vec2 finger = dragSprite().position() + (aimed - inStream);
    // The arrow hangs from its tail, turned upside down, so that its tip lies its length below.
    const double length = gallery().picture("Arrow_Indication.png")->size.height * look.scale;
    showArrow(finger + Vec2{0, length}, look);
}

}  // namespace game
