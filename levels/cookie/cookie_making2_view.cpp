// Flour, water, sugar and honey go into the mixer, and its jug pours the dough into four moulds.

#include "levels/common/hopper.h"
#include "levels/common/machine_switch.h"
#include "levels/cookie/cookie.h"
#include "levels/cookie/produce.h"

namespace game {
namespace {

using namespace cookie;

Setting_Panel* COMV2_STN = nullptr;
Hand_Indication* COMV2_Hand = nullptr;

using enum MixerStep::Name;
// Tag for what has done its work: the held ingredient, its framed container and the tray.
constexpr int Poured = 1;

constexpr Vec2 mixerPlace{502, 234};
constexpr Vec2 jugPlace{813, 117};
// The funnel as drawn: its rim, its foot on the mixer, and its left edge.
constexpr double funnelRim = 450;
constexpr double funnelFoot = 340;
constexpr double funnelLeft = 300;
// How far above the rim a container flies home, so that it clears the rim rather than grazes it.
constexpr double overTheRim = 10;
constexpr double frameTime = 0.15;

/// An ingredient whose pour is drawn in frames. Times count from the drop.
struct Pour {
    // Serves three times over: the Drag_Sprite is put here, and the container and the stream are
    // both drawn here.
    Vec2 place;
    std::string container;
    int tipFrames;
    std::string stream;
    int streamFrames;  ///< The last three loop.
    std::string sound;
    bool soundLoops = true;
    // Has to leave time for the tipping and the stream's first run: for the flour 4 * 0.15 + 8 *
    // 0.15 = 1.8 s, after which the stream loops until 3.2.
    double streamEnds = 3.2;
    // Slightly later than streamEnds, so that the container does not turn back while the stream
    // still shows.
    double tipsBack = 3.22;
};

const Pour flourPour{.place = {191, 444},
                     .container = "COMV2_Use_Floor_Bag_",
                     .tipFrames = 4,
                     .stream = "COMV2_Use_Floor_",
                     .streamFrames = 8,
                     .sound = "maker_pouring_sugar 2.mp3"};
const Pour waterPour{.place = {459, 470},
                     .container = "COMV2_Use_WaterJug_",
                     .tipFrames = 3,
                     .stream = "COMV2_Use_Water_",
                     .streamFrames = 6,
                     .sound = "pouring2.mp3",
                     .soundLoops = false,
                     .streamEnds = 3,
                     .tipsBack = 3.1};
const Pour honeyPour{.place = {459, 480},
                     .container = "COMV2_Use_HonyBottol_",
                     .tipFrames = 4,
                     .stream = "COMV2_Use_Hony_",
                     .streamFrames = 7,
                     .sound = "pour_liquid.mp3"};

/// Where the jug goes after each mould: on to the next, and in the end off the stage.
constexpr struct {
    // Starting at {731, 289}, the jug stops at {799, 323}, {873, 290} and {805, 256}, and then
    // leaves to x 1305. fillMould() uses one entry for each mould, the last included, so there
    // must be at least as many entries as moulds.
    Vec2 by;
    double seconds;
} jugMoves[]{{{68, 34}, 0.3}, {{74, -33}, 0.3}, {{-68, -34}, 0.3}, {{500, 0}, 0.5}};

// Each ingredient takes the same path: its drag reaction waits until droppedInHopper() answers
// true, the pouring runs by itself on timed actions, and ingredientAdded() ends the step. Flour,
// water and honey share pourIn(), which swaps the held picture for drawn frames, while the sugar
// is tipped as the Drag_Sprite itself. The sprites are made by the member initialisers, so the
// constructor's body can already hand them to the switch and the steps.
class CookieMaking2_View : public ActivityScene {
public:
    static std::unique_ptr<Scene> createScene() {
        return Scene::of<CookieMaking2_View>("CookieMaking2_View");
    }

