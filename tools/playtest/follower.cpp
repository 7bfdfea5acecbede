#include "tools/playtest/follower.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>
#include <ostream>

#include "app/app.h"
#include "engine/skeleton.h"
#include "tools/playtest/walker.h"

namespace playtest {
namespace {

constexpr double pace = 10;          // units a frame: a small child's drag
constexpr double glance = 0.3;       // a hint keeps still this long before the child acts on it
constexpr double waitForHint = 0.8;  // a pressed finger waits so long for the hint to show what is next
constexpr double rubbing = 1.5;      // it rubs so long where the hint was, once nothing more is shown
constexpr double settling = 1.5;     // after letting go, the game has so long to answer
constexpr double quiet = 3;          // no hint so long, and the child touches what has just come in
constexpr double ambient = 1.5;      // what changed twice so shortly before a touch changes by itself
constexpr double reach = 300;        // what changes further from the finger's way is not its answer
constexpr double patience = 120;     // seconds in a scene without an answer
constexpr double sceneBudget = 400;  // seconds in one scene at most
constexpr int triesAtOneHint = 3;
constexpr int mostMisses = 30;  // in a scene, before the child gives it up
constexpr double samePlace = 15;
constexpr double highestBob = 45;  // of an arrow pointed several times over  // a hint that moves less than
                                   // this is the same hint; the arrow bobs 10
constexpr double rubRadius = 15;
constexpr double atTheFinger = 30;  // what is within so much of the finger is still held
constexpr double push = 40;         // how far past the arrow's tip a child who keeps missing pushes on

/// A picture as the eye sees it, on the stage.
struct Thing {
    const Node* sprite;  // or an animal, drawn by its skeleton
    std::string picture;
    Rect box;
    int opacity;
    Colour tint;
    double filled;  // the shown part of a bar, from 0 to 100
};

/// How a thing looks, leaving out where it is: the wind and the clouds move things all the time.
struct Look {
    std::string picture;
    int clearness;
    int size;    // on a scale of steps of a quarter, so that a heap that grows is seen
    int filled;  // how much of a bar shows, in twentieths
    bool operator==(const Look&) const = default;
};

/// The control panel's buttons, which hide while a tool is held and come back: no answer to anything.
bool isPanel(const std::string& picture) { return picture.starts_with("BT_"); }

/// Where a picture of a pointing hand has the tip of its forefinger, in shares of its size; none for another
/// picture. Besides the hint layer's, the cookie plate's hand shows where to tap.
std::optional<Vec2> fingertipOf(const std::string& picture) {
    if (picture == "Hand_indication.png") return Vec2{0.6, 1};
    if (picture == "TapToEat.png") return Vec2{0.5, 20.0 / 142};
    return std::nullopt;
}

bool isHint(const std::string& picture) {
    return picture == "Arrow_Indication.png" || picture == "Round_Indication.png" || fingertipOf(picture);
}

/// One frame, as the child sees it.
struct Sight {
    std::vector<Thing> things;  ///< Back to front, without the hints.
    std::optional<Vec2> arrowTip;
    Vec2 arrowWay;  // the way that it points, a unit long
    std::optional<Vec2> handTip;
    int handOpacity = 0;

    static Sight now() {
        Sight sight;
        if (!director().runningScene()) return sight;
        std::vector<const Node*> nodes;
        collect(director().runningScene()->layer(), nodes);
        for (const Node* node : nodes) {
            const auto* sprite = dynamic_cast<const Sprite*>(node);
            const bool animal = dynamic_cast<const Skeleton*>(node) != nullptr;
            if ((!sprite && !animal) || !node->showing() || node->opacity() == 0 ||
                (sprite && sprite->pictureName().empty()))
                continue;
            const Rect box = node->toStage().hull(node->bounds());
            const Rect shown = box.overlap(stageRect);
            if (shown.width < 1 || shown.height < 1) continue;
            const std::string picture = animal ? "an animal" : sprite->pictureName();
            const Size size = node->size();
            if (picture == "Arrow_Indication.png") {
                // It is drawn pointing up. Its picture's edge lies a few units beyond the drawn point: there
                // a finger lands that covers the point, as a child's does.
                sight.arrowTip = node->toStage()({size.width / 2, size.height});
                const Vec2 along = *sight.arrowTip - node->toStage()({size.width / 2, 0});
                sight.arrowWay = along * (1 / std::max(along.length(), 1e-9));
            } else if (const std::optional<Vec2> tip = fingertipOf(picture)) {
                sight.handTip = node->toStage()({size.width * tip->x, size.height * tip->y});
                sight.handOpacity = node->opacity();
            } else if (!isHint(picture)) {
                const auto* bar = dynamic_cast<const ProgressTimer*>(node);
                sight.things.push_back(
                    {sprite, picture, box, node->opacity(), node->tint(), bar ? bar->percentage() : 100});
            }
        }
        return sight;
    }

    /// The frontmost thing at the point. A backdrop, which fills the window, is scenery: the layers of one
    /// are clear where what is behind them shows.
    const Thing* at(Vec2 point) const {
        const Thing* scenery = nullptr;
        for (auto thing = things.rbegin(); thing != things.rend(); ++thing) {
            if (!thing->box.contains(point)) continue;
            const Rect shown = thing->box.overlap(stageRect);
            if (shown.width < stageSize.width || shown.height < stageSize.height) return &*thing;
            if (!scenery) scenery = &*thing;
        }
        return scenery;
    }

