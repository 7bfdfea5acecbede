/*
 * Chooses the next move in the cookie scenes, from the field to the eating. The field, the mixer
 * and the oven go by the step alone, and wait at a step that they don't list; the mill taps its
 * machine at every step but one; the eating scene reads the tags of its spots instead of a step.
 * Each plan moves on by itself as tags and pictures change.
 */
#include "levels/cookie/cookie.h"
#include "tools/playtest/guide.h"

namespace playtest {
namespace {

const Guide field("CookieMaking_View", [](const View& view) -> Plan {
    // Gives the finger's place that brings a point of the held tool over an untouched sprite. The
    // share may lie outside the box: -0.1 is a tenth of its width beyond the edge.
    const auto over = [&](std::string_view picture, Vec2 share) {
        return view.fingerFor(view.middle(view.tagged(picture, game::Untouched)), share);
    };
    using enum game::cookie::FieldStep::Name;
    switch (view.step()) {
    case Rake: return rake(view);
    case Sow: return carry(view, view.seen("COMV_Seeds_Thumb"), Vec2{400, 150});
    case Bury: return trowel(view, "COMV_Flatten_Land_");
    case Water: return carry(view, view.seen("CMV_Water_Can_Thumb"), over("COMV_Wheat_Seeds", {-0.1, 0.6}));
    case Cut: return carry(view, view.seen("SMV_CutTool_Thumb"), over("SMV_Use_CutTool", {0.5, 0.5}));
    case Gather: return carry(view, view.seen("COMV_Plant_"), view.middle(view.seen("CMV_Corn_Bucket_Back")));
    default: return {};
    }
});

const Guide mill("CookieMaking1_View", [](const View& view) -> Plan {
    if (view.step() == game::cookie::MillStep::Tip)
        return carry(view, view.seen("CMV_Corn_Bucket_Back"), Vec2{324, 370});
    return tap(view, view.seen("COMV_Machine_o"));
});

const Guide mixer("CookieMaking2_View", [](const View& view) -> Plan {
    using enum game::cookie::MixerStep::Name;
    // All four ingredients go to this one point, so only the tool differs between those steps.
    constexpr Vec2 funnel{394, 420};
    switch (view.step()) {
    case AddFlour: return carry(view, view.seen("COMV2_FloorBag_Thumb"), funnel);
    case AddWater: return carry(view, view.seen("COMV2_WaterJug_Thumb"), funnel);
    case AddSugar: return carry(view, view.seen("COMV2_Sugar_Thumb"), funnel);
    case AddHoney: return carry(view, view.seen("COMV2_Hony_Thumb"), funnel);
    case SwitchOn:
    case SwitchOff: return tap(view, view.seen("COMV2_Machine_O"));
    case FillMoulds:
        return carry(view, view.seen("COMV2_Machine_Jug_Up"), view.middle(view.seen("COMV2_Cookie_Plate")));
    default: return {};
    }
});

const Guide oven("CookieMaking3_View", [](const View& view) -> Plan {
    const Sprite* tray = view.seen("COMV2_Cookie_Plate");
    const std::optional<Vec2> plate = view.middle(view.seen("COMV3_Plate"));
    using enum game::cookie::OvenStep::Name;
    switch (view.step()) {
    case Open:
    case Reopen: return tap(view, view.seen("COMV3_Ovan_Door_"));
    case Load: return carry(view, tray, Vec2{349, 236});
    // A bare point, pressed without asking whether anything can be seen there, unlike the taps
    // that open the door.
    case Close: return {.press = Vec2{430, 90}};
    case SwitchOn:
    case SwitchOff: return tap(view, view.seen("COMV3_Ovan_o"));
    case Unload: return carry(view, tray, Vec2{1005, 196});
    case Serve:
        for (const Sprite* cookie : view.all("COMV3_Cookie")) {
            // A cookie counts only while it is the tray's child and untouched, so those already
            // served are passed over. When none is left the step waits.
            if (cookie->parent() == tray && cookie->tag() == game::Untouched)
                return carry(view, cookie, plate);
        }
        return {};
    case Sprinkle: return carry(view, view.seen("COMV3_Tootifruti_Thumb"), plate);
    default: return {};
    }
});

const Guide eating("CookieMaking4_View", [](const View& view) -> Plan {
    for (const Sprite* spot : view.all("Eat.png")) {
        const bool isBrush = spot->visible();
        // The spots still to eat are hidden, so they are pressed by position: tap gives an empty
        // plan for what can't be seen.
        if (!isBrush && spot->tag() == game::Untouched) return {.press = spot->position()};
    }
    return {};
});

}  // namespace
}  // namespace playtest
