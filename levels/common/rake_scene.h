#pragma once

#include <array>
#include <span>

#include "levels/common/activity_scene.h"
#include "levels/common/rub_bar.h"
#include "levels/common/watering_can.h"

namespace game {

/// A scene with three strips of soil that are raked level, sown from a packet that sweeps over them by
/// itself, and dug in with the trowel.
///
/// The rake is dropped on a strip and stays there. Two swipes, of any finger, then push it to the far end.
class RakeScene : public ActivityScene {
public:
    enum StripTag { DugIn = 1 };

protected:
    struct StripPlaces {
        Vec2 strip;
        Vec2 rake;
        double stroke;  ///< How far one swipe pushes the rake.
    };
    struct RakeStyle {
        std::string stripPicture;  ///< Numbered from 1, far to near.
        double stripScale = Item_Scale;
        std::array<StripPlaces, 3> places;
        std::string heapPicture;
        std::array<double, 3> heapScale;  ///< At first, and after each stroke.
        int seedFade;                     ///< The opacity that every seed loses at a hit of the trowel.
    };
    /// One move of the sowing packet.
    struct Sweep {
        Vec2 to;
        double seconds;
    };

    RakeScene(Setup setup, RakeStyle style);

    // The layout.
    void addStrips();
    /// Lays a rake, the waiting one or one on a strip, on its shadow.
    static void addRakeShadow(Sprite& rake);
    void addSideBar();
    /// Hangs the packet's stream on the Drag_Sprite.
    void addSeedStream(const std::string& file, Vec2 opening);

    /// The rake is the step's tool, and comes in by itself.
    Step rakeStep(Sprite* rake);
    /// The trowel's bar opens as it is first taken up, and goes as the step ends.
    Step trowelStep(Sprite* trowel, std::optional<Vec2> toolArrow = {});

    /// Ends the drag, tips the packet and sends it on its way, pouring.
    void startSowing(std::span<const Sweep> path);
    /// Calls the packet back from wherever it has got to, and finishes the step.
    void finishSowing(Vec2 praiseAt);

    /// Points the arrow at where the can's stream falls on the first dry seed.
    void pointAtDrySeed() { can.aim(firstTagged(Seed, Untouched)); }
    /// The first dry seed that the can's stream meets, or null. The seeds are buried by then, but keep their
    /// boxes.
    Sprite* seedToWater() const { return firstHit(Seed, can.stream(), Untouched); }

    RubBar bar{*this};
    WateringCan can{*this};
    std::vector<Sprite*> Seed;
    ParticleSystem* Seed_Particle = nullptr;
    int Sown_Count = 0;

private:
    void touchMoved(const Touch& touch) override;
    void aimRake();
    void Rakes_Thumb_Call();
    void Rakes_Move_Call();
    void stroke(int strip);
    void endStroke(int strip);
    void Trowel_Action();
    void releaseTrowel();
    void digIn(ProgressTimer* strip);

    const RakeStyle style_;
    std::vector<ProgressTimer*> Soil_Strip;
    std::vector<Sprite*> Strip_Rake;
    std::vector<Sprite*> Soil_Heap;
    /// The strip on which the rake lies, until that is level.
    std::optional<int> Rake_Placed;
};

}  // namespace game
