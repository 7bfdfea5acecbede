#pragma once

#include "tools/playtest/guide.h"
#include "tools/playtest/session.h"

namespace playtest {

/// The names of the levels on the command line, from level 1.
constexpr std::string_view levelNames[]{"corn", "potato", "egg",     "wool",   "flower",
                                        "milk", "sugar",  "ketchup", "cookie", "honey"};

/// The class of the scene that a level, given by name, or "shop" starts with.
std::string firstSceneOf(std::string_view level);

/// The scene and the step: what has to change now and then if the game is getting anywhere.
using Stage = std::pair<std::string, int>;

/// Plays as a careful child would: by touches alone, on what the window shows, with one finger that moves at
/// most 40 units a frame. It closes any popup, and can take over in any state.
class Walker {
public:
    explicit Walker(Playable& game) : game_(game) {}

    /// Does what there is to do in one frame, and runs that frame. Throws if the game has been stuck at one
    /// step for minutes.
    void playFrame();
    /// Each throws if the condition does not come about.
    void playUntil(const std::function<bool()>& done);
    void playToStep(int step);
    void playToLevelScreen();
    /// From the level screen or before it, into the level's first scene.
    void openLevel(int level);
    /// From the level screen or before it, through the level and back.
    void playLevel(int level);

    /// Lifts every finger, after somebody else has had a turn.
    void startAfresh();
    Stage stage() const;

    static constexpr int finger = 0;
    /// Called after each frame.
    std::function<void()> watcher;

private:
    Plan plan(const View& view) const;
    Plan chooseLevel(const View& view) const;
    void considerPressing(const View& view, const Plan& plan);
    void drag(const View& view, const Plan& plan);
    bool stepTowards(Vec2 goal);

    Playable& game_;
    int wantedLevel_ = 0;
    std::optional<Vec2> swipeEnd_;
    Vec2 watched_;  // the point it means to press, and since when that has been at rest
    double restingSince_ = 0;
    int wiggles_ = 0;
    Stage lastStage_;
    double stageSince_ = 0;
};

}  // namespace playtest
