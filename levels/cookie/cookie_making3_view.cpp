// The tray is baked in the oven; the cookies go on a plate and get their toppings.

#include "levels/common/activity_scene.h"
#include "levels/cookie/cookie.h"
#include "levels/cookie/produce.h"

namespace game {
namespace {

using namespace cookie;

Setting_Panel* COMV3_STN = nullptr;
Hand_Indication* COMV3_Hand = nullptr;

using enum OvenStep::Name;

// Tags. Each runs on from Untouched.
enum DoorTag { OpenedToLoad = 1, ClosedOverTray, OpenedToUnload };
// The number the tray carries once trayPutDown has accepted it: InOven after loading, TakenOut
// after unloading.
enum TrayTag { InOven = 1, TakenOut };
enum SwitchTag { Baking = 1, SwitchedOff };
constexpr int Used = 1;

// Tap area for the two steps that find the door shut, Open and Reopen. Close uses openDoor
// instead, and the switch steps use the switch's own box.
constexpr Rect closedDoor{215, 139, 341, 295};
constexpr Rect openDoor{302, 41, 252, 132};
constexpr Vec2 trayOutside{1005, 196};
// Serves twice: loading sets the tray down here, and unloading names it as the tray's home.
// trayOutside plays the opposite part in each of those steps.
constexpr Vec2 trayInside{349, 236};
// Where the shaker is placed before it shakes. Each round of the shake also ends here, so the
// relative moves do not add up to a drift.
constexpr Vec2 overPlate{606, 274};
constexpr Vec2 arrowOffset{0, 80};
constexpr const char* doorFrames = "COMV3_Ovan_Door_";

// A step ends in one of its reactions, through praiseAndFinish or moveOn. Tags on the door, the
// switch and the cookies record what has been done, and the same door and switch serve several
// steps with a different tag each time.
class CookieMaking3_View : public ActivityScene {
public:
    static std::unique_ptr<Scene> createScene() {
        return Scene::of<CookieMaking3_View>("CookieMaking3_View");
    }

    CookieMaking3_View()
        : ActivityScene({.panel = COMV3_STN,
                         .hand = COMV3_Hand,
                         .screenName = "CookieMaking3_View",
                         .toolSide = Right,
                         .arrowOffset = arrowOffset,
                         .arrowLook = {.wait = arrowAtOnce, .scale = 0.5},
                         .next = eating}) {
        // The members below are initialised before this body runs, so the door and the switch can
        // already be asked where they are. With the door at {434, 234} its arrow goes to {434,
        // 314}.
        const Vec2 doorArrow = Oven_Door->position() + arrowOffset;
        const Vec2 switchArrow = Oven_Switch->position() + arrowOffset;
        const Rect knob = Oven_Switch->box();
        // The other tools keep to the scene's toolSide, Right. The plate starts beyond the left
        // edge, at x = -404, so it needs a side of its own.
        toolWaitsAt(Serving_Plate, Left);
        setStep(Open,
                tapStep(Oven_Door, OpenedToLoad, closedDoor, doorArrow, &CookieMaking3_View::swingOpen));
        setStep(Load, {.tools = {Cookie_Tray},
                       .tool = Cookie_Tray,
                       .grip = {.ownHome = trayOutside},
                       .touch = &CookieMaking3_View::catchTray,
                       .aim = [this] { showArrow(trayInside + arrowOffset); },
                       .drag = &CookieMaking3_View::Cookie_Plate_Action});
        setStep(Close,
                tapStep(Oven_Door, ClosedOverTray, openDoor, {443, 116}, &CookieMaking3_View::swingShut));
        setStep(SwitchOn, tapStep(Oven_Switch, Baking, knob, switchArrow, &CookieMaking3_View::bake));
        setStep(SwitchOff,
                tapStep(Oven_Switch, SwitchedOff, knob, switchArrow, &CookieMaking3_View::switchOff));
        setStep(Reopen,
                tapStep(Oven_Door, OpenedToUnload, closedDoor, doorArrow, &CookieMaking3_View::swingOpen));
        // The same tray and the same touch handler as in Load, but the home is now trayInside and
        // the drag is tested against the marker outside.
        setStep(Unload, {.enter = &CookieMaking3_View::Tool_Indication,
                         .tool = Cookie_Tray,
                         .grip = {.ownHome = trayInside},
                         .touch = &CookieMaking3_View::catchTray,
                         .picked = [this] { Cookie_Tray->setZ(2); },  // over the door
                         .aim = [this] { pointAt(Tray_Out_Marker); },
                         .drag = &CookieMaking3_View::Cookie_Plate_Action1});
        // Any cookie that is still Untouched may be brought, while the hint points at the first of
        // them. Cookie_Put_Plate_Action tags each one as it lands, which moves the hint on.
        setStep(Serve, {.tools = {Cookie_Tray, Serving_Plate},
                        .change = swappingLate,
                        .enter = &CookieMaking3_View::takeOvenAway,
                        .hint = [this] { pointAt(firstTagged(Tray_Cookie, Untouched)); },
                        .touch = [this] { tryPickFirst(Tray_Cookie); },
                        .aim = [this] { pointAt(Serving_Plate); },
                        .drag = &CookieMaking3_View::Cookie_Put_Plate_Action});
        setStep(Sprinkle, {.tools = {Serving_Plate, Shaker},
                           .change = swappingLate,
                           .tool = Shaker,
                           .grip = {.anchor = {0.5, 0.5}},
                           .aim = [this] { pointAt(Serving_Plate); },
                           .drag = &CookieMaking3_View::TootiFruti_Action});
        setStep(Finale, {.tools = {Serving_Plate},
                         .enter = [this] { finale([this] { present(Serving_Plate, Item_Scale + 0.3); }); }});
    }

private:
    /// A step that waits for one tap in `area`, which gives a part of the oven its next tag.
    Step tapStep(Sprite* part, int tag, Rect area, Vec2 arrow, Reaction tapped) {
        // The closure is kept in the step and runs long after tapStep has returned, so it copies
        // the parameters. Captured by reference, they would be gone by the first tap.
        const auto touch = [=, this] {
            // The tag makes the step answer once. In Close the door still carries OpenedToLoad
            // (1), so the first tap passes and sets 2; a second tap finds 2 and is ignored while
            // the door is still swinging.
            if (part->tag() == tag || !area.contains(Touch_Point)) return;
            Tap_Sound();
            part->setTag(tag);
            tapped(*this);
        };
        return {.enter = &CookieMaking3_View::Tool_Indication,
                .hint = [=, this] { showArrow(arrow); },
                .touch = touch};
    }

