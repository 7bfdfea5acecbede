/*
 * Plays an action by walking its tree with a matching tree of playheads. A tween changes the node,
 * a Together holds a playhead for each part, and a Sequence or Repeat holds just the one whose
 * turn it is. Times are counted from the start of each action, and time left over from one turn
 * passes to the next.
 */
#include "engine/playhead.h"

#include <algorithm>

namespace engine {

using Kind = Action::Kind;

Playhead::Playhead(const Action& action) : action_(&action) {
    if (action.kind_ == Kind::Together) {
        for (const Action& part : action.parts_) parts_.emplace_back(part);
    } else if (action.kind_ != Kind::Tween) {
        beginTurn();
    }
}

void Playhead::beginTurn() {
    const bool repeats = action_->kind_ == Kind::Repeat;
    // An endless repeat of something without length would loop forever in playInTurn. After its
    // first turn it is left with no parts and unfinished, so nextEvent answers never.
    const bool wouldHang = repeats && action_->count_ < 0 && action_->parts_[0].duration_ == 0 && turn_ > 0;
    parts_.clear();
    if (turn_ == (repeats ? action_->count_ : int(action_->parts_.size()))) {
        finished_ = true;
    } else if (!wouldHang) {
        parts_.emplace_back(action_->parts_[repeats ? 0 : turn_]);
    }
}

void Playhead::playTo(Micros time, Node& node, const Interrupted& interrupted) {
    if (finished_) return;
    switch (action_->kind_) {
    case Kind::Tween: return playTween(time, node);
    case Kind::Sequence:
    case Kind::Repeat: return playInTurn(time, node, interrupted);
    case Kind::Together:
        for (Playhead& part : parts_) {
            if (!interrupted()) part.playTo(time, node, interrupted);
        }
        finished_ = std::ranges::all_of(parts_, &Playhead::finished);
    }
}

void Playhead::playTween(Micros time, Node& node) {
    // Begun on the first play rather than on construction, so it meets the node as the earlier
    // steps left it.
    if (!change_) change_ = action_->begin_(node);
    finished_ = time >= action_->duration_;
    // Ends on exactly 1, past any easing, and a duration of 0 never reaches the division.
    if (finished_) return change_(1);
    const double progress = double(time) / action_->duration_;
    change_(action_->easing_ ? action_->easing_(progress) : progress);
}

void Playhead::playInTurn(Micros time, Node& node, const Interrupted& interrupted) {
    while (!parts_.empty() && !interrupted()) {
        Playhead& part = parts_.front();
        part.playTo(time - turnStart_, node, interrupted);
        if (!part.finished()) return;
        // Must come before beginTurn, which destroys part. With steps of 300 and 500, playing to
        // 450 finishes the first and gives the second 150.
        turnStart_ += part.action_->duration_;
        ++turn_;
        beginTurn();
    }
}

Micros Playhead::nextEvent() const {
    if (finished_) return 0;
    if (action_->kind_ == Kind::Tween) return change_ ? action_->duration_ : 0;
    Micros next = never;
    for (const Playhead& part : parts_) {
        // A finished part of a Together has nothing more to report; one whose turn it is must be passed.
        if (part.finished() && action_->kind_ == Kind::Together) continue;
        next = std::min(next, turnStart_ + part.nextEvent());
    }
    return next;
}

}  // namespace engine