    CookieMaking2_View()
        : ActivityScene({.panel = COMV2_STN,
                         .hand = COMV2_Hand,
                         .screenName = "CookieMaking2_View",
                         .arrowOffset = {0, 80},
                         .arrowLook = {.wait = arrowAtOnce, .scale = 0.5},
                         .next = oven}) {
        machineSwitch.set({.button = Mixer_Switch,
                           .onPicture = "COMV2_Machine_On.png",
                           .sound = "Mixer run.mp3",
                           .parts = {Mixer_Body, Mixer_Switch, Mixer_Back, Jug_Fill, Whisk},
                           .buttonArrow = {0, 80}});
        // The tray stands far to the right, at x 2005, whereas the ingredients wait at negative x,
        // so its side has to be given.
        toolWaitsAt(Cookie_Tray, Right);
        setStep(AddFlour, ingredientStep(Flour_Bag, bringing, &CookieMaking2_View::Floor_Action));
        // Each ingredient's step names only its own container, so the one before leaves, and the
        // new one starts to come 0.52 s into the step.
        setStep(AddWater,
                ingredientStep(Water_Jug, swappingLate, &CookieMaking2_View::Water_Action, {0.9, 0.7}));
        setStep(AddSugar, ingredientStep(Sugar_Packet, swappingLate, &CookieMaking2_View::Sugar_Action));
        setStep(AddHoney, ingredientStep(Honey_Bottle, swappingLate, &CookieMaking2_View::Honey_Action));
        setStep(SwitchOn, withTools(machineSwitch.onStep(&CookieMaking2_View::mix), Tools::none(),
                                    {.hintAfter = afterLateArrival}));
        setStep(SwitchOff, machineSwitch.offStep([this] { praiseAndFinish(Mixer_Switch->position()); }));
        // The jug is the tool, yet it is not listed among the tools: it already stands at the
        // mixer, and only the tray has to be brought in.
        setStep(FillMoulds, {.tools = {Cookie_Tray},
                             .change = {.hintAfter = afterLateArrival},
                             .tool = Mixer_Jug,
                             .grip = {.picture = "COMV2_Move_Jug_3.png", .anchor = {0.1, 0.35}},
                             .picked = &CookieMaking2_View::liftJug,
                             .aim = [this] { pointAt(Cookie_Tray); },
                             .drag = &CookieMaking2_View::Fill_Cookies,
                             .release = &CookieMaking2_View::putJugBack});
        setStep(Finale, {.enter = [this] { finale([this] { present(Cookie_Tray, Item_Scale + 0.3); }); }});
    }

private:
    struct Pourer {
        // A reference, not a copy: the pours are constants at namespace scope and outlive the
        // scene.
        const Pour& pour;
        Sprite* Pour_Sprite;
        Sprite* Stream_Sprite;
    };

    // A braced list is evaluated from left to right, so the container is added before its stream.
    Pourer addPourer(const Pour& pour) { return {pour, addItem("", pour.place), addItem("", pour.place)}; }

    Step ingredientStep(Sprite* ingredient, ToolChange change, Reaction action, Vec2 anchor = {0.5, 0.5}) {
        return {.tools = {ingredient},
                .change = change,
                .tool = ingredient,
                .grip = {.anchor = anchor},
                .aim = hopper.aiming(),
                .drag = std::move(action),
                .release = &CookieMaking2_View::flyHomeOverFunnel};
    }

    // From beside or over the funnel, up until it clears the rim, across until it is past it, and down: it
    // never passes in front of the funnel. From lower down, the straight way home passes under it.
    void flyHomeOverFunnel() {
        const Vec2 at = Drag_Sprite->position();
        // How far the box's lower edge must still rise to reach 450 + 10: from 400 it is 60, and
        // from 460 or above it is nothing.
        const double rise = std::max(0.0, funnelRim + overTheRim - dragBox().y);
        // The x of the sprite's position at which the box's right edge touches the funnel's left
        // edge. With the position at 400 and the right edge at 460, it is 300 - 60 = 240.
        const double past = funnelLeft - (dragBox().right() - at.x);
        // The detour is for a box wholly above the funnel's foot whose right edge is still to the
        // right of 300; otherwise the straight way is clear of the funnel.
        if (dragBox().y > funnelFoot && past < at.x) {
            // Two corners, straight up and then straight left; flyBack() adds the last stretch
            // home.
            const std::array<Vec2, 2> over{{{at.x, at.y + rise}, {past, at.y + rise}}};
            Drag_Sprite->stopActions();
            flyBack(over);
        } else {
            stopAndFlyBack();
        }
        Reset_Began();
    }

    // An ingredient pours by itself, so the drag ends as soon as it meets the funnel.
    bool droppedInHopper(Vec2 pourPlace) {
        // False leaves everything as it was, so the callers can ask again at the next move of the
        // drag.
        if (!hopper.reached()) return false;
        Tool_Thumb->setTag(Poured);
        Drag_Sprite->setPosition(pourPlace);
        return true;
    }

