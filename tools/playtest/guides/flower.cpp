/*
 * Chooses the moves for the flower field, the planting and the pot. The field goes by its step and
 * leans on the shared moves; the other two look for a tinted silhouette to learn where the carried
 * thing belongs. The helpers tell pictures apart by parent, tint and tag, as the names alone do
 * not.
 */
#include "levels/flower/flower.h"
#include "tools/playtest/guide.h"

namespace playtest {
namespace {

using game::Untouched;

/// Each packet into its own hole: the step's flower, counted from 0.
Plan sow(const View& view, int flower) {
    // The pictures count from 1 and the holes from 0: flower 0 takes FMV_Seed1_Thumb to hole 0.
    // The index is not checked, so there must be a hole for each flower.
    return carry(view, view.seen("FMV_Seed" + std::to_string(flower + 1) + "_Thumb"),
                 view.middle(view.all("CMV_Hole")[flower]));
}

/// The first of the three flowers' pictures, named by what follows the flower's number, that has the tag.
const Sprite* flowerPart(const View& view, const std::string& ending, int tag) {
    const Sprite* bucket = view.all("CMV_Corn_Bucket_Back").front();
    for (const std::string flower : {"FMV1_Flower1", "FMV1_Flower2", "FMV1_Flower3"}) {
        for (const Sprite* part : view.all(flower + ending)) {
            if (part->parent() != bucket) {  // the bed's, wherever it is drawn
                if (part->tag() == tag) return part;
                // Only the first part outside the bucket stands for a flower. If its tag differs,
                // the search goes on to the next flower.
                break;
            }
        }
    }
    return nullptr;
}

/// The middle of the dark silhouette that shows where the thing in the hand belongs.
std::optional<Vec2> ghost(const View& view) {
    std::optional<Vec2> foremost;
    for (const Sprite* sprite : view.all("FMV")) {
        // An untinted sprite has the default colour and is passed over. Of several tinted ones,
        // the last in the list wins.
        if (view.sees(*sprite) && sprite->tint() != Colour{}) foremost = view.middle(sprite);
    }
    return view.fingerFor(foremost, {0.5, 0.5});
}

const Guide field("FlowerMaking_View", [](const View& view) -> Plan {
    using Step = game::flower::FieldStep;
    // The sowing steps follow one another, so the distance from SowFirst is the flower: one step
    // after it gives 1. Anything outside the range falls through to the switch.
    if (const int flower = view.step() - Step::SowFirst; flower >= 0 && flower < game::flower::flowerCount)
        return sow(view, flower);
    switch (view.step()) {
    case Step::Dig: return dig(view);
    case Step::Pluck: return pluck(view, "FMV", "SMV_Side_Panel");
    case Step::Cover: return cover(view);
    case Step::Water: return water(view, "FMV_Flower_Seed_", {-0.1, 0.4});
    case Step::Gather:
        for (const char* flower : {"FMV_Flower_1", "FMV_Flower_2", "FMV_Flower_3"}) {
            const Sprite* plant = view.seen(flower);
            if (plant && !view.toolInHand()) return tap(view, plant);
        }
        // The flower is already in the hand here, so the plan has a goal and no press.
        return {.goal = view.fingerFor(view.middle(view.seen("CMV_Corn_Bucket_Back")), {0.5, 0.3})};
    default: return {};
    }
});

const Guide planting("FlowerMaking1_View", [](const View& view) -> Plan {
    using enum game::flower::PlantingStep::Name;
    // The tag of a flower that has been cut; Cut looks for the untouched ones and Gather for
    // these.
    constexpr int fallen = 1;
    const Sprite* bucket = view.seen("CMV_Corn_Bucket_Back");
    switch (view.step()) {
    case Plant: return carry(view, bucket, ghost(view));
    case Cut:
        return carry(view, view.seen("FMV1_Cutter"),
                     view.fingerFor(view.middle(flowerPart(view, "_2", Untouched)), {0.1, 0.8}));
    case Gather: return carry(view, flowerPart(view, "_2", fallen), view.middle(bucket));
    default: return {};
    }
});

const Guide pot("FlowerMaking2_View", [](const View& view) -> Plan {
    // Where to take the pot's things when no silhouette shows: half way across the full pot and
    // 0.8 of the way up its box.
    const std::optional<Vec2> potRim = view.box(*view.all("FMV2_Pot_Full").front()).at({0.5, 0.8});
    return carry(view, view.seen("FMV2_Panel_Pot_"), ghost(view) ? ghost(view) : potRim);
});

}  // namespace
}  // namespace playtest
