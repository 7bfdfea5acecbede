/*
 * Chooses the moves for the potato field from its step. The spade's jobs are the shared ones;
 * plucking, pouring and collecting have helpers here, which look at what is in the hand to tell
 * the two halves of a job apart.
 */
#include "levels/potato/potato.h"
#include "tools/playtest/guide.h"

namespace playtest {
namespace {

using game::Untouched;

Plan pluck(const View& view) {
    const bool holding = view.carried().pictureName() == "PMV_Plucker_2.png";
    // One drag has two goals: the insect until the held picture changes to PMV_Plucker_2.png, then
    // the dish.
    const Sprite* target = holding ? view.seen("PMV_Dish") : view.tagged("PMV_Insect_1", Untouched);
    return carry(view, view.seen("PMV_Plucker_1"), view.fingerFor(view.middle(target), {0.1, 0.6}));
}

/// A sack pours where the arrow points.
Plan pour(const View& view, std::string_view sack) { return carry(view, view.seen(sack), view.arrowTip()); }

Plan collect(const View& view) {
    const Sprite* basket = view.seen("CMV_Corn_Bucket_Back");
    const Sprite* potato = view.seen("PMV_SeedPotato");
    // An empty hand taps a potato, unless that one is already in the basket. With a full hand the
    // plan is only a goal.
    if (!view.toolInHand()) return potato && potato->parent() != basket ? tap(view, potato) : Plan{};
    return {.goal = view.fingerFor(view.middle(basket), {0.5, 0.3})};
}

const Guide field("Potato_Making", [](const View& view) -> Plan {
    using enum game::potato::PotatoStep;
    constexpr int grown = 1;
    switch (view.step()) {
    case Dig: return dig(view);
    case Pluck: return pluck(view);
    case Plant: return pour(view, "PMV_PotatoSeed");
    case Fertilise: return pour(view, "PMV_Fertilizer");
    case Cover: return cover(view);
    case Water:
        // Here the holes are watered and wait as Untouched, so the shared move, which looks for
        // Sown, does not fit.
        return carry(view, view.seen("CMV_Water_Can_Thumb"),
                     view.fingerFor(view.middle(view.tagged("CMV_Hole", Untouched)), {-0.1, 0.5}));
    // Only a plant tagged as grown is pulled; until there is one, the plan is empty.
    case Pull: return tap(view, view.tagged("PMV_GrowTree", grown));
    case Collect: return collect(view);
    default: return {};
    }
});

}  // namespace
}  // namespace playtest