    void ingredientAdded() {
        // Tool_End leads to the step's release, the flight home, so the Drag_Sprite has to be
        // visible and upright by now: pourIn() shows it and Sugar_Action() turns it back first.
        Tool_End();
        praiseAndFinish({352, 417});
    }

    void Floor_Action() { pourIn(flour); }
    void Water_Action() { pourIn(water); }
    void Honey_Action() { pourIn(honey); }

    // Runs the whole pour as actions that start together, each with its own delay from the drop.
    // For the flour: tipped at 0.6 s, stream looping from 1.8, stream hidden at 3.2, tipping back
    // from 3.22, and the held picture back at 3.67.
    void pourIn(const Pourer& pourer) {
        const auto& [pour, container, stream] = pourer;
        if (!droppedInHopper(pour.place)) return;
        // The framed container takes the place of the held picture until the pour is over.
        Drag_Sprite->setVisible(false);
        container->setTag(Poured);

        const double tipped = pour.tipFrames * frameTime;
        const int last = pour.streamFrames;
        Frame_Animation_WO_SOUND(container, 0, 1, pour.tipFrames, pour.container, 1, frameTime);
        Frame_Animation_WO_SOUND(stream, tipped, 1, last, pour.stream, 1, frameTime);
        // Takes over as the first run ends, and repeats the last three frames, 6 to 8 for the
        // flour. It has no end of its own; the hide at streamEnds takes it out of sight.
        Frame_Animation_WO_SOUND(stream, tipped + last * frameTime, last - 2, last, pour.stream, forEver,
                                 frameTime);
        // The lambda keeps a reference to the pourer until the delay is over, so pourIn() needs
        // one that lives on, as the members flour, water and honey do, and not a temporary.
        stream->run(delay(tipped), [&pourer, this] {
            if (pourer.pour.soundLoops) {
                toolSounds.loop(pourer.pour.sound);
            } else {
                toolSounds.play(pourer.pour.sound);
            }
        });
        stream->run(delay(pour.streamEnds), hide(), [this] { toolSounds.stop(); });

        // Starts from tipFrames - 1 because the last frame is already showing.
        Reverse_Frame_Animation(container, pour.tipsBack, 1, pour.tipFrames - 1, pour.container, 1,
                                frameTime);
        // The way back has one frame fewer, hence the minus: for the flour 0.6 - 0.15 = 0.45 s.
        // The container is hidden and the Drag_Sprite shown in the same moment, so that neither is
        // missing or doubled.
        container->run(delay(pour.tipsBack + tipped - frameTime), hide(), [this] {
            Drag_Sprite->setVisible(true);
            ingredientAdded();
        });
    }

    void Sugar_Action() {
        if (!droppedInHopper({437, 492})) return;
        const auto startPouring = [this] {
            Sugar_Particle->restart();
            toolSounds.play("maker_pouring_sugar 2.mp3");
        };
        // The grains and their sound start only once the packet has turned; it is upright again,
        // and the step over, after 0.2 + 1.5 + 0.2 = 1.9 s.
        Drag_Sprite->run(rotateTo(-90, 0.2), startPouring, delay(1.5), rotateTo(0, 0.2),
                         [this] { ingredientAdded(); });
    }

    void mix() {
        Frame_Animation_WO_SOUND(Whisk, 0, 2, 7, "COMV2_Whisk_", forEver, 0.07);
        Frame_Animation_WO_SOUND(Jug_Fill, 0.2, 1, 23, "COMV2_Machine_Jug_Liquid_", 1, 0.4);
        // The liquid takes 0.2 + 23 * 0.4 = 9.4 s to fill the jug; this delay has to follow any
        // change to those frames.
        Jug_Fill->run(delay(9.4), [this] { praiseAndFinish(Mixer_Jug->position()); });
    }

    // The carried picture is the whole jug, so its other two layers go and come with its front.
    void liftJug() {
        for (Sprite* layer : {Mixer_Jug_Back, Jug_Fill}) layer->setVisible(false);
    }

    void putJugBack() {
        // The layers wait out the flight, so that they do not show at the mixer before the jug's
        // front is back there.
        for (Sprite* layer : {Mixer_Jug_Back, Jug_Fill}) layer->run(delay(flyBackTime), show());
        stopAndFlyBack();
        Reset_Began();
    }

