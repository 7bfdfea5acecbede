/*
 * Chooses the moves for the tomato field and the ketchup machine from the step. Both scenes take
 * their tomatoes from the top down through one helper, which is told whether to look inside the
 * basket or outside it.
 */
#include "levels/ketchup/ketchup.h"
#include "tools/playtest/guide.h"

namespace playtest {
namespace {

using game::Untouched;

/// The highest that can be seen, of those in the basket or of the others.
const Sprite* highestTomato(const View& view, bool inBasket) {
    // Taken from the full list, so that a tomato's parent can be compared with the basket whether
    // or not the basket can be seen.
    const Sprite* basket = view.all("CMV_Corn_Bucket_Back").front();
    const Sprite* highest = nullptr;
    for (const Sprite* tomato : view.all("TKM_Tomato.png")) {
        // With `inBasket` false this drops the basket's own tomatoes, and with it true all the
        // others.
        if (!view.sees(*tomato) || (tomato->parent() == basket) != inBasket) continue;
        // Only a greater y replaces the choice, so of heights 120, 180 and 180 the second tomato
        // is kept.
        if (!highest || tomato->position().y > highest->position().y) highest = tomato;
    }
    return highest;
}

const Guide field("Tomato_Ketchup_Making", [](const View& view) -> Plan {
    using enum game::ketchup::FieldStep::Name;
    switch (view.step()) {
    case Dig: return dig(view);
    case Pluck: return pluck(view, "TKM", "TKM_Side_Panel");
    case Sow:
        return carry(view, view.seen("TKM_Seed.png"), view.middle(view.tagged("TKM_Flower_Seed", Untouched)));
    case Cover: return cover(view);
    case Water: return water(view, "TKM_Flower_Seed", {-0.1, 0.1});
    case Gather:
        return carry(view, highestTomato(view, false), view.middle(view.seen("CMV_Corn_Bucket_Back")));
    default: return {};
    }
});

const Guide machine("Tomato_Ketchup_Machine", [](const View& view) -> Plan {
    using enum game::ketchup::MachineStep::Name;
    // Every ingredient has the same goal, so it is looked up once, ahead of the switch.
    const std::optional<Vec2> hopper = view.middle(view.seen("TKMachine_Ketchup_Machine_Back"));
    switch (view.step()) {
    case Tomatoes: return carry(view, highestTomato(view, true), hopper);
    case Salt: return carry(view, view.seen("TKMachine_Salt"), hopper);
    case Garlic: return carry(view, view.seen("TKMachine_Garlic_Powder.png"), hopper);
    case Sugar: return carry(view, view.seen("TKMachine_Sugar"), hopper);
    // The picture shows the present state, so switching on means tapping the Off picture, and
    // switching off the On one.
    case SwitchOn: return tap(view, view.seen("TKMachine_Ketchup_Machine_Off"));
    case SwitchOff: return tap(view, view.seen("TKMachine_Ketchup_Machine_On"));
    default: return {};
    }
});

}  // namespace
}  // namespace playtest
