#include "tools/playtest/guide.h"

namespace playtest {
namespace {

// Only once the arrow is on her: until then she is busy.
Plan carryHen(const View& view, Vec2 goal) {
    return {.press = view.arrowTip() ? view.middle(view.skeleton()) : std::nullopt, .goal = goal};
}

const Guide hen("Egg_Hatching", [](const View& view) -> Plan {
    constexpr Vec2 bristles{0.4, 0.25};
    const Sprite* wetHen = view.all("EHV_DummyHen").front();

    switch (view.step()) {
    case 0: {
        // The finger keeps moving after the last dropping is gone, as that is what ends the step.
        const auto poo = view.middle(view.tagged("EH_Chiken_Poo", game::Untouched));
        return carry(view, view.seen("EH_Broom_"), view.fingerFor(poo, bristles).value_or(stageCentre));
    }
    case 1: return carry(view, view.seen("EHV_Shower"), view.middle(wetHen));
    case 2: return carry(view, view.seen("EHV_Towel"), view.middle(wetHen));
    case 3: return tap(view, view.seen("EHV_WaterJug_"));
    case 5: return tap(view, view.seen("EHV_Packet"));
    case 7: return carryHen(view, view.seen("EH_Nest_1")->position());
    case 8: return tap(view, view.seen("EH_Radio_1"));
    case 9: return carryHen(view, {95, 350});
    case 10: {
        const Sprite* egg = view.tagged("EHV_Egg", game::Untouched);
        return carry(view, egg, view.middle(view.seen("CMV_Corn_Bucket_Back")));
    }
    default: return {};
    }
});

}  // namespace
}  // namespace playtest
