/*
 * Hangs a shadow sprite on its owner under one fixed name and later finds it among the owner's
 * children by that name; either function throws std::logic_error rather than carry on without a
 * proper shadow.
 */
#include "levels/common/shadow.h"

#include <algorithm>
#include <stdexcept>

namespace game {
namespace {

const std::string shadowName = "shadow";

}  // namespace

Sprite* addShadow(Sprite& owner, const std::string& picture, const Placement& placement) {
    if (placement.z >= 0) throw std::logic_error(picture + " would lie in front of " + owner.pictureName());
    Sprite* shadow = owner.addSprite(picture, placement);
    shadow->setName(shadowName);
    return shadow;
}

Sprite& shadowOf(const Sprite& owner) {
    const auto& children = owner.children();
    const auto found =
        std::ranges::find(children, shadowName, [](const auto& child) { return child->name(); });
    // A missing child and a first match that is no Sprite both end as null here, so one test
    // covers them.
    Sprite* shadow = found == children.end() ? nullptr : dynamic_cast<Sprite*>(found->get());
    if (!shadow) throw std::logic_error(owner.pictureName() + " has no shadow");
    return *shadow;
}

}  // namespace game
