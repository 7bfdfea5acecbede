#pragma once

#include "levels/common/scene_part.h"

namespace game {

/// The watering can in the hand: its shower, which hangs under the Drag_Sprite, the sounds that it pours
/// with, where its water falls, and the arrow that shows where to hold it. The shower stops when the drag
/// ends, and so do its sounds.
class WateringCan : ScenePart {
public:
    /// Where the water falls, for the box of the can in the hand.
    using Stream = Rect (*)(Rect can);
    /// From the usual can, under its rose.
    static Rect underRose(Rect can) { return {can.x - 70, can.centre().y, 100, 50}; }
    /// From the steeply tipped can: a tall band along its left side.
    static Rect besideTippedCan(Rect can) { return {can.origin() - Vec2{70, 100}, {70, 350}}; }

    struct Pour {
        std::string shower = "water_Shower (1).plist";
        Vec2 rose{50, 240};  ///< Where the shower hangs, in the Drag_Sprite.
        double showerScale = 1;
        double showerTurn = 0;
        Stream stream = underRose;
        /// Loops from the moment the can is picked up; none if empty.
        std::string loop = "BucketWater.mp3";
        /// Played as the can moves, not again until `rubPause` has passed; none if empty.
        std::string rub{};
        double rubPause = 0;
    };

    explicit WateringCan(ActivityScene& scene) : ScenePart(scene) {}

    /// Hangs the shower, among the Drag_Sprite's children where the scene calls it.
    void hang(Pour pour);

    /// For a watering step's `picked`: the loop starts, and the shower with it.
    Reaction picking() {
        return [this] { picked(); };
    }
    void picked();
    /// For every move of the can: the shower starts if it has not, and the rub sounds.
    void moved();

    /// Where the water falls, for the can where it is now.
    Rect stream() const { return pour_.stream(dragBox()); }
    /// Points the arrow's tip at a place for the finger from which the stream falls on `target`, well inside
    /// it: a child takes the finger to the tip, and the can then pours on the target. Of those places it
    /// takes the one that holds the can nearest and highest, and then, as far as the stream allows, inside
    /// the window.
    void aim(const Node* target) const { aim(target, arrowLook()); }
    void aim(const Node* target, ArrowLook look) const;

    const ParticleSystem& shower() const { return *Shower_Particle; }

private:
    Pour pour_;
    ParticleSystem* Shower_Particle = nullptr;
};

}  // namespace game