    const Thing* find(const Node* sprite) const {
        const auto found = std::ranges::find(things, sprite, &Thing::sprite);
        return found == things.end() ? nullptr : &*found;
    }

    std::map<const Node*, Look> looks() const {
        std::map<const Node*, Look> looks;
        for (const Thing& thing : things) {
            const double area = std::max(1.0, thing.box.width * thing.box.height);
            looks[thing.sprite] = {thing.picture, thing.opacity / 32, int(std::log(area) / std::log(1.25)),
                                   int(thing.filled / 5)};
        }
        return looks;
    }

private:
    // In the order of drawing: what is below z 0 goes behind its parent.
    static void collect(const Node& node, std::vector<const Node*>& nodes) {
        for (const auto& child : node.children()) {
            if (child->z() < 0) collectWith(*child, nodes);
        }
        for (const auto& child : node.children()) {
            if (child->z() >= 0) collectWith(*child, nodes);
        }
    }
    static void collectWith(const Node& node, std::vector<const Node*>& nodes) {
        for (const auto& child : node.children()) {
            if (child->z() < 0) collectWith(*child, nodes);
        }
        nodes.push_back(&node);
        for (const auto& child : node.children()) {
            if (child->z() >= 0) collectWith(*child, nodes);
        }
    }
};

std::string describe(Vec2 point) {
    return "(" + std::to_string(int(std::lround(point.x))) + ", " +
           std::to_string(int(std::lround(point.y))) + ")";
}

Vec2 insideWindow(Vec2 point) {
    return {std::clamp(point.x, 0.0, stageSize.width - 1), std::clamp(point.y, 0.0, stageSize.height - 1)};
}

/// The hint that shows, and since when it has kept still.
struct Hint {
    enum Kind { Arrow, Hand } kind;
    Vec2 point;
    bool moving = false;  ///< A hand that shows a path.
    double since = 0;
    Vec2 way{};  ///< The way that an arrow points.
};

Rect grown(const Rect& rect, double by) {
    return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by};
}

Rect joined(const Rect& rect, Vec2 point) {
    const double x = std::min(rect.x, point.x), y = std::min(rect.y, point.y);
    return {x, y, std::max(rect.right(), point.x) - x, std::max(rect.top(), point.y) - y};
}

/// When something last changed how it looks, and the time before.
struct Changes {
    double last = -1000;
    double previous = -1000;
    void add(double time) {
        previous = last;
        last = time;
    }
};

class Child {
public:
    Child(Session& game, SceneReport& report, std::filesystem::path shots, double every)
        : game_(game),
          report_(report),
          shots_(std::move(shots)),
          every_(every),
          start_(game.time()),
          hintGone_(start_),
          settledAt_(start_),
          lastAnswer_(start_) {}

    /// Plays until the scene is replaced; false if it had to be given up.
    bool play() {
        const std::string scene = game_.sceneName();
        while (game_.sceneName() == scene) {
            if (director().ended()) throw std::runtime_error("the game has quit");
            see();
            act();
            game_.frame();
            if (every_ > 0 && game_.fingersDown().contains(finger) && now() >= nextStrip_) {
                nextStrip_ = now() + every_;
                game_.shot(shots_ /
                           (report_.className + "_" + std::to_string(int(now() * 100)) + "_strip.png"));
            }
            if (!gaveUp_ && now() - lastAnswer_ > patience) {
                report_.stoppedWithoutHint = now() - hintSeen_ > patience / 2;
                if (report_.stoppedWithoutHint) {
                    giveUp("no hint, and nothing new to touch");
                } else if (onlyLifts_) {
                    giveUp("the hint at " + describe(*onlyLifts_) +
                           " only lifts a tool, and nothing shows where to take it");
                } else {
                    giveUp("nothing answered for " + std::to_string(int(patience)) + " s");
                }
            }
            if (!gaveUp_ && now() - start_ > sceneBudget) {
                report_.stoppedWithoutHint = now() - hintSeen_ > patience / 2;
                giveUp("the scene went on for too long");
            }
            if (gaveUp_) {
                lift();
                return false;
            }
        }
        lift();
        if (phase_ != Idle) {  // what the finger did has taken the child on
            action_.answered = true;
            judge();
        }
        return true;
    }

private:
    enum Phase { Idle, Pressing, Carrying, Tracing, Settling };

    struct Action {
        bool hinted = true;
        Vec2 pressed;
        std::string what;  // the picture pressed
        double at = 0;
        std::map<const Node*, Look> before;
        std::map<const Node*, Rect> boxesBefore;
        std::map<const Node*, Changes> changedBefore;     // before the touch
        std::map<const Node*, const Node*> wholesBefore;  // each sprite's parent, while it was still there
        std::map<const Node*, double> movedBefore;        // when each last went far, before the touch
        Rect path;                                        // the finger's way
        std::optional<Vec2> target;
        std::optional<Hint> targetHint;  // that showed where to take it
        bool targetShown = false;        // a hint has shown where to take what came along
        bool unhintedTarget = false;     // it was taken to what had come in, as no hint showed where
        const Node* beacon = nullptr;    // the blinking silhouette that showed where it goes
        bool answered = false;           // the hint moved on, or went, while the finger was on its way
        bool lifted = false;             // the hint went as the finger pressed, and nothing showed more
        std::optional<Vec2> pushed;      // the hint past whose tip the finger went
        double pushedBy = 0;             // and how far
        bool wiggled = false;            // a finger pressed down is never quite still
        bool goesOn = false;             // with what the finger carried, after the hint moved on
        bool empty = false;              // but nothing went on with it
        int keptStep = 0;                // moves of the finger that what it carries kept step with
        std::optional<Vec2> hintAt;      // the last hint that it followed
        std::set<const Node*> carried;
        int stillMoves = 0;  // moves of the finger that nothing followed
    };

