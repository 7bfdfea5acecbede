#include "tools/playtest/guide.h"

namespace playtest {
namespace {

using game::Untouched;

Plan sow(const View& view, int number) {
    return carry(view, view.seen("FMV_Seed" + std::to_string(number) + "_Thumb"),
                 view.middle(view.all("CMV_Hole")[number - 1]));
}

/// The first of the three flowers' pictures, named by what follows the flower's number, that has the tag.
const Sprite* flowerPart(const View& view, const std::string& ending, int tag) {
    for (const std::string flower : {"FMV1_Flower1", "FMV1_Flower2", "FMV1_Flower3"}) {
        const Sprite* part = view.all(flower + ending).front();
        if (part->tag() == tag) return part;
    }
    return nullptr;
}

/// The middle of the dark silhouette that shows where the thing in the hand belongs.
std::optional<Vec2> ghost(const View& view) {
    std::optional<Vec2> foremost;
    for (const Sprite* sprite : view.all("FMV")) {
        if (view.sees(*sprite) && sprite->tint() != Colour{}) foremost = view.middle(sprite);
    }
    return view.fingerFor(foremost, {0.5, 0.5});
}

const Guide field("FlowerMaking_View", [](const View& view) -> Plan {
    switch (view.step()) {
    case -1: return dig(view);
    case 0: return pluck(view, "FMV", "SMV_Side_Panel");
    case 1:
    case 2:
    case 3: return sow(view, view.step());
    case 4: return cover(view);
    case 5: return water(view, "FMV_Flower_Seed_", {-0.1, 0.4});
    case 6:
        for (const char* flower : {"FMV_Flower_1", "FMV_Flower_2", "FMV_Flower_3"}) {
            const Sprite* plant = view.seen(flower);
            if (plant && !view.toolInHand()) return tap(view, plant);
        }
        return {.goal = view.fingerFor(view.middle(view.seen("CMV_Corn_Bucket_Back")), {0.5, 0.3})};
    default: return {};
    }
});

const Guide planting("FlowerMaking1_View", [](const View& view) -> Plan {
    constexpr int fallen = 1;
    const Sprite* bucket = view.seen("CMV_Corn_Bucket_Back");
    switch (view.step()) {
    case 0: return carry(view, bucket, ghost(view));
    case 1:
        return carry(view, view.seen("FMV1_Cutter"),
                     view.fingerFor(view.middle(flowerPart(view, "_2", Untouched)), {0.1, 0.8}));
    case 2: return carry(view, flowerPart(view, "_2", fallen), view.middle(bucket));
    default: return {};
    }
});

const Guide pot("FlowerMaking2_View", [](const View& view) -> Plan {
    const std::optional<Vec2> potRim = view.box(*view.all("FMV2_Pot_Full").front()).at({0.5, 0.8});
    return carry(view, view.seen("FMV2_Panel_Pot_"), ghost(view) ? ghost(view) : potRim);
});

}  // namespace
}  // namespace playtest
