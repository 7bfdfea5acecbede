#pragma once

#include "levels/common/scene_part.h"

namespace game {

/// The side bar of a rubbing step: each rub that hits adds one of the 51 hits that fill it. It waits off the
/// stage until it is slid in empty, and is slid out again when the rubbing is done.
class RubBar : ScenePart {
public:
    static constexpr int hitsToFill = 51;

    explicit RubBar(ActivityScene& scene) : ScenePart(scene) {}

    /// The long bar near the top of the stage, which slides in from the right.
    void addTop();
    /// The short upright bar at the window's edge on that side, from which it slides in.
    void addEdge(Side side);

    /// Slides it in empty, or out.
    void Progress_Entry_Exit();
    /// One hit, which the bar takes `seconds` to show.
    void addRubProgress(double seconds = 0.01);
    bool full() const { return Progress_Timer->percentage() >= 99.99; }
    /// Whether it is still showing the last hit.
    bool busy() const { return Progress_Timer->busy(); }
    /// No touch counts while it slides or fills.
    void guard() const { ScenePart::guard({Progress_Bar, Progress_Timer}); }

    const Sprite& bar() const { return *Progress_Bar; }

private:
    void add(const std::string& back, const std::string& fill, Vec2 shownAt, Side from);

    Sprite* Progress_Bar = nullptr;
    ProgressTimer* Progress_Timer = nullptr;
    Side side_ = Right;
};

}  // namespace game