    double now() const { return game_.time(); }
    Vec2 fingerAt() const { return game_.fingersDown().at(finger); }

    void see() {
        Sight sight = Sight::now();
        const double time = now();
        std::map<const Node*, Look> looks = sight.looks();
        const bool scenery = time - start_ <= 0.5;  // what shows as the scene comes in has not changed
        for (const auto& [sprite, look] : looks) {
            const auto was = looks_.find(sprite);
            if ((was == looks_.end() && !scenery) || (was != looks_.end() && was->second != look))
                changed_[sprite].add(time);
        }
        // What comes into view, or travels a long way and stops, has come in.
        for (const Thing& thing : sight.things) {
            const Vec2 centre = thing.box.centre();
            const auto [journey, first] =
                journeys_.try_emplace(thing.sprite, Journey{centre, centre, centre, time, time, centre});
            if (first) {
                // What comes in over the window's edge has come in only once it stops.
                const Rect shown = thing.box.overlap(stageRect);
                const bool atTheEdge = shown.width < thing.box.width || shown.height < thing.box.height;
                if (time - start_ > 0.5 && !atTheEdge) arrived_[thing.sprite] = time;
                journey->second.overTheEdge = atTheEdge;
                continue;
            }
            if ((centre - journey->second.last).length() > 25) {  // more than a bob, a pulse or a sway
                journey->second.last = centre;
                journey->second.movedAt = time;
            }
            if ((centre - journey->second.still).length() > 2) {
                journey->second.still = centre;
                journey->second.driftedAt = time;
            } else if ((centre - journey->second.from).length() > 50 &&
                       time - journey->second.driftedAt > glance) {
                arrived_[thing.sprite] = time;
                journey->second.from = centre;
            }
        }
        for (const auto& [sprite, look] : looks_) {
            if (!looks.contains(sprite)) changed_[sprite].add(time);
        }
        // Something that swells and shrinks where it stands calls for a touch.
        for (const Thing& thing : sight.things) {
            const Thing* was = sight_.find(thing.sprite);
            if (was && std::abs(was->box.width - thing.box.width) > 0.3 &&
                (thing.box.centre() - was->box.centre()).length() < 3)
                pulsed_[thing.sprite] = time;
        }
        looks_ = std::move(looks);
        // Read while they are all there: a sprite that goes is freed, and its parent can no longer be asked.
        wholes_.clear();
        for (const auto& [sprite, look] : looks_) wholes_[sprite] = sprite ? sprite->parent() : nullptr;
        // A silhouette that blinks shows where a thing goes, as an arrow would.
        for (const Thing& thing : sight.things) {
            const Thing* was = sight_.find(thing.sprite);
            if (!was || was->tint == thing.tint) continue;
            const auto last = tinted_.find(thing.sprite);
            if (last == tinted_.end() || time - last->second > 0.5) blinkingSince_[thing.sprite] = time;
            tinted_[thing.sprite] = time;
        }
        followed(sight);
        sight_ = std::move(sight);
        seeHint();
    }

    // Which things moved as the finger did in the last frame.
    void followed(const Sight& sight) {
        // What keeps still keeps step with a move of a unit or two: such a move shows nothing.
        if (moved_ && moved_->length() < 3) moved_.reset();
        if (!moved_) return;
        std::set<const Node*> following;
        for (const Thing& thing : sight.things) {
            const Thing* was = sight_.find(thing.sprite);
            if (!was) continue;
            const Vec2 shift = thing.box.centre() - was->box.centre();
            if ((shift - *moved_).length() < std::max(3.0, 0.5 * moved_->length()))
                following.insert(thing.sprite);
        }
        moved_.reset();
        // What the finger pushes along its way is not carried, and a lifted finger holds nothing.
        if (phase_ == Tracing || !game_.fingersDown().contains(finger)) return;
        if (action_.carried.empty()) action_.carried = following;
        // What turns or plays as it is held may not keep step exactly; it is in the hand while it is at the
        // finger.
        const bool holding = std::ranges::any_of(action_.carried, [&](const Node* held) {
            return following.contains(held) || atTheFingertip(sight, held);
        });
        action_.stillMoves = holding ? 0 : action_.stillMoves + 1;
        if (std::ranges::any_of(action_.carried, [&](const Node* held) { return following.contains(held); }))
            ++action_.keptStep;
    }

    bool atTheFingertip(const Sight& sight, const Node* held) const {
        const Thing* thing = sight.find(held);
        return thing && grown(thing->box, atTheFinger).contains(fingerAt());
    }

