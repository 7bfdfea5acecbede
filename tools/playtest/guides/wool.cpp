/*
 * Ties three scene names to functions that turn the present View into a Plan, either a tap or a
 * carry. The sheep's plan is chosen by the step, while the two machines share one function and
 * differ only in the name of their switch.
 */
#include "levels/wool/wool.h"
#include "tools/playtest/guide.h"

namespace playtest {
namespace {

const Guide sheep("Sheep_View", [](const View& view) -> Plan {
    using enum game::wool::SheepStep;
    // Shear and Collect look for the same picture, so only the tag tells them apart: Untouched for
    // Shear, this one for Collect.
    constexpr int lying = 2;
    constexpr Vec2 bristles{0.4, 0.2};
    constexpr Vec2 blade{0.3, 0.85};
    constexpr Vec2 middle{0.5, 0.5};
    const auto bring = [&](Vec2 part, const Node* target) {
        return view.fingerFor(view.middle(target), part);
    };
    // The order matters: HangRadio carries the second match to the first, and Lullaby taps the
    // first.
    const std::vector<const Sprite*> radios = view.all("SMV_Radio_");  // on the wall, then on the ground

    switch (view.step()) {
    case Feed: return tap(view, view.seen("SMV_FeedPacket"));
    case Water: return tap(view, view.seen("SMV_Bucket_"));
    case Sweep: return carry(view, view.seen("EH_Broom_"), bring(bristles, view.seen("SMV_Poo")));
    case HangRadio: return carry(view, radios[1], bring(middle, radios[0]));
    case Lullaby: return tap(view, radios[0]);
    case Shear:
        return carry(view, view.seen("SMV_Trimmer_Thumb"),
                     bring(blade, view.tagged("SMV_Wool.png", game::Untouched)));
    case Collect:
        return carry(view, view.tagged("SMV_Wool.png", lying),
                     view.middle(view.seen("SMV_Wool_Bucket_Back")));
    default: return {};
    }
});

// Both machines are played by tapping what the arrow points at.
Plan workMachine(const View& view, std::string_view machineSwitch) {
    // With no arrow there is nothing to do yet, and the empty plan says so.
    if (!view.arrowTip()) return {};
    return tap(view, view.seen(view.step() == game::wool::Load ? "SMV_Wool_Bucket_Back" : machineSwitch));
}

const Guide spinning("Ball_Making", [](const View& view) { return workMachine(view, "SBMV_OnOff_"); });
const Guide knitting("Sweater_Making", [](const View& view) { return workMachine(view, "SMV_OnOff_"); });

}  // namespace
}  // namespace playtest
