/*
 * Chooses the moves for the honey field, the comb and the extractor, each from its scene's step.
 * Where a step has several like things to handle, the Untouched tag picks the one to take next, so
 * the plan passes on as soon as a tag changes.
 */
#include "levels/honey/honey.h"
#include "tools/playtest/guide.h"

namespace playtest {
namespace {

using game::Untouched;
using enum game::honey::FieldStep;
using enum game::honey::CombStep;
using enum game::honey::ExtractorStep;

const Guide field("Honey_Making", [](const View& view) -> Plan {
    switch (view.step()) {
    case Rake: return rake(view);
    case SowFirstKind:
    case SowSecondKind:
    case SowThirdKind: return carry(view, view.seen("FMV_Seed"), Vec2{500, 150});
    case Bury: return trowel(view, "HM_Flatten_Land_");
    case Water:
        // The shared water move looks for seeds tagged Sown; these wait as Untouched, so the carry
        // is spelt out here.
        return carry(view, view.seen("CMV_Water_Can_Thumb"),
                     view.fingerFor(view.middle(view.tagged("FMV_Flower_Seed_", Untouched)), {-0.1, 0}));
    case TapBee: return tap(view, view.seen("HM_Bee_"));
    default: return {};
    }
});

const Guide comb("Honey_Grid_View", [](const View& view) -> Plan {
    if (view.step() != FillCells) return {};
    for (const Sprite* bee : view.all("HM_Bee_")) {
        // The name asked for also matches the buckets' pictures, which must not be taken for bees.
        const bool isBucket = bee->pictureName().starts_with("HM_Bee_Bucket");
        if (!isBucket && bee->tag() == Untouched)
            return carry(view, bee, view.middle(view.tagged("HGV_Grid", Untouched)));
    }
    return {};
});

const Guide extractor("Honey_Making_Machine", [](const View& view) -> Plan {
    switch (view.step()) {
    case OpenTank:
    case CloseTank: return tap(view, view.seen("HMM_Tank_Open_Frame_"));
    case OpenBox: return tap(view, view.seen("HMM_Table_Top"));
    case FirstFrame:
    case SecondFrame:
    // The three steps share one plan: the tag, not the step, tells which frame is still to be
    // moved.
    case ThirdFrame: return carry(view, view.tagged("HMM_Table_Honey", Untouched), Vec2{700, 460});
    case PlaceJar: return carry(view, view.tagged("HMM_Honey_Bottle.png", Untouched), Vec2{698, 123});
    case Spin: return tap(view, view.seen("HMM_Tank_Cap_Frame_"));
    default: return {};
    }
});

}  // namespace
}  // namespace playtest
