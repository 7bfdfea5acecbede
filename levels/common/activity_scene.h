#pragma once

#include <algorithm>
#include <map>
#include <span>

#include "levels/common/hint_moments.h"
#include "levels/common/step.h"
#include "levels/common/tool_sounds.h"
#include "shell/effects.h"
#include "shell/hand_indication.h"
#include "shell/setting_panel.h"

namespace game {

/// How a scene ends once its product is shown: the stars, and then the next scene.
struct Ending {
    /// The level's done shine, with the panel's buttons hidden; otherwise the stars come alone.
    bool shine = true;
    double handOverAfter = 2;  ///< From the stars to the next scene.
    /// Just before the next scene is asked for.
    void (*leaving)() = nullptr;
};

/// Where tools wait: `toolSlide` units to that side of their places.
enum Side { Left = -1, Right = 1 };
constexpr double toolSlide = 1000;

inline Action slidingIn(Side from) { return backOut(moveBy({-int(from) * toolSlide, 0}, 0.5)); }
inline Action slidingOut(Side to) { return backIn(moveBy({int(to) * toolSlide, 0}, 0.5)); }

/// From the start of a scene to its first step.
constexpr double firstStepAfter = 1;
/// From a step whose work is done to the next, unless the step says otherwise.
constexpr double nextStepAfter = 0.22;

/// The base of every scene in which something is made: the steps, picking, dragging and how a drag ends,
/// the hints, the control panel and the ending. A scene adds its layout, its steps and its reactions, and
/// the parts that it holds (the watering can, the rub bar, ...); it is built by its constructor;
/// docs/writing-a-scene.md shows how.
///
/// One finger at a time owns the held tool. If none does, as when a tool stays in the hand after a lift, the
/// next that lands or moves takes it over.
class ActivityScene : public Screen {
public:
    struct Setup {
        Setting_Panel*& panel;  ///< The scene's _STN and _Hand globals.
        Hand_Indication*& hand;
        std::string screenName{};  ///< What the Java side is told, if anything.
        Corner corner = TopLeft;
        int controlsZ = 3;
        int dragZ = 2;  ///< The Drag_Sprite starts in front of all else at this z.
        Side toolSide = Left;
        Vec2 arrowOffset{0, 100};
        ArrowLook arrowLook{};
        int burstZ = 2;
        int starZ = 4;  ///< Of the stars at the end.
        Vec2 fitAbout{0.5, 0};
        SceneMaker next{};  ///< None in a level's last scene.
        Transition transition{Transition::TilesToTopRight, 0.5};
        Ending ending{};
    };

    int stepNumber() const { return Step_No; }
    bool stepFinished() const { return stepFinished_; }
    bool toolInHand() const { return Tool_In_Hand; }
    /// What follows the finger, or last did.
    const Sprite& carried() const { return *carried_; }
    const Sprite& dragSprite() const { return *Drag_Sprite; }
    const Setting_Panel& panel() const { return *Panel; }

protected:
    explicit ActivityScene(Setup setup);

    /// A sprite at the usual scale.
    Sprite* addItem(const std::string& picture, Vec2 at) {
        return addSprite(picture, {.at = at, .scale = Item_Scale});
    }

    // Tables that belong together.

    /// The class of the scene, for an error that names it; also while it is being built.
    std::string className() const;
    /// Stops the game: a table of this scene does not match another.
    [[noreturn]] void tablesDisagree(const std::string& how) const;
    /// Where a node stands among them, from 0. One that is not among them stops the game.
    int indexOf(const auto& nodes, const Node* node) const {
        const auto found = std::ranges::find(nodes, node);
        if (found == std::ranges::end(nodes))
            tablesDisagree("a node was looked for in a table that lacks it");
        return int(found - std::ranges::begin(nodes));
    }
    /// A row of a table whose size the scene's own tables may not follow; past its end, the game stops.
    template <class Row>
    const Row& rowOf(std::span<const Row> rows, size_t index, const char* table) const {
        if (index >= rows.size()) {
            tablesDisagree(std::string("the table of ") + table + " has " + std::to_string(rows.size()) +
                           " rows, and row " + std::to_string(index + 1) + " was asked for");
        }
        return rows[index];
    }

    // The steps.