    // An arrow placed over the thing in the hand a moment ago, as the hand went on with it; not one that
    // shows again a place where things go.
    bool pointsAtTheHeld(Vec2 point) const {
        if (std::ranges::any_of(
                misses_, [&](const auto& place) { return (place.first - point).length() < rubRadius; }))
            return false;
        return std::ranges::any_of(action_.carried, [&](const Node* held) {
            const Thing* thing = sight_.find(held);
            if (!thing) return false;
            return std::ranges::any_of(fingerWay_, [&](const auto& past) {
                const auto& [at, finger] = past;
                const Rect then{thing->box.origin() + (finger - fingerAt()),
                                {thing->box.width, thing->box.height}};
                // An arrow shows up to 0.2 s after it was placed.
                return now() - at <= 0.25 && now() - at >= 0.05 && grown(then, rubRadius).contains(point);
            });
        });
    }

    bool holdsSomething() const {
        return std::ranges::any_of(action_.carried,
                                   [&](const Node* held) { return atTheFingertip(sight_, held); });
    }

    // The hand, if it is moving or the only hint, else the arrow.
    void seeHint() {
        const double time = now();
        std::optional<Hint> hint;
        if (sight_.handTip) {
            const bool moving = lastHandTip_ && (*sight_.handTip - *lastHandTip_).length() > 1 &&
                                (*sight_.handTip - *lastHandTip_).length() < 60;
            hint = Hint{Hint::Hand, *sight_.handTip,
                        moving || (hint_ && hint_->kind == Hint::Hand && hint_->moving)};
        }
        handBegins_ =
            sight_.handTip && sight_.handOpacity == 255 &&
            (!lastHandTip_ || lastHandOpacity_ < 255 || (*sight_.handTip - *lastHandTip_).length() >= 60);
        // The path that the hand shows, once it has been seen from beginning to end.
        if (handBegins_) {
            handPath_.clear();
            // A hand that now shows another way makes the old one out of date.
            if (!shownPath_.empty() && (*sight_.handTip - shownPath_.front()).length() > samePlace)
                shownPath_.clear();
        }
        if (sight_.handTip && sight_.handOpacity == 255) {
            handPath_.push_back(*sight_.handTip);
        } else if (handPath_.size() > 10) {
            shownPath_ = std::move(handPath_);
            handPath_.clear();
        }
        lastHandTip_ = sight_.handTip;
        lastHandOpacity_ = sight_.handOpacity;
        if (sight_.arrowTip && (!hint || !hint->moving))
            hint = Hint{.kind = Hint::Arrow, .point = *sight_.arrowTip, .way = sight_.arrowWay};
        // A hint that only lifts a tool, which has nowhere to go, shows nothing more to do; but it is a hint,
        // and a scene that stops there has not stopped for want of one.
        if (hint) {
            hintSeen_ = time;
            onlyLifts_ = leadsNowhere(hint->point) ? std::optional(hint->point) : std::nullopt;
        }
        if (!hint) {
            if (hint_) hintGone_ = time;
            hint_.reset();
            return;
        }
        const bool same = hint_ && hint_->kind == hint->kind && (hint->moving || bobs(*hint_, hint->point));
        if (same) {
            // An arrow keeps the point where it first showed, as it bobs back from there.
            if (hint->moving) {
                hint_->point = hint->point;
                hint_->moving = true;
            }
            return;
        }
        hint->since = time;
        hint_ = hint;
    }

    // Where the child goes for a hint: its point, or past an arrow's tip once it has missed there.
    Vec2 pointOf(const Hint& hint) {
        action_.hintAt = hint.point;
        const int misses = missesAt(hint.point);
        const Vec2 goal = goalFor(hint, misses);
        if (misses >= triesAtOneHint) {
            action_.pushed = hint.point;
            action_.pushedBy = (goal - hint.point).length();
        }
        return goal;
    }

    static Vec2 goalFor(const Hint& hint, int misses) {
        if (misses < triesAtOneHint) return hint.point;
        return hint.point + hint.way * push * (1 + misses - triesAtOneHint);  // further each time
    }

    // The hint moved on as the finger carried something: that much was answered, and what the finger
    // carries on to the new hint is another action, which may miss.
    void nextLeg() {
        action_.answered = true;
        judge();
        Action next;
        next.pressed = fingerAt();
        next.what = action_.what;
        next.carried = action_.carried;
        next.targetShown = true;
        next.goesOn = true;
        action_ = std::move(next);
        beginAction();
        pressedHint_ = hint_;
    }

    // What the action's answer is measured against: how everything looks as it begins.
    void beginAction() {
        action_.at = now();
        action_.before = looks_;
        action_.changedBefore = changed_;
        action_.wholesBefore = wholes_;
        for (const auto& [sprite, journey] : journeys_) action_.movedBefore[sprite] = journey.movedAt;
        for (const Thing& thing : sight_.things) action_.boxesBefore[thing.sprite] = thing.box;
        action_.path = {action_.pressed, Size{}};
    }

    // How often the hint at this place has led nowhere; once it has led somewhere only past its tip, for
    // good.
    int missesSoFar(Vec2 place) const {
        const auto known = std::ranges::find_if(
            misses_, [&](const auto& where) { return (where.first - place).length() < samePlace; });
        return known == misses_.end() ? 0 : known->second;
    }

    int& missesAt(Vec2 place) {
        for (auto& [where, count] : misses_) {
            if ((where - place).length() < samePlace) return count;
        }
        return misses_.emplace_back(place, 0).second;
    }