    void ovenAnswered() { praiseAndFinish(Oven_Door->position()); }

    void swingOpen() {
        toolSounds.play("door_close.mp3");
        Frame_Animation_WO_SOUND(Oven_Door, 0, 1, 7, doorFrames, 1, 0.2);
        // The wait matches the animation above: 7 frames at 0.2 make 1.4. swingShut pairs 6 frames
        // with 1.2 in the same way, so change both numbers together.
        Oven_Door->run(delay(1.4), [this] { ovenAnswered(); });
    }

    void swingShut() {
        toolSounds.play("door_close.mp3");
        Reverse_Frame_Animation(Oven_Door, 0, 1, 6, doorFrames, 1, 0.2);
        Oven_Door->run(delay(1.2), [this] { ovenAnswered(); });
    }

    void bake() {
        Oven_Switch->setPicture("COMV3_Ovan_on.png");
        toolSounds.loop("ovan_running.mp3");
        // The step stays open until the timer has run its 3 seconds. Only then does the dough turn
        // into cookies, and the running sound is stopped first because a loop would otherwise play
        // on under the closing chime.
        Oven_Timer->run(progressTo(100, 3), [this] {
            for (Sprite* dough : Tray_Cookie) dough->setPicture("COMV3_Cookie.png");
            toolSounds.stopLoop();
            toolSounds.play("oven_ok.mp3");
            ovenAnswered();
        });
    }

    void switchOff() {
        Oven_Switch->setPicture("COMV3_Ovan_off.png");
        ovenAnswered();
    }

    // The tray can be caught as it slides. The rest of that slide would carry it out of wherever it is put.
    void catchTray() {
        // Checked before the slide is stopped, so that a touch elsewhere does not freeze the tray
        // halfway in.
        if (!touched(Cookie_Tray)) return;
        Cookie_Tray->stopActions();
        tryPick(Cookie_Tray);
    }

    // Shared by loading and unloading. It returns false and changes nothing while the dragged
    // picture is off the marker, so the drag handlers can call it again and again; true means the
    // tray now stands at `place` with its new tag.
    bool trayPutDown(const Sprite* marker, Vec2 place, TrayTag tag) {
        if (!dragBox().intersects(marker->box())) return false;
        Reset_Began();
        toolSounds.play("Put_Sfx.mp3");
        Cookie_Tray->setTag(tag);
        Cookie_Tray->setPosition(place);
        return true;
    }

    void Cookie_Plate_Action() {
        if (!trayPutDown(Tray_In_Marker, trayInside, InOven)) return;
        Oven_Door->setZ(1);  // it closes over the tray
        praiseAndFinish(trayInside);
    }

    void Cookie_Plate_Action1() {
        if (!trayPutDown(Tray_Out_Marker, trayOutside, TakenOut)) return;
        // Nothing waits for this closing, unlike the one in swingShut: the step is praised while
        // the door is still moving.
        Reverse_Frame_Animation(Oven_Door, 0, 1, 6, doorFrames, 1, 0.15);
        // Picking raised the tray to 2, above the door's 1. This puts it below the door's level
        // again.
        Cookie_Tray->setZ(0);
        praiseAndFinish(trayOutside, 0.3);
    }

    void takeOvenAway() {
        // The list needs its type spelled out: Oven_Timer is a ProgressTimer and the others are
        // Sprites, so no common element type could be deduced.
        for (Node* part : std::initializer_list<Node*>{Oven_Switch, Oven_Door, Oven_Timer, Oven_Body}) {
            part->run(slidingOut(Left));
        }
    }