    /// The steps come in the order in which they are set, each under the number of its name. Before the
    /// first, `Step_No` is one less than its number; after the last, it counts on.
    void setStep(int number, Step step);
    /// Decoration, started 0.5 s after the scene.
    virtual void Enter_Effect() {}
    /// Begins the next step. The first call comes by itself, after 1 s.
    void Tool_Entry_Exit();
    /// Begins the named step now, instead of the next.
    void beginStep(int number);
    /// The step's work is done: nothing more is picked or tapped, and the next step begins after `seconds`.
    void finishStep(double seconds = nextStepAfter);
    /// The same, but the step that begins is the named one.
    void goOnTo(int number, double seconds = nextStepAfter);
    /// After a drop that ended the drag: the next step if that was the last, or else the next hint.
    void moveOn(bool last) { last ? finishStep() : hintAfter(afterDrop); }

    // Tools coming and going. The steps' tools come and go by themselves, each by its own way.

    /// The tool waits `offset` from its place, and slides in from there.
    void toolWaitsAt(Node* tool, Vec2 offset) {
        toolWay(tool, backOut(moveBy(-offset, 0.5)), backIn(moveBy(offset, 0.5)));
    }
    void toolWaitsAt(Node* tool, Side side) { toolWaitsAt(tool, {int(side) * toolSlide, 0}); }
    /// How the tool comes and goes, if not by sliding from the scene's side.
    void toolWay(Node* tool, Action in, Action out) { ways_[tool] = {std::move(in), std::move(out)}; }

    /// The slower swap, which sweeps the Drag_Sprite away too and hides the outgoing tool.
    void Commom_Tool_Done(Node* outgoing, Node* incoming) { changeTools({outgoing}, {incoming}, sweeping); }

    // Hints.

    /// Shows what to pick up or tap.
    virtual void Tool_Indication();
    /// Shows where the held tool must go.
    virtual void Tap_Indication();
    /// The first of the step's targets that is still to do, or null.
    Node* nextTarget() const;
    void hintAfter(double seconds) { schedule(&ActivityScene::Tool_Indication, seconds); }
    void cancelHint() { unschedule(&ActivityScene::Tool_Indication); }
    /// No target, no arrow. The target may lie inside another node.
    void pointAt(const Node* target) { pointAt(target, setup_.arrowOffset); }
    void pointAt(const Node* target, Vec2 offset) { pointAt(target, offset, setup_.arrowLook); }
    void pointAt(const Node* target, Vec2 offset, ArrowLook look);
    /// The arrow hangs down from `tail`.
    void showArrow(Vec2 tail) { showArrow(tail, setup_.arrowLook); }
    void showArrow(Vec2 tail, ArrowLook look) {
        Hand->Arrow1Indi(tail, look.wait, look.scale, 180, forEver, false);
    }

    // Picking up and letting go.

    /// No touch counts while one of these nodes runs an action. The Drag_Sprite is always among them.
    void guard(std::initializer_list<const Node*> nodes) { guarded_.insert(guarded_.end(), nodes); }
    /// Effects that a tool sets off, which stop whenever a tool is let go.
    void stopOnLetGo(std::initializer_list<ParticleSystem*> effects) {
        letGoStops_.insert(letGoStops_.end(), effects);
    }
    /// Whether Touch_Point lies in the node's box, seen or not. The node may lie inside another.
    bool touched(const Node* node) const;
    /// Picks the thumb up, with the step's grip, if it is visible and touched.
    bool tryPick(Sprite* thumb);
    /// The first of several, such as the fruit on a plant.
    bool tryPickFirst(const auto& thumbs) {
        for (Sprite* thumb : thumbs) {
            if (tryPick(thumb)) return true;
        }
        return false;
    }
    void Click_Common_Action(Sprite* thumb, const std::string& picture, Vec2 touch);
    /// Takes the Drag_Sprite up again from where it was left.
    void resumeDrag();
    /// What was carried moves by `shift` by itself, as after a lift. If it stays in the hand and a finger
    /// takes it over meanwhile, it stops there, and follows that finger alone.
    void drift(Vec2 shift);
    /// Hides the hints, with the sound of a tap.
    void Tap_Sound();
    /// Where the held tool goes for a finger at Touch_Point, by the step's grip.
    Vec2 dragPoint() const;
    Rect dragBox() const { return carried_->box(); }
    /// What the window shows, in the layer's space.
    Rect windowRect() const;
    /// The least shift that brings the box inside the window; none along a side that is too short for it.
    Vec2 intoWindow(const Rect& box) const;

    // How a drag ends: one verb for each way.

