/*
 * Plays the cow's care and the milking by bare step numbers, so it needs no level header, but the
 * numbers must match the scenes' own order. In the care scene 0, 2, 4 and 5 have a move, and any
 * other step waits.
 */
#include "tools/playtest/guide.h"

namespace playtest {
namespace {

const Guide cowCare("MilkMaking2_View", [](const View& view) -> Plan {
    const std::optional<Vec2> bucket = view.middle(view.seen("MMV3_Buket_Back"));
    switch (view.step()) {
    case 0: return carry(view, view.seen("MMV1_Bag_Back"), bucket);
    case 2: return carry(view, view.seen("MMV3_WaterPipe"), bucket);
    case 4:
        return carry(view, view.seen("HM_LeafTool"),
                     view.fingerFor(view.middle(view.seen("MMV2_Cow_Poo")), {0.5, 0.1}));
    case 5: return {.press = Vec2{738, 188}};
    default: return {};
    }
});

const Guide milking("MilkMaking3_View", [](const View& view) {
    return view.step() == 0 ? Plan{.press = Vec2{691, 340}} : Plan{};
});

}  // namespace
}  // namespace playtest