    void Fill_Cookies() {
        if (!dragBox().intersects(Cookie_Tray->box())) return;
        Reset_Began();
        Cookie_Tray->setTag(Poured);
        // The place from which the first mould is filled; jugMoves counts on from here.
        Drag_Sprite->setPosition({731, 289});
        fillMould(0);
    }

    // Fills one mould, moves the jug on and calls itself for the next from the end of that move,
    // so the moulds are filled strictly in turn. A round takes 1.95 s plus the move: 2.25 s for
    // the first three, 2.45 for the last.
    void fillMould(int mould) {
        // Reached after the last move, when the jug has already left the stage.
        if (mould == std::ssize(Tray_Mould)) return praiseAndFinish(Cookie_Tray->position());

        // Three jug frames of 0.15 s.
        constexpr double tipped = 0.45;
        // The stream's 8 frames end at 0.45 + 1.2 = 1.65 s; the mould's own 4 frames run from 1 to
        // 1.6 s, so it is full just before.
        constexpr double filled = 1.65;
        Frame_Animation_WO_SOUND(Drag_Sprite, 0, 1, 3, "COMV2_Move_Jug_", 1, frameTime);
        Frame_Animation_WO_SOUND(Jug_Stream, tipped, 1, 8, "COMV2_Move_Jug_Liquid_", 1, frameTime);
        // The stream was hidden at the end of the mould before, and at first it is made hidden, so
        // each round has to show it.
        Jug_Stream->run(delay(tipped), show(), [this] { toolSounds.play("pour_liquid.mp3"); });
        Frame_Animation_WO_SOUND(Tray_Mould[mould], 1, 1, 4, "COMV2_Cookie_Liquid_", 1, frameTime);
        Jug_Stream->run(delay(filled), hide(), [this] { toolSounds.stop(); });
        Reverse_Frame_Animation(Drag_Sprite, filled, 1, 2, "COMV2_Move_Jug_", 1, frameTime);
        // Waits for the two frames of tipping back, so that the jug travels upright.
        Drag_Sprite->run(delay(filled + 2 * frameTime), moveBy(jugMoves[mould].by, jugMoves[mould].seconds),
                         [=, this] { fillMould(mould + 1); });
    }

    // What is poured falls between the mixer's back and its body.
    MachineSwitch machineSwitch{*this};
    Hopper hopper{*this, {.mouth = {319, 367, 150, 80}, .overMouth = {361, 458}}};
    Sprite* Background = addBackdrop("COMV2_BG.png");
    Sprite* Mixer_Back = addItem("COMV2_Machine_Back.png", mixerPlace);
    const Pourer flour = addPourer(flourPour);
    const Pourer water = addPourer(waterPour);
    const Pourer honey = addPourer(honeyPour);
    ParticleSystem* Sugar_Particle =
        add<ParticleSystem>({.at = {382, 449}}, "COMV2_Sugar_Particle.plist", ParticleSystem::Grouped);
    Sprite* Mixer_Body = addItem("COMV2_Machine.png", mixerPlace);
    Sprite* Whisk = addItem("COMV2_Whisk_1.png", {408, 170});
    Sprite* Mixer_Switch = addItem("COMV2_Machine_Off.png", {527, 201});
    Sprite* Mixer_Jug_Back = addItem("COMV2_Machine_Jug_Back.png", jugPlace);
    Sprite* Jug_Fill = addItem("", {797, 148});
    Sprite* Mixer_Jug = addItem("COMV2_Machine_Jug_Up.png", jugPlace);
    Sprite* Cookie_Tray = addItem("COMV2_Cookie_Plate.png", {2005, 196});
    std::vector<Sprite*> Tray_Mould = addMoulds(Cookie_Tray, Filled::No);
    Sprite* Flour_Bag = addItem("COMV2_FloorBag_Thumb.png", {-874, 143});
    Sprite* Water_Jug = addItem("COMV2_WaterJug_Thumb.png", {-849, 168});
    Sprite* Sugar_Packet = addItem("COMV2_Sugar_Thumb.png", {-868, 169});
    Sprite* Honey_Bottle = addItem("COMV2_Hony_Thumb.png", {-865, 168});
    // A child of the Drag_Sprite, so it travels with the jug from mould to mould; its place is
    // measured in that sprite's space.
    Sprite* Jug_Stream = Drag_Sprite->addSprite("", {.at = {364.53, 81.7}, .visible = false});
};

}  // namespace

const SceneMaker cookie::mixer{CookieMaking2_View::createScene, {"cookie/kitchen", "cookie/mixer", "panel"}};

}  // namespace game