    // The plate fills in its own order, whichever cookie is brought.
    void Cookie_Put_Plate_Action() {
        if (!dragBox().intersects(Serving_Plate->box())) return;
        putDown(Serving_Plate->position());
        Sprite* Picked_Cookie = Tool_Thumb;
        Picked_Cookie->setTag(Used);
        // Cookies_Plated is the index of the next hidden cookie and, once raised, the number
        // served. The first cookie brought shows entry 0 even if it came from the tray's last
        // mould. Tray and plate hold four each, so the index stays within 0 to 3.
        Plate_Cookie[Cookies_Plated++]->setVisible(true);
        moveOn(Cookies_Plated == std::ssize(Plate_Cookie));
    }

    void TootiFruti_Action() {
        if (!dragBox().intersects(Serving_Plate->box())) return;
        Reset_Began();
        Shaker->setTag(Used);
        // The bits appear one after another, 0.1 apart. With 24 of them the first starts at 0.1
        // and the last at 2.4, during the first of the two shakes.
        for (int turn = 1; Sprite * bit : Topping) bit->run(delay(0.1 * turn++), fadeIn(0.2));

        const auto start = [this] {
            Shaker_Particle->restart();
            toolSounds.loop("shake_salt.mp3");
        };
        // The repeated pair cancels itself out; the four moves after it leave the shaker {110, 0}
        // away, and moveTo takes that back. One round lasts 1.2 + 1.6 + 0.2 = 3 seconds.
        const Action shake = sequence(repeat(2, moveBy({50, 10}, 0.3), moveBy({-50, -10}, 0.3)),
                                      moveBy({20, -20}, 0.4), moveBy({90, 20}, 0.4), moveBy({-90, -20}, 0.4),
                                      moveBy({90, 20}, 0.4), moveTo(overPlate, 0.2));
        const auto stop = [this] {
            toolSounds.stopLoop();
            Shaker_Particle->stop();
        };
        Drag_Sprite->setPosition(overPlate);
        // Sound and particles begin after the tilt and end before the shaker is turned upright.
        // The step finishes only in the last callback, about 6.4 seconds after the drop.
        Drag_Sprite->run(rotateBy(-90, 0.2), start, repeat(2, shake), stop, rotateTo(0, 0.2), [this] {
            Tool_End();
            praiseAndFinish(Serving_Plate->position());
        });
    }

    // An invisible sprite that only lends its box to the drop tests. The scale sets how large the
    // target is.
    Sprite* addMarker(Vec2 at, double scale) {
        return addSprite("COMV3_Ovan_off.png", {.at = at, .scale = scale, .visible = false});
    }

    // Initialisers run in the order of declaration, so a holder must stay above what is put on it:
    // Cookie_Tray before Tray_Cookie, Serving_Plate before Plate_Cookie and Topping.
    Sprite* Background = addBackdrop("COMV2_BG.png");
    Sprite* Oven_Body = addItem("COMV3_Ovan.png", {354, 281});
    Sprite* Oven_Switch = addItem("COMV3_Ovan_off.png", {604, 395});
    ProgressTimer* Oven_Timer = add<ProgressTimer>({.at = {605, 270}, .scale = Item_Scale},
                                                   "COMV3_Ovan_Progress.png", Vec2{1, 0}, Vec2{0, 1});
    Sprite* Oven_Door = addItem(numbered(doorFrames, 1), {434, 234});
    Sprite* Cookie_Tray = addItem("COMV2_Cookie_Plate.png", trayOutside + Vec2{toolSlide, 0});
    std::vector<Sprite*> Tray_Cookie = addMoulds(Cookie_Tray, Filled::Yes);
    Sprite* Tray_Out_Marker = addMarker(trayOutside, Item_Scale);
    Sprite* Serving_Plate = addItem("COMV3_Plate.png", {-404, 157});
    std::vector<Sprite*> Plate_Cookie = addCookies(Serving_Plate, Filled::No);
    std::vector<Sprite*> Topping = addToppings(Serving_Plate, Filled::No);
    Sprite* Shaker = addItem("COMV3_Tootifruti_Thumb.png", {2032, 217});
    Sprite* Tray_In_Marker = addMarker({355, 265}, Item_Scale - 0.3);
    // As a child of Drag_Sprite it follows the shaker's moves. Its own rotation of 90 and the tilt
    // of -90 cancel out while it pours.
    ParticleSystem* Shaker_Particle =
        Drag_Sprite->add<ParticleSystem>({.at = {49.34, 252.83}, .scale = 1 / Item_Scale, .rotation = 90},
                                         "Tootifruti_particls.plist", ParticleSystem::Grouped);
    int Cookies_Plated = 0;
};

}  // namespace

const SceneMaker cookie::oven{CookieMaking3_View::createScene, {"cookie/kitchen", "cookie/oven", "panel"}};

}  // namespace game