    // An arrow that is pointed again and again bobs the higher; it stays the same hint as long as it moves
    // only along the way that it points.
    static bool bobs(const Hint& hint, Vec2 point) {
        const Vec2 moved = point - hint.point;
        const double along = moved.x * hint.way.x + moved.y * hint.way.y;
        const Vec2 sideways = moved - hint.way * along;
        return sideways.length() < samePlace && std::abs(along) < highestBob;
    }

    bool newHint() const { return hint_ && (!pressedHint_ || hint_->since != pressedHint_->since); }

    void act() {
        switch (phase_) {
        case Idle: return idle();
        case Pressing: return pressing();
        case Carrying: return carrying();
        case Tracing: return tracing();
        case Settling: return settle();
        }
    }

    void idle() {
        if (!director().inputEnabled()) return;
        if (game::PopupOpen) return closePopup();
        if (hint_) {
            if (hint_->moving) {
                if (shownPath_.size() > 10) press(true, shownPath_.front());
            } else if (now() - hint_->since >= glance) {
                press(true);
            }
            return;
        }
        if (now() - std::max(hintGone_, settledAt_) > quiet) touchWhatCameIn();
    }

    void press(bool hinted, std::optional<Vec2> point = {}) {
        action_ = {};
        arrivedAt_.reset();
        action_.hinted = hinted;
        action_.pressed = insideWindow(point.value_or(hint_ ? pointOf(*hint_) : Vec2{}));
        beginAction();
        const Thing* under = sight_.at(action_.pressed);
        action_.what = under ? under->picture : "nothing";
        pressedHint_ = hint_;
        game_.down(finger, action_.pressed);
        phase_ = hint_ && hint_->moving ? Tracing : Pressing;
        tracedPath_ = phase_ == Tracing ? shownPath_ : std::vector<Vec2>{};
        traced_ = 0;
    }

    // A child who has opened a popup by chance taps its cross, or its no.
    void closePopup() {
        if (now() - closedAt_ < 1) return;  // it is going
        for (const Thing& thing : sight_.things) {
            if (thing.picture.starts_with("BT_CLOSE") || thing.picture.starts_with("BT_NO")) {
                const Vec2 point = thing.box.overlap(stageRect).centre();
                game_.down(finger, point);
                game_.up(finger);
                closedAt_ = now();
                note("closed a popup");
                return;
            }
        }
    }

    static Vec2 middleOf(const Thing& thing) { return insideWindow(thing.box.overlap(stageRect).centre()); }

    // The newest thing that came in before `before`, and that keeps still where it can be seen.
    const Thing* newestArrival(double before) {
        const Thing* newest = nullptr;
        for (const Thing& thing : sight_.things) {
            const auto came = arrived_.find(thing.sprite);
            if (came == arrived_.end() || came->second >= before || now() - came->second > 2 * quiet ||
                tried_[thing.sprite] >= 2)
                continue;
            // The panel's buttons come back after every drag, and are not what a step brings.
            if (isPanel(thing.picture)) continue;
            // What is in front of its middle must have come in too, as a picture on a sign does with it.
            const Thing* front = sight_.at(middleOf(thing));
            const auto frontCame = arrived_.find(front->sprite);
            if (front != &thing && (frontCame == arrived_.end() || frontCame->second < came->second - 1))
                continue;
            if (now() - journeys_.at(thing.sprite).movedAt < glance) continue;  // still on its way
            if (!newest || came->second >= arrived_.at(newest->sprite)) newest = &thing;
        }
        if (newest) ++tried_[newest->sprite];
        return newest;
    }

    // Nothing shows what to do: touch the newest thing that has come in, or else what pulses.
    void touchWhatCameIn() {
        const Thing* touched = newestArrival(now());
        if (!touched) touched = pulsing();
        if (touched) press(false, middleOf(*touched));
    }

    const Thing* pulsing() {
        for (const Thing& thing : sight_.things) {
            const auto pulsed = pulsed_.find(thing.sprite);
            if (pulsed == pulsed_.end() || now() - pulsed->second > glance || tried_[thing.sprite] >= 2 ||
                isPanel(thing.picture))
                continue;
            ++tried_[thing.sprite];
            return &thing;
        }
        return nullptr;
    }

    // The finger is down and still: does the hint move on to show where to take what came along?
    void pressing() {
        if (!action_.wiggled && now() - action_.at >= 0.1) {
            // Not a move of the child's: what it carries is seen by the moves that follow.
            game_.move(finger, fingerAt() + Vec2{0, -1});
            action_.wiggled = true;
        }
        if (pressedHint_ && !hint_)
            action_.answered = action_.lifted = true;  // the hint went as it was pressed
        if (newHint()) {
            nextLeg();  // the press was answered; where the finger takes what came along is judged apart
            action_.target = pointOf(*hint_);
            action_.targetHint = hint_;
            action_.targetShown = true;
            phase_ = Carrying;
            return;
        }
        const bool hintAsBefore = hint_ && pressedHint_ && hint_->since == pressedHint_->since;
        if (now() - action_.at < (hintAsBefore ? 0.2 : waitForHint)) return;
        // Taken up again, or come to the finger as it pressed, what was left on its way goes on to where it
        // was last shown to go.
        const bool takenUp = left_ && std::ranges::any_of(left_->things, [&](const Node* left) {
                                 const Thing* under = sight_.at(action_.pressed);
                                 return (under && under->sprite == left) || atTheFingertip(sight_, left);
                             });
        if (hintAsBefore && takenUp) {
            action_.target = pointOf(left_->hint);
            action_.targetHint = left_->hint;
            action_.targetShown = true;
            phase_ = Carrying;
            return;
        }
        if (const Thing* beacon = hintAsBefore ? nullptr : blinkingSinceThePress()) {
            action_.target = middleOf(*beacon);
            action_.beacon = beacon->sprite;
            phase_ = Carrying;
            return;
        }
        // Something was taken up and nothing shows where it goes: to what the step has brought in, if any.
        const Thing* arrival = hintAsBefore ? nullptr : newestArrival(action_.at);
        if (!arrival) {
            letGo();
            return;
        }
        action_.target = middleOf(*arrival);
        action_.unhintedTarget = true;
        phase_ = Carrying;
    }

