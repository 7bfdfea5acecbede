/*
 * Plays the corn field by turning each step into a tool and a goal. Digging, covering and watering
 * use the shared moves, and a step that is not listed waits.
 */
#include "levels/corn/corn.h"
#include "tools/playtest/guide.h"

namespace playtest {
namespace {

const Guide field("CornMaking_View", [](const View& view) -> Plan {
    using enum game::corn::CornStep;
    switch (view.step()) {
    case Dig: return dig(view);
    case Sow:
        // The bowl stays the tool throughout, while the goal passes to another seed once this one
        // is no longer untouched.
        return carry(view, view.seen("CMV_Corn_Bowl"),
                     view.middle(view.tagged("CMV_Corn_Seeds", game::Untouched)));
    case Cover: return cover(view);
    case Water: return water(view, "CMV_Corn_Seeds", {-0.1, 0.4});
    case Scare: return carry(view, view.seen("CMV_Scare_Thumb"), view.middle(view.seen("CMV_Crow_Frame_")));
    case Harvest:
        return carry(view, view.seen("CMV_Corn.png"), view.middle(view.seen("CMV_Corn_Bucket_Back")));
    default: return {};
    }
});

}  // namespace
}  // namespace playtest
