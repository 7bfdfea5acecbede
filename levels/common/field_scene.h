#pragma once

#include <span>

#include "levels/common/activity_scene.h"
#include "levels/common/watering_can.h"

namespace game {

/// Once the last seed is watered, the can pours on so long in the hand before it is put down; the next step
/// begins a moment after that.
constexpr double canPoursOn = 2.5;
constexpr double wateringEnds = 2.6;

/// A scene with planting spots that are dug with the spade, sown, covered again and watered.
///
/// Digging and covering take two strokes a spot, in one drag: the spade takes soil up, and puts it down at
/// that same spot's other place. Let go after its first stroke, the spade waits on the field.
class FieldScene : public ActivityScene {
public:
    // Tags. Each runs on from Untouched.
    enum MarkerTag { Dug = 1, Emptied, Covered };
    enum PileTag { Heaped = 1, TakenBack, PutBack };
    enum SeedTag { Sown = 1, Watered };

protected:
    /// Where one spot lies, and where the spade stands as it works there: the Snap_Point of each stroke, and
    /// the Rest_Point where it waits when it is let go between two strokes.
    struct SpotPlaces {
        Vec2 hole;
        Vec2 pile;
        Vec2 Dig_Snap_Point;
        Vec2 Pile_Snap_Point;
        Vec2 Take_Snap_Point;  ///< Also where it rests while covering.
        Vec2 Cover_Snap_Point;
        Vec2 Rest_Point;  ///< While digging.
    };

    // clang-format off
    /// The two rows of the corn and potato fields.
    static constexpr SpotPlaces sixSpots[]{
        {{385, 212}, {474, 277},  {444, 302}, {533, 376},  {535, 351},  {444, 302}, {464, 252}},
        {{658, 212}, {744, 279},  {716, 302}, {806, 381},  {810, 351},  {716, 302}, {736, 252}},
        {{901, 212}, {962, 277},  {961, 302}, {1019, 379}, {1024, 351}, {961, 302}, {981, 252}},
        {{347, 64},  {468, 112},  {408, 152}, {527, 217},  {524, 182},  {408, 152}, {428, 102}},
        {{659, 64},  {772, 124},  {720, 152}, {835, 226},  {829, 182},  {720, 152}, {740, 102}},
        {{926, 64},  {1020, 129}, {991, 152}, {1080, 227}, {1081, 182}, {991, 152}, {1011, 102}}};
    /// The flower, wheat and tomato beds.
    static constexpr SpotPlaces threeSpots[]{
        {{366, 144}, {513, 151}, {431, 236}, {571, 240},  {571, 228},  {429, 232}, {451, 186}},
        {{566, 230}, {714, 250}, {629, 320}, {767, 331},  {773, 332},  {632, 318}, {649, 270}},
        {{816, 169}, {956, 192}, {878, 258}, {1015, 277}, {1008, 272}, {878, 257}, {898, 208}}};
    // clang-format on

    struct FieldStyle {
        std::span<const SpotPlaces> spots;
        std::string digSound = "Sand In balty.mp3";  ///< Either may be empty.
        std::string coverSound = "Sand In balty.mp3";
        // From each thing to its arrow.
        Vec2 spadeArrow{0, 100};
        Vec2 parkedArrow{0, 80};
        Vec2 digArrow{0, 100};
        Vec2 coverArrow{0, 100};
        double nextStepAfter = 0.22;
        /// If set, only this much of the lower left corner of the spade's box puts soil down.
        std::optional<Size> blade{};
        bool markerFades =
            false;  ///< While its hole is open it is transparent, instead of shrunk to nothing.
        // From the hole to the dust, if any, as it is opened and closed.
        std::optional<Vec2> openingDust = Vec2{0, 10};
        Vec2 closingDust{0, 10};
        /// As the soil goes back into a hole, the arrow stays where it was until the next spot is shown.
        bool arrowStaysWhileCovering = false;
    };

    FieldScene(Setup setup, FieldStyle style);

