/*
 * Chooses the moves for the milk scenes, from the wheat field to the bottling. Most plans follow
 * the step, but the bowl's machine goes by a tag alone. Goals come from a sprite's middle where
 * there is one to aim at, and from the hint's arrow in the grinder, the machine and the bottling.
 */
#include "levels/milk/milk.h"
#include "tools/playtest/guide.h"

namespace playtest {
namespace {

using game::Untouched;

const Guide field("MilkMaking_View", [](const View& view) -> Plan {
    using enum game::milk::FieldStep::Name;
    switch (view.step()) {
    case Dig: return dig(view);
    case Sow:
        return carry(view, view.seen("COMV_Seeds_Thumb"),
                     view.middle(view.tagged("COMV_Wheat_Seeds", Untouched)));
    case Cover: return cover(view);
    case Water: return water(view, "COMV_Wheat_Seeds", {-0.1, 0.4});
    case Cut:
        // The finger itself goes to the middle of the mark, with no shift for a blade.
        return carry(view, view.seen("SMV_CutTool_Thumb"),
                     view.middle(view.tagged("SMV_Use_CutTool", Untouched)));
    case Gather:
        return carry(view, view.seen("MMV_Wheat_Plant_"), view.middle(view.seen("CMV_Corn_Bucket_Back")));
    default: return {};
    }
});

const Guide grinder("MilkMaking1_View", [](const View& view) -> Plan {
    using enum game::milk::GrinderStep::Name;
    switch (view.step()) {
    // While no arrow shows, the goal is empty, and the finger keeps still with what it holds.
    case Fill: return carry(view, view.seen("CMV_Corn_Bucket_Back"), view.arrowTip());
    case SwitchOn: return tap(view, view.seen("MMV1_Machine_off"));
    case SwitchOff: return tap(view, view.seen("MMV1_Machine_on"));
    default: return {};
    }
});

// The udder is part of a skeleton, so it is found by its place.
const Guide cowCare("MilkMaking2_View", [](const View& view) -> Plan {
    using enum game::milk::CowCareStep::Name;
    // Both the feed and the water go into this bucket, so the two steps differ only in the tool.
    const std::optional<Vec2> bucket = view.middle(view.seen("MMV3_Buket_Back"));
    switch (view.step()) {
    case Feed: return carry(view, view.seen("MMV1_Bag_Back"), bucket);
    case Water: return carry(view, view.seen("MMV3_WaterPipe"), bucket);
    case Sweep:
        // The tool is held by a point low in its box, half way across and a tenth of the way up,
        // which is what must meet the dirt.
        return carry(view, view.seen("HM_LeafTool"),
                     view.fingerFor(view.middle(view.seen("MMV2_Cow_Poo")), {0.5, 0.1}));
    case TapUdder: return {.press = Vec2{738, 188}};
    default: return {};
    }
});

const Guide milking("MilkMaking3_View", [](const View& view) {
    // This scene has one step to play, a press on a fixed point; at any other the plan is empty.
    return view.step() == game::milk::MilkingStep::Milk ? Plan{.press = Vec2{691, 340}} : Plan{};
});

const Guide machine("MilkMaking4_View", [](const View& view) -> Plan {
    const Sprite* bowl = view.all("MMV4_Milk_Bowel_").back();  // the other is the one above the funnel
    // The tag ends the job: once the bowl is no longer untouched the plan is empty, even if an
    // arrow still shows.
    return bowl->tag() == Untouched ? carry(view, bowl, view.arrowTip()) : Plan{};
});

const Guide bottling("MilkMaking5_View", [](const View& view) -> Plan {
    using enum game::milk::BottlingStep::Name;
    switch (view.step()) {
    case Fetch: return carry(view, view.seen("MMV5_StandBottol.png"), view.arrowTip());
    // A can that has lost its Untouched tag is not tapped again.
    case Pour: return tap(view, view.tagged("MMV5_MilkCan_", Untouched));
    default: return {};
    }
});

}  // namespace
}  // namespace playtest
