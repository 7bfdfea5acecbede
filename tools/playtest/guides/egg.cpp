#include "levels/egg/egg.h"
#include "tools/playtest/guide.h"

namespace playtest {
namespace {

// Only once the arrow is on her: until then she is busy.
Plan carryHen(const View& view, Vec2 goal) {
    return {.press = view.arrowTip() ? view.middle(view.skeleton()) : std::nullopt, .goal = goal};
}

const Guide hen("Egg_Hatching", [](const View& view) -> Plan {
    using enum game::egg::HenStep;
    constexpr Vec2 bristles{0.4, 0.25};
    const Sprite* wetHen = view.all("EHV_DummyHen").front();

    switch (view.step()) {
    case Sweep: {
        // The finger keeps moving after the last dropping is gone, as that is what ends the step.
        const auto poo = view.middle(view.tagged("EH_Chiken_Poo", game::Untouched));
        return carry(view, view.seen("EH_Broom_"), view.fingerFor(poo, bristles).value_or(stageCentre));
    }
    case Shower: return carry(view, view.seen("EHV_Shower"), view.middle(wetHen));
    case Dry: return carry(view, view.seen("EHV_Towel"), view.middle(wetHen));
    case Water: return tap(view, view.seen("EHV_WaterJug_"));
    case Feed: return tap(view, view.seen("EHV_Packet"));
    case ToNest: return carryHen(view, view.seen("EH_Nest_1")->position());
    case SwitchOn: return tap(view, view.seen("EH_Radio_1"));
    case ToCoop: return carryHen(view, {95, 350});
    case Gather: {
        const Sprite* egg = view.tagged("EHV_Egg", game::Untouched);
        return carry(view, egg, view.middle(view.seen("CMV_Corn_Bucket_Back")));
    }
    default: return {};
    }
});

}  // namespace
}  // namespace playtest
