#include "levels/common/watering_can.h"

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
    const Vec2 fall = stream().centre() - dragSprite().position();
    const Vec2 finger = target->box().centre() - fall;
    // The arrow hangs from its tail, turned upside down, so that its tip lies its length below.
    const double length = gallery().picture("Arrow_Indication.png")->size.height * look.scale;
    showArrow(finger + Vec2{0, length}, look);
}

}  // namespace game