    const Thing* blinkingSinceThePress() const {
        for (const Thing& thing : sight_.things) {
            const auto since = blinkingSince_.find(thing.sprite);
            if (since != blinkingSince_.end() && since->second >= action_.at - 0.05 &&
                now() - tinted_.at(thing.sprite) < 0.3)
                return &thing;
        }
        return nullptr;
    }

    void carrying() {
        if (action_.beacon) {
            const Thing* beacon = sight_.find(action_.beacon);
            if (!beacon || now() - tinted_.at(action_.beacon) > 0.4) action_.answered = true;  // it stopped
        } else if (newHint() && !hint_->moving) {
            if ((goalFor(*hint_, missesSoFar(hint_->point)) - *action_.target).length() >= samePlace) {
                // It was taken from the hand, and the hint shows the next thing; or the hint shows the thing
                // in the hand, to be taken up afresh.
                if (!holdsSomething() || pointsAtTheHeld(hint_->point)) {
                    action_.answered = true;
                    letGo();
                    return;
                }
                nextLeg();
                action_.target = pointOf(*hint_);
                action_.targetHint = hint_;
                arrivedAt_.reset();
            }
        } else if (!hint_ && action_.targetShown) {
            action_.answered = true;  // the hint went as the tool met its target
        }
        if (action_.stillMoves >= 3) {  // the hand is empty: the tool was taken, or was never held
            action_.empty = action_.goesOn && action_.keptStep == 0;
            letGo();
            return;
        }
        const Vec2 here = fingerAt();
        const Vec2 goal = insideWindow(*action_.target + shadowMatch());
        if (!arrivedAt_) {
            const double distance = (goal - here).length();
            moveFinger(distance <= pace ? goal : here + (goal - here) * (pace / distance));
            if (distance <= pace) arrivedAt_ = now();
            return;
        }
        const double turn = (now() - *arrivedAt_) * 2 * std::numbers::pi * 1.5;  // turns a second
        moveFinger(insideWindow(goal + Vec2{std::sin(turn), -std::cos(turn)} * rubRadius));
        const double lastNews = std::max({*arrivedAt_, hintGone_, hint_ ? hint_->since : 0.0});
        if (now() - lastNews > rubbing) letGo();
    }

    // A thing is laid on its blinking shadow: the finger goes where the thing's middle covers the shadow's.
    Vec2 shadowMatch() const {
        if (!action_.beacon) return {};
        for (const Node* held : action_.carried) {
            if (const Thing* thing = sight_.find(held)) return fingerAt() - thing->box.centre();
        }
        return {};
    }

    // The finger goes the way that the hand went, as fast, though the hand may have gone at the touch.
    void tracing() {
        if (++traced_ >= tracedPath_.size()) {
            letGo();
            return;
        }
        moveFinger(insideWindow(tracedPath_[traced_]));
    }

    void moveFinger(Vec2 next) {
        const Vec2 here = fingerAt();
        game_.move(finger, next);
        fingerWay_.emplace_back(now(), next);
        if (fingerWay_.size() > 60) fingerWay_.pop_front();
        action_.path = joined(action_.path, next);
        if ((next - here).length() >= 0.5) moved_ = next - here;
    }

    void letGo() {
        if (!shots_.empty()) {
            shot_ = shots_ / (report_.className + "_" + std::to_string(int(now() * 10)) + ".png");
            game_.shot(shot_);
        }
        lift();
        phase_ = Settling;
        settledAt_ = now();
    }

    void lift() {
        if (game_.fingersDown().contains(finger)) game_.up(finger);
    }

    void settle() {
        if (now() - settledAt_ < settling) return;
        judge();
        phase_ = Idle;
        settledAt_ = now();
    }

