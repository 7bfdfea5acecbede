/*
 * Drives a scene through a list of steps, each of which says which tools stand ready, what a touch
 * does and where hints point. Tool_Entry_Exit moves from step to step by way of the scheduler:
 * finishStep closes the current step to new touches and schedules the next. Within a step, a touch
 * picks a tool up, moves drag it, and a lift runs the step's release or sends the tool home.
 * Tool_In_Hand, owner_ and carried_ hold the state of the drag, and Reset_Began ends it. The
 * finales at the bottom show the product, then lead through View_Done to handOver.
 */
#include "levels/common/activity_scene.h"

#include <cxxabi.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "shell/bridge_class.h"

namespace game {

// The panel reads Direction as it is built.
ActivityScene::Setup ActivityScene::announced(Setup setup) {
    Direction = setup.corner;
    if (!setup.screenName.empty()) BridgeClass::Screen_Name(setup.screenName);
    return setup;
}

// The members are built in the order of their declaration, setup_ first, so Direction is set
// before the panel exists, and the other three can read setup_.
ActivityScene::ActivityScene(Setup setup)
    : setup_(announced(std::move(setup))),
      Hand(setup_.hand, add<Hand_Indication>({.z = setup_.controlsZ})),
      Panel(setup_.panel, Setting_Panel::addTo(*this, setup_.controlsZ)),
      Drag_Sprite(addSprite("", {.scale = Item_Scale, .anchor = {0.5, 0}, .z = setup_.dragZ})) {
    fitToWindow(setup_.fitAbout);
    listen(Listening::OneTouch);
    schedule(&ActivityScene::Enter_Effect, 0.5);
    // The delay lets the derived constructor, which runs after this one, set its steps before the
    // first of them begins.
    schedule(&ActivityScene::Tool_Entry_Exit, firstStepAfter);
}

// Once the scene has a parent, that node's name serves. Before that the name comes from the type:
// "game::Farm" is cut after its last "::" to "Farm", and a name without "::" stays whole.
std::string ActivityScene::className() const {
    if (parent()) return parent()->name();
    const char* mangled = typeid(*this).name();
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free. It returns null on failure,
    // and then the mangled name is used.
    const std::unique_ptr<char, void (*)(void*)> spelt(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    const std::string name = spelt ? spelt.get() : mangled;
    return name.substr(name.rfind("::") == std::string::npos ? 0 : name.rfind("::") + 2);
}

void ActivityScene::tablesDisagree(const std::string& how) const {
    throw std::logic_error(className() + ": " + how);
}

void ActivityScene::onEnter() {
    // Drag_Sprite is made before the derived scene's sprites. Setting its z again, though
    // unchanged, brings it in front of those that share it. This happens on the first entry only.
    if (!std::exchange(entered_, true)) Drag_Sprite->setZ(Drag_Sprite->z());
}

// The steps.

void ActivityScene::setStep(int number, Step step) {
    const auto same = std::ranges::find(steps_, number, &std::pair<int, Step>::first);
    if (same != steps_.end()) {
        // A number that is set again keeps its place in the order; only its content changes.
        same->second = std::move(step);
        return;
    }
    if (steps_.empty()) Step_No = number - 1;
    steps_.emplace_back(number, std::move(step));
}

const Step& ActivityScene::step() const {
    // Before the first step and past the last, callers get this empty step, so they need no check
    // for a missing one.
    static const Step nothing;
    return at_ && *at_ < steps_.size() ? steps_[*at_].second : nothing;
}

void ActivityScene::Tool_Entry_Exit() {
    if (goingTo_) {
        // The jump is cleared as it is read, so it counts once and the following call goes on in
        // order.
        beginStep(*std::exchange(goingTo_, std::nullopt));
        return;
    }
    // With three steps, at_ goes from none to 0, 1, 2 and then 3, which is past the end; min holds
    // it there however often this is called, while Step_No keeps rising.
    const size_t next = at_ ? std::min(*at_ + 1, steps_.size()) : 0;
    if (next < steps_.size()) {
        beginStep(steps_[next].first);
    } else {
        at_ = steps_.size();
        ++Step_No;
        stepFinished_ = false;
    }
}

void ActivityScene::beginStep(int number) {
    const auto found = std::ranges::find(steps_, number, &std::pair<int, Step>::first);
    // A number that was never set gives at_ the count of the steps, so the empty step is in force,
    // though Step_No still takes the number.
    at_ = size_t(found - steps_.begin());
    Step_No = number;
    stepFinished_ = false;
    // The next scene's pictures are decoded while the child does the last of this one.
    if (!steps_.empty() && *at_ + 1 == steps_.size()) {
        for (const std::string& album : setup_.next.albums) nextAlbums_.push_back(gallery().album(album));
    }
    changeToolsFor(step());
    // This comes last because enter may itself call finishStep or goOnTo, whose stepFinished_ must
    // not be cleared afterwards.
    step().enter(*this);
}

void ActivityScene::finishStep(double seconds) {
    stepFinished_ = true;
    schedule(&ActivityScene::Tool_Entry_Exit, seconds);
}

void ActivityScene::goOnTo(int number, double seconds) {
    goingTo_ = number;
    finishStep(seconds);
}

// With A and B standing and a step that names B and C, A goes, C comes and B stays untouched. A
// step that names no tools leaves all as it is, without a new hint.
void ActivityScene::changeToolsFor(const Step& step) {
    if (!step.tools.named()) return;
    std::vector<Node*> going, coming;
    for (Node* tool : standing_) {
        if (!step.tools.has(tool)) going.push_back(tool);
    }
    for (Node* tool : step.tools.nodes()) {
        if (std::ranges::find(standing_, tool) == standing_.end()) coming.push_back(tool);
    }
    changeTools(going, coming, step.change);
}

void ActivityScene::changeTools(const std::vector<Node*>& going, const std::vector<Node*>& coming,
                                const ToolChange& change) {
    // Ways are relative moves, so a tool must already be laid out away from its place. With Left
    // as the side, the default moves it by +1000 to come and by -1000 to go.
    const auto way = [this](const Node* tool) {
        const auto found = ways_.find(tool);
        return found != ways_.end() ? found->second
                                    : Way{slidingIn(setup_.toolSide), slidingOut(setup_.toolSide)};
    };
    if (change.swish) playSound("Tool_Exit.mp3");
    if (change.sweep) Drag_Sprite->run(backIn(moveBy({setup_.toolSide * 1200, 0}, 0.5)));
    for (Node* tool : going) {
        tool->run(delay(change.leaveAfter), way(tool).out, hide());
        std::erase(standing_, tool);
    }
    // Tools that come together come with one swish.
    for (Node* tool : coming) {
        const Action swish = tool == coming.front() && !change.quietly ? sound("Tool_Exit.mp3") : Action{};
        tool->run(delay(change.arriveAfter), swish, show(), way(tool).in);
        standing_.push_back(tool);
    }
    if (change.hint) hintAfter(change.hintAfter);
}

// Hints.

void ActivityScene::Tool_Indication() {
    Hand->hideAll();
    // A hint that returns true has done its own pointing; otherwise the arrow goes to the step's
    // tool, if it has one.
    if (!step().hint(*this)) pointAt(step().tool, step().toolArrow.value_or(setup_.arrowOffset));
}

void ActivityScene::Tap_Indication() {
    Hand->hideAll();
    if (!step().aim(*this)) pointAt(nextTarget(), step().targetArrow.value_or(setup_.arrowOffset));
}

Node* ActivityScene::nextTarget() const { return firstTagged(step().targets, Untouched); }

void ActivityScene::pointAt(const Node* target, Vec2 offset, ArrowLook look) {
    if (target) showArrow(target->positionIn(*this) + offset, look);
}

// Fingers.

bool ActivityScene::touchBegan(const Touch& touch) {
    if (PopupOpen) return true;
    if (Tool_In_Hand) {
        if (!owner_) takeOver(touch.finger);
        return true;
    }
    // Drag_Sprite is guarded from the start, so nothing new can be picked while it is still flying
    // back.
    if (stepFinished_ || std::ranges::any_of(guarded_, &Node::busy)) return true;

    Touch_Point = fromStage(touch.location);
    // The step's own touch comes first; the usual pick is tried only if that returns false. Either
    // may put a tool in the hand, which the next line checks before it names an owner.
    if (!step().touch(*this) && step().tool) tryPick(step().tool);
    if (Tool_In_Hand) owner_ = touch.finger;
    return true;
}

void ActivityScene::touchMoved(const Touch& touch) {
    // With no owner, value_or yields the moving finger itself, so it passes and takes the tool
    // over below.
    if (PopupOpen || !Tool_In_Hand || owner_.value_or(touch.finger) != touch.finger) return;
    if (!owner_) takeOver(touch.finger);
    Touch_Point = fromStage(touch.location);
    carried_->setPosition(dragPoint());
    step().drag(*this);
}

void ActivityScene::touchEnded(const Touch& touch) {
    if (owner_ != touch.finger) return;
    owner_.reset();
    // The step's drag may have put the tool down already while the finger stayed on the screen.
    if (!Tool_In_Hand) return;
    Touch_Point = fromStage(touch.location);
    endDrag();
}

void ActivityScene::touchCancelled(int finger) {
    if (owner_ != finger) return;
    owner_.reset();
    abandonDrag();
}

// Picking up and letting go.

bool ActivityScene::touched(const Node* node) const {
    const Node& space = *node->parent();
    // The box is in the space of the node's parent and Touch_Point in the scene's, so for a nested
    // node the point goes through the stage. The node must have a parent.
    return node->box().contains(&space == this ? Touch_Point : space.fromStage(toStage()(Touch_Point)));
}

bool ActivityScene::tryPick(Sprite* thumb) {
    const Grip& grip = step().grip;
    if (!thumb->visible() || !touched(thumb) || (grip.ownHome && thumb->busy())) return false;
    Click_Common_Action(thumb, grip.picture.empty() ? thumb->pictureName() : grip.picture, Touch_Point);
    return true;
}

void ActivityScene::Click_Common_Action(Sprite* thumb, const std::string& picture, Vec2 touch) {
    const Grip& grip = step().grip;
    Tool_Thumb = thumb;
    // With ownHome the thumb itself travels; otherwise it hides and Drag_Sprite stands in for it,
    // with whatever the last drag left on it reset below.
    carried_ = grip.ownHome ? thumb : Drag_Sprite;
    if (!grip.ownHome) {
        thumb->setVisible(false);
        Drag_Sprite->setPicture(picture);
        Drag_Sprite->setVisible(true);
        Drag_Sprite->setOpacity(255);
        Drag_Sprite->setMirrored(false);
        Drag_Sprite->setScale(grip.scale);
        Drag_Sprite->setAnchor(grip.anchor);
        Drag_Sprite->setRotation(grip.rotation);
    }
    carried_->setPosition(touch);
    step().picked(*this);
    takeInHand();
}

Vec2 ActivityScene::dragPoint() const {
    const Grip& grip = step().grip;
    const Vec2 riding = Touch_Point + grip.lift;
    // Only the height is limited: a touch at y 100 with a lift of 50 and a lowest of 200 gives
    // 200. lowest must not exceed highest, or std::clamp is undefined.
    return {riding.x, std::clamp(riding.y, grip.lowest, grip.highest)};
}

void ActivityScene::resumeDrag() {
    carried_ = Drag_Sprite;
    takeInHand();
}

void ActivityScene::drift(Vec2 shift) {
    drifting_ = true;
    carried_->run(moveBy(shift, flyBackTime), [this] { drifting_ = false; });
}

void ActivityScene::takeOver(int finger) {
    owner_ = finger;
    // Otherwise the rest of the drift would pull the tool away from the finger that now holds it.
    if (std::exchange(drifting_, false)) carried_->stopActions();
}

void ActivityScene::takeInHand() {
    Tap_Sound();
    Tool_In_Hand = true;
    // A hint still pending would come in mid-drag and replace the arrow to the target.
    cancelHint();
    Tap_Indication();
    if (Done_Button) Done_Button->setVisible(false);
    Panel->Hide_All_Btn();
}

void ActivityScene::Tap_Sound() {
    Hand->hideAll();
    playSound("Tap_Button.mp3");
}

void ActivityScene::Tool_End() {
    for (ParticleSystem* effect : letGoStops_) effect->stop();
    // A release that returns true has dealt with the drag itself, or leaves the tool in the hand.
    if (!step().release(*this)) letGo();
}

// Touch_Point stays where the last move left it. With input off no lift comes either, and the scene that
// switched input off ends the drag itself.
void ActivityScene::abandonDrag() {
    if (Tool_In_Hand && director().inputEnabled()) endDrag();
}

void ActivityScene::endDrag() {
    Tool_End();
    if (!stepFinished_) hintAfter(flyBackTime);  // a finished step points at nothing more
}

void ActivityScene::letGo() {
    if (const std::optional<Vec2> home = step().grip.ownHome) {
        carried_->run(moveTo(*home, flyBackTime));
    } else {
        stopAndFlyBack();
    }
    Reset_Began();
}

void ActivityScene::stopAndFlyBack() {
    Drag_Sprite->stopActions();
    flyBack();
}

void ActivityScene::flyBack(std::span<const Vec2> via) {
    if (!Tool_Thumb) return;
    const Vec2 Return_Position = Tool_Thumb->positionIn(*this);
    playSound("Tool_Exit.mp3");
    std::vector<Vec2> way{Drag_Sprite->position()};
    way.insert(way.end(), via.begin(), via.end());
    way.push_back(Return_Position);
    double length = 0;
    for (size_t leg = 1; leg < way.size(); ++leg) length += (way[leg] - way[leg - 1]).length();
    std::vector<Action> legs;
    for (size_t leg = 1; leg < way.size(); ++leg) {
        // Each leg takes time by its length, for an even speed: legs of 300 and 100 get 0.75 and
        // 0.25 of flyBackTime. If nothing moves, equal shares avoid a division by zero.
        const double share =
            length > 0 ? (way[leg] - way[leg - 1]).length() / length : 1.0 / (way.size() - 1);
        legs.push_back(moveTo(way[leg], flyBackTime * share));
    }
    Drag_Sprite->run(sequence(std::move(legs)), hide());
    // The thumb shows again just as Drag_Sprite arrives and hides.
    Tool_Thumb->run(delay(flyBackTime), show());
}

void ActivityScene::Reset_Began() {
    for (const std::function<void()>& stop : dragEnds_) stop();
    Hand->hideAll();
    toolSounds.dragEnded();
    Panel->Show_All_Btn();
    if (Done_Button) Done_Button->setVisible(Done_Button->opacity() == 0);
    // owner_ is left alone here: the finger may still be down, and its lift clears it.
    Tool_In_Hand = false;
}

// Answers.

void ActivityScene::Tool_Done_Particle(Vec2 point) {
    Appriciation();
    Particle(this, point, 0.1, false, setup_.burstZ);
}

void ActivityScene::putDown() {
    Reset_Began();
    // Played after Reset_Began, which stops the tool's sounds and would cut this one off.
    toolSounds.play("Put_Sfx.mp3");
    Drag_Sprite->setVisible(false);
}

void ActivityScene::putDown(Vec2 point) {
    putDown();
    Tool_Done_Particle(point);
}

Rect ActivityScene::windowRect() const {
    const Vec2 low = fromStage({}), high = fromStage({stageSize.width, stageSize.height});
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Vec2 ActivityScene::intoWindow(const Rect& box) const {
    const Rect window = windowRect();
    // How far a span must move to lie between `from` and `to`.
    const auto into = [](double start, double length, double from, double to) {
        // In a window from 0 to 1000, a span of 100 that starts at 950 moves by -50, one at -30 by
        // 30, and one inside by 0. A span too long for the window would give clamp crossed limits,
        // so it stays put.
        return to - from < length ? 0.0 : std::clamp(0.0, from - start, to - length - start);
    };
    return {into(box.x, box.width, window.x, window.right()),
            into(box.y, box.height, window.y, window.top())};
}

// The end.

void ActivityScene::present(Node* product, Scale scale, Vec2 at) {
    product->setZ(setup_.controlsZ);
    product->run(together(moveTo(at, 0.5), scaleTo(scale, 0.5)));
}

void ActivityScene::finale(std::function<void()> presenting) {
    // The 0.51 s just outlasts the 0.5 s that present takes.
    run(delay(1), std::move(presenting), [this] { schedule(&ActivityScene::View_Done, 0.51); });
}

void ActivityScene::lingeringFinale(Node* product, Scale scale) {
    product->setZ(setup_.controlsZ);
    // The shine comes 1.5 s after the call, as the product arrives. View_Done counts from the call
    // too, so it follows 3.5 s later.
    product->run(
        delay(1), [=, this] { present(product, scale); }, delay(0.5), [this] { Panel->Show_LevelDone(); });
    schedule(&ActivityScene::View_Done, 5);
}

void ActivityScene::harvestFinale(Node* basket, Scale scale) {
    present(basket, scale);
    // Must follow present, which sets the z to controlsZ.
    basket->setZ(5);
    run(delay(0.5), [this] {
        Panel->Hide_All_Btn();
        Panel->Show_LevelDone();
        Tool_Done_Particle(stageCentre);
    });
    schedule(&ActivityScene::View_Done, 2.5);
}

void ActivityScene::View_Done() {
    const Ending& ending = setup_.ending;
    Panel->Icon_Hide();
    if (ending.shine) {
        Panel->Hide_All_Btn();
        Panel->Show_LevelDone();
    }
    starBurst();
    const auto leave = [this] {
        if (setup_.ending.leaving) setup_.ending.leaving();
        handOver();
    };
    if (ending.handOverAfter > 0) {
        run(delay(ending.handOverAfter), leave);
    } else {
        leave();
    }
}

void ActivityScene::handOver() {
    // The player may have left through the panel during the wait, and a second change of scene
    // must not follow.
    if (Panel->isLeaving()) return;
    if (setup_.next) {
        director().replaceScene(setup_.next, setup_.transition);
    } else {
        Panel->Level_Complete_Call();
    }
}

}  // namespace game
