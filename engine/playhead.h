#pragma once

#include "engine/action.h"

namespace engine {

/// How far one playing of an action has come. The action must outlive it.
class Playhead {
public:
    /// Asked after every step, because any call-back may stop the action or freeze its scene.
    using Interrupted = std::function<bool()>;

    explicit Playhead(const Action& action);

    /// Plays on to `time` since the action's start, which never goes back.
    void playTo(Micros time, Node& node, const Interrupted& interrupted);
    /// When, since the action's start, a step next begins or ends.
    Micros nextEvent() const;
    bool finished() const { return finished_; }

private:
    void playTween(Micros time, Node& node);
    void playInTurn(Micros time, Node& node, const Interrupted& interrupted);
    void beginTurn();

    const Action* action_;
    bool finished_ = false;
    Action::Change change_;
    std::vector<Playhead> parts_;  // those playing now
    int turn_ = 0;
    Micros turnStart_ = 0;
};

}  // namespace engine