    // Has anything that stood still before the touch changed since, near the finger's way?
    bool changedSince(const Action& action) const {
        const Rect near = grown(action.path, reach);
        const auto counts = [&](const Node* sprite, const std::optional<Look>& was,
                                const std::optional<Look>& is) {
            if (was == is || action.carried.contains(sprite) || isPanel((was ? was : is)->picture))
                return false;
            const auto changed = action.changedBefore.find(sprite);
            if (changed != action.changedBefore.end() && changed->second.previous > action.at - ambient)
                return false;  // it keeps changing by itself
            const auto journey = journeys_.find(sprite);
            if (!was && journey != journeys_.end() &&
                (journey->second.overTheEdge || flewOn(journey->second, sprite)))
                return false;  // it drifted in over the window's edge, or flew in over the finger's way
            const bool onlyItsSize = was && is && was->picture == is->picture &&
                                     was->clearness == is->clearness && was->filled == is->filled;
            if (onlyItsSize && journey != journeys_.end() && journey->second.driftedAt > action.at - glance)
                return false;  // a cloud that drifts over the window's edge
            const Thing* thing = sight_.find(sprite);
            const auto before = action.boxesBefore.find(sprite);
            const Rect box = thing                                ? thing->box
                             : before != action.boxesBefore.end() ? before->second
                                                                  : Rect{};
            return box.intersects(near);
        };
        // A part of a picture, such as its shadow, that comes or goes with it is the picture's to answer for.
        const auto withItsWhole = [&](const Node* sprite, bool came) {
            const auto& wholes = came ? wholes_ : action.wholesBefore;
            const auto whole = wholes.find(sprite);
            if (whole == wholes.end() || !whole->second) return false;
            return came ? looks_.contains(whole->second) && !action.before.contains(whole->second)
                        : action.before.contains(whole->second) && !looks_.contains(whole->second);
        };
        for (const auto& [sprite, look] : action.before) {
            const auto is = looks_.find(sprite);
            if (is == looks_.end() && withItsWhole(sprite, false)) continue;
            if (counts(sprite, look, is == looks_.end() ? std::nullopt : std::optional(is->second)))
                return true;
        }
        for (const auto& [sprite, look] : looks_) {
            if (!action.before.contains(sprite) && !withItsWhole(sprite, true) &&
                counts(sprite, std::nullopt, look))
                return true;
        }
        return movedSince(action, near);
    }

    // Has anything that kept still before the touch gone far since, such as a lid lifted off?
    bool movedSince(const Action& action, const Rect& near) const {
        for (const Thing& thing : sight_.things) {
            const auto before = action.boxesBefore.find(thing.sprite);
            const auto moved = action.movedBefore.find(thing.sprite);
            if (before == action.boxesBefore.end() || moved == action.movedBefore.end() ||
                action.carried.contains(thing.sprite) || isPanel(thing.picture))
                continue;
            const bool stood = moved->second < action.at - ambient;
            const bool went = (thing.box.centre() - before->second.centre()).length() > 40;
            if (stood && went && (thing.box.intersects(near) || before->second.intersects(near))) return true;
        }
        return false;
    }

    bool leadsNowhere(Vec2 point) const {
        return std::ranges::any_of(deadEnds_, [&](Vec2 end) { return (end - point).length() < samePlace; });
    }

    void judge() {
        if (action_.empty) return;  // what it carried was taken as the hint moved on: nothing more was done
        const bool changed = changedSince(action_);
        // The hint went as the finger took a tool up, none showed where to take it, and the tool went home
        // with nothing else changed: the game answered, once. Pressing there again is no news.
        const bool onlyLifted = action_.lifted && !action_.target && !changed && action_.hintAt;
        if (onlyLifted && leadsNowhere(*action_.hintAt)) {
            if (!shot_.empty()) std::filesystem::remove(shot_);
            shot_.clear();
            return;
        }
        if (onlyLifted) {
            deadEnds_.push_back(*action_.hintAt);
        } else if (action_.answered || changed) {
            deadEnds_.clear();
        }
        const bool answered = action_.answered || changed;
        std::string line = "at " + std::to_string(int(action_.at)) + " s pressed " + action_.what + " at " +
                           describe(action_.pressed);
        if (action_.target) line += ", took it to " + describe(*action_.target);
        // What came along and was taken where a hint showed was done by the hint, however it began; a tap
        // that was answered, after which the finger wandered to what had come in, was still the hint's.
        const bool carried = !action_.carried.empty();
        const bool hinted = action_.hinted || (action_.targetShown && carried);
        if (!hinted || (action_.unhintedTarget && carried)) {
            ++report_.unhinted;
            report_.notes.push_back("without a hint: " + line + (answered ? "" : "; nothing answered"));
        } else if (answered && action_.pushed) {
            ++report_.missed;  // and next time it goes there at once
            report_.missedAt.push_back(*action_.pushed);
            report_.missedOn.push_back(action_.what);
            report_.notes.push_back("missed: " + line + "; answered only " +
                                    std::to_string(int(action_.pushedBy)) + " units past the arrow's tip");
        } else if (answered) {
            ++report_.followed;
        } else {
            ++report_.missed;
            report_.notes.push_back("missed: " + line + "; nothing answered");
            // Where it missed: at the last hint that it followed.
            const Vec2 place = action_.hintAt.value_or(action_.pressed);
            report_.missedAt.push_back(place);
            report_.missedOn.push_back(action_.what);
            const int misses = ++missesAt(place);
            if (misses > triesAtOneHint + 1)
                giveUp("the hint at " + describe(action_.pressed) + " led nowhere");
            else if (report_.missed >= mostMisses)
                giveUp(std::to_string(mostMisses) + " hints led nowhere");
        }
        if (!shot_.empty()) {  // named by what came of it
            std::filesystem::path named = shot_;
            named.replace_filename(shot_.stem().string() +
                                   (!action_.hinted ? "_unhinted"
                                    : answered      ? "_followed"
                                                    : "_missed") +
                                   ".png");
            std::filesystem::rename(shot_, named);
        }
        shot_.clear();
        if (answered) lastAnswer_ = now();
        // What was let go short of its target, and still shows, may be taken up again to go on there.
        const bool stillShows =
            std::ranges::any_of(action_.carried, [&](const Node* held) { return sight_.find(held); });
        if (answered) {
            left_.reset();
        } else if (carried && action_.targetHint && stillShows) {
            left_ = LeftOnTheWay{action_.carried, *action_.targetHint};
        }
        if (answered && action_.hintAt && !action_.pushed) missesAt(*action_.hintAt) = 0;
    }

