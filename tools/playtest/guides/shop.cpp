#include "shop/shop.h"
#include "tools/playtest/guide.h"

namespace playtest {
namespace {

// The till's slots are unseen sprites behind the notes, each named after the picture that it takes.
Plan sortNotes(const View& view) {
    const Sprite* slot = nullptr;
    for (const Sprite* sprite : view.all("SHP_Money_")) {
        if (!slot && sprite->name() == view.carried().pictureName()) slot = sprite;
    }
    return carry(view, view.seen("SHP_Money_"), view.fingerFor(view.middle(slot), {0.5, 0.5}));
}

const Guide counter("Shoping_View", [](const View& view) -> Plan {
    using enum game::shop::SaleStep;
    switch (view.step()) {
    case Wish: return tap(view, view.seen("SHP_Think_Popup"));
    case PrintBill: return tap(view, view.seen("SHP_Bill_Button"));
    case GiveBill: return carry(view, view.seen("SHP_Bill_Receipt"), Vec2{519, 330});
    case OpenTill: return tap(view, view.seen("SHP_Counter_Button"));
    case SortNotes: return sortNotes(view);
    default: return {};
    }
});

}  // namespace
}  // namespace playtest
