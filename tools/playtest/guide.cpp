/*
 * Builds the moves that the scenes' guides share, and keeps the table that finds a guide by its
 * scene's class name. The moves that use a tool end in carry, which picks where the finger goes
 * down while its caller works out the goal. Only the table outlasts a call: each move is worked
 * out afresh from the pictures and tags in the view.
 */
#include "tools/playtest/guide.h"

#include "levels/common/field_scene.h"

namespace playtest {
namespace {

using Field = game::FieldScene;

// The table is made on the first call, so guides at namespace scope in other source files can
// enter it in whatever order they are constructed.
std::map<std::string, Guide::Advice>& guides() {
    static std::map<std::string, Guide::Advice> all;
    return all;
}

// `from` has the tag `begun` between a spot's two strokes, when the soil must go to `to`.
Plan shovel(const View& view, std::string_view from, int waiting, int begun, std::string_view to) {
    constexpr Vec2 blade{0.25, 0.2};
    const Sprite* started = view.tagged(from, begun);
    const std::vector<const Sprite*> froms = view.all(from);
    // A spot's two pictures pair up by their place in the two lists: if the begun one is third in
    // `from`, the goal is the third in `to`. Both lists must keep the same order.
    const Sprite* target = started ? view.all(to).at(std::ranges::find(froms, started) - froms.begin())
                                   : view.tagged(from, waiting);
    return carry(view, view.seen("CMV_Dig_Thumb"), view.fingerFor(view.middle(target), blade));
}

}  // namespace

Plan tap(const View& view, const Node* node) {
    return node && view.sees(*node) ? Plan{.press = view.middle(node)} : Plan{};
}

Plan carry(const View& view, const Node* tool, std::optional<Vec2> goal) {
    // When the tool can't be seen, as when it has become the thing in the hand, the press falls
    // back to what is carried. If that can't be seen either, the press is empty but the goal still
    // stands.
    return {.press = tap(view, tool && view.sees(*tool) ? tool : &view.carried()).press, .goal = goal};
}

Plan dig(const View& view) {
    return shovel(view, "CMV_Dig.png", game::Untouched, Field::Dug, "CMV_Sand.png");
}
Plan cover(const View& view) {
    // Digging with the pictures swapped: the heap is what waits, and the hole is where its soil
    // goes.
    return shovel(view, "CMV_Sand.png", Field::Heaped, Field::TakenBack, "CMV_Dig.png");
}

Plan water(const View& view, std::string_view seed, Vec2 spout) {
    // With no seed left at Sown the plan is empty, so the can is not even picked up.
    const Sprite* dry = view.tagged(seed, Field::Sown);
    return dry ? carry(view, view.seen("CMV_Water_Can_Thumb"), view.fingerFor(view.middle(dry), spout))
               : Plan{};
}

// The strips' own rakes come first, and the one that is carried to them last.
Plan rake(const View& view) {
    const std::vector<const Sprite*> rakes = view.all("HM_Hand_Rakes");
    for (const Sprite* onStrip : rakes) {
        if (!onStrip->visible()) {
            // A hidden rake marks a strip that still needs one. With an empty hand and the last
            // rake out of sight, the search moves on to the next strip.
            if (view.toolInHand() || view.sees(*rakes.back()))
                return carry(view, rakes.back(), onStrip->position());
        } else if (onStrip != rakes.back() && view.sees(*onStrip) && !onStrip->busy()) {
            // A strip's own rake is swiped, not held: from x 200 the finger goes to x 290 and
            // lifts. A busy one is passed over.
            return {.press = onStrip->position(), .goal = onStrip->position() + Vec2{90, 0}, .swipe = true};
        }
    }
    return {};
}

// The finger keeps moving after the last strip is gone, as that is what ends the step.
Plan trowel(const View& view, std::string_view strip) {
    return carry(view, view.seen("COMV_Trowel_Thumb"),
                 view.middle(view.tagged(strip, game::Untouched)).value_or(stageCentre));
}

Plan pluck(const View& view, const std::string& prefix, std::string_view panel) {
    // The held picture tells which half of the job is on: with the prefix FMV, FMV_Pluker_Use.png
    // means that the insect is caught and the goal becomes the panel.
    const bool holding = view.carried().pictureName() == prefix + "_Pluker_Use.png";
    const Sprite* insect = view.tagged(prefix + "_Insect", game::Untouched);
    return carry(view, view.seen(prefix + "_Pluker_Thumb"),
                 holding ? view.fingerFor(view.middle(view.seen(panel)), {0.5, 0.6})
                         : view.fingerFor(view.middle(insect), {0.1, 0.6}));
}

// The class name is the key, so a second guide under the same name replaces the first.
Guide::Guide(const std::string& className, Advice advice) { guides()[className] = advice; }

Plan Guide::advise(const std::string& className, const View& view) {
    if (!guides().contains(className)) throw std::runtime_error("the walker has no guide to " + className);
    return guides().at(className)(view);
}

}  // namespace playtest
