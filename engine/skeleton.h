#pragma once

#include <deque>

#include "engine/node.h"
#include "engine/rig.h"

namespace engine {

/// A jointed animal; assets/README.md explains its files. It stands on its position and has no size, but its
/// box is that of its drawing, whatever the pose. Its animation is no action: `stopActions` leaves it
/// running.
///
/// Throws AssetError for a file that cannot be understood, and for a name that is not in it.
class Skeleton : public Node {
public:
    Skeleton(const std::string& jsonFile, const std::string& atlasFile);

    /// Replaces what is playing and all that is queued. Answers the duration in seconds. An animation that
    /// does not loop keeps its last pose.
    double setAnimation(const std::string& name, bool loop);
    /// Plays when the one before it ends; a loop ends with its current cycle.
    void queueAnimation(const std::string& name, bool loop);
    double duration(const std::string& name) const { return find(name).duration; }
    /// The name of what is playing; empty before the first.
    std::string animation() const { return playlist_.empty() ? "" : playlist_.front().name; }

    /// From 0 to 1. It holds from now on, over whatever the animations say.
    void setSlotAlpha(const std::string& slot, float alpha);

    Rect bounds() const override { return Transform::of({}, 0, rig_.scale).hull(rig_.box); }

private:
    struct Entry {
        std::string name;
        bool loop;
    };

    void update(double seconds) override;
    void drawSelf(DrawList& quads, const Transform& toStage) const override;
    const Rig::Animation& find(const std::string& name) const;
    /// Remembers the present pose, for the next animation to blend from.
    void leavePose();
    Rig::Pose pose() const;

    std::string file_;
    Rig rig_;
    std::deque<Entry> playlist_;  // what is playing, then what is queued
    double time_ = 0;             // since the first of them began
    std::optional<Rig::Pose> leftPose_;
    std::map<size_t, double> fixedAlphas_;  // by channel
};

}  // namespace engine