    // The layout. A scene calls the first three for each spot in turn, in the order of its own drawing, and
    // adds that spot's seed to Seed_Place.
    void addHole();
    void addMarker();
    void addPile();
    /// With its dust and its clod of soil.
    Sprite* addSpade(Vec2 home = {121, 204}, int z = 0);

    Step digStep(Reaction enter);
    Step coverStep(Reaction enter);

    // What a stroke brings about at a spot. By default, praise for the first two.
    virtual void holeOpened(int spot) { Tool_Done_Particle(Hole[spot]->position()); }
    virtual void pileGrown(int spot) { Tool_Done_Particle(Soil_Pile[spot]->position()); }
    /// The soil has just left the spade for the pile, which is still to grow.
    virtual void soilDropped(int /*spot*/) {}
    virtual void lastHoleCovered() {}
    /// The hint once the spade in the hand has taken soil up.
    virtual void soilLifted(bool /*covering*/) { Tap_Indication(); }

    void puffDust(Vec2 at);

    /// Tips the packet in the hand, and lets a hidden seed slide from it into its hole.
    void pourPacket(Sprite* seed, ParticleSystem* stream, std::function<void()> then);
    /// Ends the drag: the bowl or bag goes to `offset` from the seed, tips by itself, and is put down. `pour`
    /// starts the stream, which is stopped here.
    void tipSower(Sprite* seed, Vec2 offset, Action pour, ParticleSystem* stream, Vec2 home);
    /// After a sowing the tool stays where it was used; after the last it goes home and the step is finished.
    /// Sown_Count, also called Sow_Count, tells which is the last.
    void putSowerDown(bool last, Vec2 home);

    enum class Waving { Harmless, PostponesTheEnd };
    /// Waters the first sown seed that the can's stream meets, and finishes the step a while after the last.
    /// It keeps Watered_Count, also called Water_Count.
    void waterSeeds(Waving waving, const std::function<void(int spot)>& grow);
    /// The marker of the first spot whose seed has this tag, or null.
    Sprite* markerOfFirstSeed(int tag) const;

    int spotCount() const { return style_.spots.size(); }
    /// Checks that the scene has laid out each spot's hole, marker, pile and seed.
    void onEnter() override;

    WateringCan can{*this};
    std::vector<Sprite*> Hole;
    std::vector<Sprite*> Dig_Marker;
    std::vector<Sprite*> Soil_Pile;
    std::vector<Sprite*> Seed_Place;  ///< The Flower_Seed of the flower bed.
    Sprite* Dig_Thumb = nullptr;
    Sprite* Spade_Soil = nullptr;             ///< Or Soil_On_Spade.
    ParticleSystem* Dust_Particle = nullptr;  ///< Or Dig_Dust.
    int Current_Spot = 0;
    bool Dig_Soil_In_Hand = false;    ///< Or Dig_Carry: the spade holds soil from a hole.
    bool Cover_Soil_In_Hand = false;  ///< Or Cover_Carry: it holds soil from a pile.
    int Dug_Count = 0;                ///< Or Dig_Count.
    int Sown_Count = 0;
    int Covered_Count = 0;  ///< Or Cover_Count.
    int Watered_Count = 0;

private:
    Step spadeStep(Reaction enter, Vec2 SpotPlaces::*restPoint, const int& spotsDone);
    void Dig_Action();
    void Sand_Action();
    void openHole(int spot);
    void heapSoil();
    void takeSoilBack(int spot);
    void closeHole();
    void beginStroke(const std::string& sound, Vec2 SpotPlaces::*snapPoint, bool hideArrow = true);
    void tipSoil(int& spotsDone, bool& soilInHand);
    void liftedSoil(bool covering);
    const SpotPlaces& spot(size_t index) const { return rowOf(style_.spots, index, "spots"); }
    Rect bladeBox() const { return style_.blade ? Rect(dragBox().origin(), *style_.blade) : dragBox(); }
    bool midJob() const { return Dig_Thumb->name() == "NO_END"; }

    const FieldStyle style_;
    Vec2 Home_Point;
};

}  // namespace game
