#include "tools/playtest/guide.h"

namespace playtest {
namespace {

using game::Untouched;

const Guide field("SugarMaking_View", [](const View& view) -> Plan {
    constexpr Vec2 workingEnd{0.15, 0.2};
    switch (view.step()) {
    case -3:
        return carry(view, view.seen("HM_LeafTool"),
                     view.fingerFor(view.middle(view.tagged("HM_Leaf_", Untouched)), workingEnd));
    case -2:
        return carry(view, view.seen("HM_LeafPan"),
                     view.fingerFor(view.middle(view.seen("HM_Leaf_1.png")), workingEnd));
    case -1: return carry(view, view.seen("HM_LeafPan2"), view.arrowTip());
    case 0: return dig(view);
    case 1:
        return carry(view, view.seen("SMV_Seed_Thumb"),
                     view.middle(view.tagged("SMV_Sugarcan_Seeds", Untouched)));
    case 2: return cover(view);
    case 3: return water(view, "SMV_Sugarcan_Seeds", {-0.1, 0.4});
    case 4:
        return carry(view, view.seen("SMV_CutTool_Thumb"),
                     view.middle(view.tagged("SMV_Use_CutTool", Untouched)));
    default: return {};
    }
});

const Guide press("SugarMaking1_View", [](const View& view) -> Plan {
    switch (view.step()) {
    case 0: return tap(view, view.seen("SMV1_Machine_off"));
    case 1: return carry(view, view.seen("SMV_SugarcanRoa_Thumb"), view.arrowTip());
    case 2: return tap(view, view.seen("SMV1_Machine_on"));
    default: return {};
    }
});

const Guide machine("SugarMaking2_View", [](const View& view) -> Plan {
    switch (view.step()) {
    case 0: return carry(view, view.seen("SMV2_Sugercan_Jug_"), view.arrowTip());
    case 1: return tap(view, view.seen("COMV_Machine_off"));
    case 2: return tap(view, view.seen("COMV_Machine_on"));
    default: return {};
    }
});

}  // namespace
}  // namespace playtest