    void note(std::string line) { report_.notes.push_back(std::move(line)); }

    void giveUp(const std::string& why) {
        report_.notes.push_back("given up: " + why);
        gaveUp_ = true;
    }

    static constexpr int finger = 0;
    Session& game_;
    SceneReport& report_;
    const std::filesystem::path shots_;
    const double every_;  // seconds between the shots of a strip, while the finger is down
    double nextStrip_ = 0;
    std::filesystem::path shot_;  // of the last letting go
    const double start_;
    Sight sight_;
    Phase phase_ = Idle;
    Action action_;
    std::optional<Hint> hint_;
    std::optional<Hint> pressedHint_;
    std::optional<Vec2> lastHandTip_;
    int lastHandOpacity_ = 0;
    bool handBegins_ = false;
    std::vector<Vec2> handPath_;    // that the hand is showing
    std::vector<Vec2> shownPath_;   // that it showed last
    std::vector<Vec2> tracedPath_;  // that the finger is going
    std::size_t traced_ = 0;
    double hintGone_;
    double settledAt_;
    double lastAnswer_;
    double hintSeen_ = -1000;
    std::optional<Vec2> onlyLifts_;  // the hint last seen, if it only lifts a tool
    double closedAt_ = -1000;
    std::optional<double> arrivedAt_;
    std::optional<Vec2> moved_;
    std::map<const Node*, Look> looks_;
    std::map<const Node*, const Node*> wholes_;  // the parent of each sprite in looks_
    std::map<const Node*, Changes> changed_;     // when each last changed how it looks
    std::map<const Node*, double> pulsed_;
    struct Journey {
        Vec2 from;   // where it last rested
        Vec2 last;   // where it has kept near since `movedAt`
        Vec2 still;  // where it has kept still since `driftedAt`, as clouds do not
        double movedAt;
        double driftedAt;
        Vec2 seenAt;               // where it first showed
        bool overTheEdge = false;  // and it came in over the window's edge
    };

    // A bird that has come into view flies a long way; a picture that shows in place only plays its frames.
    bool flewOn(const Journey& journey, const Node* sprite) const {
        const Thing* thing = sight_.find(sprite);
        return thing && (thing->box.centre() - journey.seenAt).length() > 60;
    }
    std::map<const Node*, Journey> journeys_;
    std::map<const Node*, double> tinted_;         // when each last changed its tint
    std::map<const Node*, double> blinkingSince_;  // when it began to, after a still while
    std::map<const Node*, double> arrived_;
    std::map<const Node*, int> tried_;
    std::vector<std::pair<Vec2, int>> misses_;  // by the place of the hint
    std::vector<Vec2> deadEnds_;  // hints that only lifted a tool, since the game last answered otherwise
    struct LeftOnTheWay {
        std::set<const Node*> things;
        Hint hint;  // that showed where they were going
    };
    std::optional<LeftOnTheWay> left_;
    std::deque<std::pair<double, Vec2>> fingerWay_;  // when it was where, lately
    bool gaveUp_ = false;
};

}  // namespace

SceneReport followScene(Session& session) {
    SceneReport report;
    report.className = session.sceneName();
    report.finished = Child(session, report, {}, 0).play();
    return report;
}

std::vector<SceneReport> followLevel(const Options& options, std::string_view level,
                                     const std::filesystem::path& shots, double every) {
    std::vector<std::string> scenes;  // the level's, in the order of play
    const auto& all = game::allScenes();
    const auto first = std::ranges::find(all, firstSceneOf(level), &game::SceneEntry::className);
    for (auto scene = first; scene != all.end() && scene->level == first->level; ++scene)
        scenes.push_back(scene->className);

    Session session(options);
    session.open(scenes.front());
    std::vector<SceneReport> reports;
    const auto reportOn = [&](const std::string& className) -> SceneReport& {
        const auto found = std::ranges::find(reports, className, &SceneReport::className);
        if (found != reports.end()) return *found;
        SceneReport& report = reports.emplace_back();
        report.className = className;
        return report;
    };
    // The shop takes the child through a level of its own, and back.
    while (!director().ended() && View().activity()) {
        const std::string scene = session.sceneName();
        SceneReport& report = reportOn(scene);
        report.finished = Child(session, report, shots, every).play();
        report.stoppedWithoutHint = report.stoppedWithoutHint && !report.finished;
        if (report.finished) continue;
        if (director().hasCoveredScene()) {  // back to the shop from its level
            director().popScene({});
            director().settle();
            continue;
        }
        const auto next = std::ranges::find(scenes, scene);
        if (next == scenes.end() || next + 1 == scenes.end()) break;
        session.open(*(next + 1));
    }
    return reports;
}

void print(std::ostream& out, std::string_view level, const std::vector<SceneReport>& reports) {
    for (const SceneReport& report : reports) {
        out << level << ' ' << report.className << ": " << report.followed << " followed, " << report.missed
            << " missed, " << report.unhinted << " without a hint"
            << (report.finished             ? ""
                : report.stoppedWithoutHint ? ", left at a step without a hint"
                                            : ", given up")
            << '\n';
        for (const std::string& note : report.notes) out << "    " << note << '\n';
    }
}

}  // namespace playtest
