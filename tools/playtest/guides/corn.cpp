#include "tools/playtest/guide.h"

namespace playtest {
namespace {

const Guide field("CornMaking_View", [](const View& view) -> Plan {
    switch (view.step()) {
    case 0: return dig(view);
    case 1:
        return carry(view, view.seen("CMV_Corn_Bowl"),
                     view.middle(view.tagged("CMV_Corn_Seeds", game::Untouched)));
    case 2: return cover(view);
    case 3: return water(view, "CMV_Corn_Seeds", {-0.1, 0.4});
    case 4: return carry(view, view.seen("CMV_Scare_Thumb"), view.middle(view.seen("CMV_Crow_Frame_")));
    case 5: return carry(view, view.seen("CMV_Corn.png"), view.middle(view.seen("CMV_Corn_Bucket_Back")));
    default: return {};
    }
});

}  // namespace
}  // namespace playtest
