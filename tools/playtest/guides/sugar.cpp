/*
 * Chooses the moves for the sugar field, the press and the machine, each from its scene's step.
 * The field first clears its leaves with two tools and then follows the usual order of digging,
 * sowing, covering, watering and cutting. The press and the machine are switched on and off by
 * tapping the picture of their present state.
 */
#include "levels/sugar/sugar.h"
#include "tools/playtest/guide.h"

namespace playtest {
namespace {

using game::Untouched;

const Guide field("SugarMaking_View", [](const View& view) -> Plan {
    using enum game::sugar::FieldStep::Name;
    // The rake and the pan are both held by this point, so that it meets the leaf and not the
    // tool's middle.
    constexpr Vec2 workingEnd{0.15, 0.2};
    switch (view.step()) {
    case Rake:
        return carry(view, view.seen("HM_LeafTool"),
                     view.fingerFor(view.middle(view.tagged("HM_Leaf_", Untouched)), workingEnd));
    case Scoop:
        // The leaf is found by its exact picture here, where raking goes by the Untouched tag.
        return carry(view, view.seen("HM_LeafPan"),
                     view.fingerFor(view.middle(view.seen("HM_Leaf_1.png")), workingEnd));
    // The pan to be emptied has a picture of its own, so it is looked up under another name than
    // in Scoop.
    case EmptyPan: return carry(view, view.seen("HM_LeafPan2"), view.arrowTip());
    case Dig: return dig(view);
    case Sow:
        return carry(view, view.seen("SMV_Seed_Thumb"),
                     view.middle(view.tagged("SMV_Sugarcan_Seeds", Untouched)));
    case Cover: return cover(view);
    case Water: return water(view, "SMV_Sugarcan_Seeds", {-0.1, 0.4});
    case Cut:
        return carry(view, view.seen("SMV_CutTool_Thumb"),
                     view.middle(view.tagged("SMV_Use_CutTool", Untouched)));
    default: return {};
    }
});

const Guide press("SugarMaking1_View", [](const View& view) -> Plan {
    using enum game::sugar::PressStep::Name;
    switch (view.step()) {
    case SwitchOn: return tap(view, view.seen("SMV1_Machine_off"));
    // The goal is wherever the arrow points at this moment; without an arrow the cane is held
    // still.
    case Feed: return carry(view, view.seen("SMV_SugarcanRoa_Thumb"), view.arrowTip());
    case SwitchOff: return tap(view, view.seen("SMV1_Machine_on"));
    default: return {};
    }
});

const Guide machine("SugarMaking2_View", [](const View& view) -> Plan {
    using enum game::sugar::MachineStep::Name;
    switch (view.step()) {
    case Pour: return carry(view, view.seen("SMV2_Sugercan_Jug_"), view.arrowTip());
    case SwitchOn: return tap(view, view.seen("COMV_Machine_off"));
    case SwitchOff: return tap(view, view.seen("COMV_Machine_on"));
    default: return {};
    }
});

}  // namespace
}  // namespace playtest