    /// The finger has let go, or the scene ends the drag as if it had: the step's `release`, or else
    /// `letGo()`. The effects named by `stopOnLetGo` stop first.
    virtual void Tool_End();
    /// The finger that holds the tool is lost to the system (a notification pulled down, a palm rejected):
    /// the drag ends as a lift ends it, but nothing counts where the finger was, and the next finger starts
    /// afresh.
    void abandonDrag();
    /// What is held goes back to its place, and the drag is over.
    void letGo();
    /// The drag is over where it stands, as a drop ends it: the hints go, the tool's sounds and the parts'
    /// effects stop, and the panel's buttons come back.
    virtual void Reset_Began();
    /// A drop of the carried thing at its place: the drag is over, and it leaves the hand with a plop.
    void putDown();
    /// The same, with praise at `point`.
    void putDown(Vec2 point);

    // What a release does with the Drag_Sprite, before it ends the drag.

    /// The Drag_Sprite flies back to what was picked, which then shows again; by way of these points, if
    /// any, in the same time.
    void flyBack(std::span<const Vec2> via = {});
    /// The same, but first whatever the Drag_Sprite is doing stops.
    void stopAndFlyBack();

    // Answers.

    /// Praise, and a burst at `point`.
    void Tool_Done_Particle(Vec2 point);
    /// The same for a step's last deed, with `finishStep`.
    void praiseAndFinish(Vec2 point, double seconds = nextStepAfter) {
        Tool_Done_Particle(point);
        finishStep(seconds);
    }

    /// A button that the scene has but never shows.
    void addDoneButton(const Placement& placement) { Done_Button = addSprite("BT_Done.png", placement); }

    // The end.

    /// Lifts a node above the shine and takes it to the middle of the stage, or near it.
    void present(Node* product, Scale scale, Vec2 at = stageCentre);
    /// After 1 s `presenting` runs, and View_Done follows when the product has arrived.
    void finale(std::function<void()> presenting);
    /// The slower ending, in which the shine comes with the product and View_Done after 5 s.
    void lingeringFinale(Node* product, Scale scale);
    /// The ending of a harvest: the basket comes to the middle of the stage, above all else, the level's
    /// shine comes as it arrives, and View_Done after 2.5 s.
    void harvestFinale(Node* basket, Scale scale);
    /// The ending that the Setup gives.
    void View_Done();
    void starBurst() { starBurst(setup_.starZ); }
    void starBurst(int z) { Particle(this, stageCentre, 0.2, true, z); }
    /// On to the next scene, or out of the level; unless the player is already leaving.
    void handOver();

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(int finger) override;
    void onEnter() override;

private:
    friend class ScenePart;  // the parts that scenes hold as members

    static Setup announced(Setup setup);
    const Step& step() const;
    /// The tools in `going` go, those in `coming` come, and the hint follows.
    void changeTools(const std::vector<Node*>& going, const std::vector<Node*>& coming,
                     const ToolChange& change);
    void changeToolsFor(const Step& step);
    void takeInHand();
    /// A finger takes over what was left in the hand.
    void takeOver(int finger);
    /// Tool_End for a finger gone from Touch_Point; the hint comes again as the tool gets home.
    void endDrag();

    const Setup setup_;

protected:
    const Published<Hand_Indication> Hand;
    const Published<Setting_Panel> Panel;
    /// Has no picture of its own: it takes that of whatever is picked.
    Sprite* const Drag_Sprite;
    Sprite* Done_Button = nullptr;
    /// The resting sprite of what is, or was last, in the hand.
    Sprite* Tool_Thumb = nullptr;
    int Step_No;
    bool Tool_In_Hand = false;
    Vec2 Touch_Point;
    /// The sounds of the tool in the hand, which stop whenever a drag ends.
    ToolSounds toolSounds{*this};

private:
    Sprite* carried_ = Drag_Sprite;
    struct Way {
        Action in, out;
    };

    std::vector<std::pair<int, Step>> steps_;
    /// Where Step_No stands among them: none before the first, and their count after the last or off them.
    std::optional<size_t> at_;
    std::optional<int> goingTo_;
    std::vector<Node*> standing_;  ///< The tools of the steps so far.
    std::map<const Node*, Way> ways_;
    std::vector<const Node*> guarded_{Drag_Sprite};
    std::vector<ParticleSystem*> letGoStops_;
    std::vector<std::function<void()>> dragEnds_;  ///< What the parts stop when a drag ends.
    std::optional<int> owner_;
    bool drifting_ = false;
    bool stepFinished_ = false;
    bool entered_ = false;
    std::vector<std::shared_ptr<const void>> nextAlbums_;  // held from the last step on
};

}  // namespace game
