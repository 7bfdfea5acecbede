#pragma once

#include "levels/common/scene_part.h"

namespace game {

struct ReapingStyle {
    /// From a cut to the next arrow, which comes only while the sickle is still in the hand; none is at once.
    double hintAfterCut = 0;
};

/// Reaping with the sickle, which cuts the ripe plants of a field. It is held near the blade, and the arrow
/// points at the first plant still standing; every standing plant that the blade meets is cut, and the last
/// ends the step.
class Reaping : ScenePart {
public:
    enum MarkerTag { Felled = 1 };

    explicit Reaping(ActivityScene& scene, ReapingStyle style = {}) : ScenePart(scene), style_(style) {}

    /// Where the sickle has to go for one plant, in the order of the plants. It is never shown.
    void addMarker(Vec2 at);
    /// The sickle's step: `drag` calls `cut`.
    Step step(Reaction enter, Sprite* sickle, Reaction drag) const;
    /// Cuts every standing plant that the blade meets, and finishes the step with the last.
    void cut(const std::function<void(int plant)>& topple) const;

private:
    const ReapingStyle style_;
    std::vector<Sprite*> Cut_Marker;
};

}  // namespace game
