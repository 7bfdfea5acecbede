#pragma once

#include <filesystem>
#include <iosfwd>

#include "tools/playtest/session.h"

namespace playtest {

/// What a child did in one scene by following the hints.
struct SceneReport {
    std::string className;
    int followed = 0;  ///< Actions that the hint showed, and to which the game answered.
    int missed = 0;    ///< Actions that the hint showed, and after which nothing had changed.
    int unhinted = 0;  ///< Touches on what had just come in while no hint showed.
    bool finished = false;
    /// It was given up at a step that showed no hint, not even one that only lifts a tool, and brought
    /// nothing in that could be touched.
    bool stoppedWithoutHint = false;
    std::vector<std::string> notes;     ///< A line for each miss and each touch without a hint.
    std::vector<Vec2> missedAt;         ///< For each miss, the point that the hint marked,
    std::vector<std::string> missedOn;  ///< and the picture that was pressed.
};

/// Plays as a child of three who knows only what it sees: it never reads a scene's members, only the pictures
/// that show and their boxes, and the hint's arrow and hand. It presses where the arrow's tip or the hand's
/// finger is; if something then comes along with the finger and the hint moves on, it carries it in a
/// straight line, at a child's pace, to where the hint then points, rubs there a little and lets go. It
/// follows the path of a moving hand. Where no hint shows for a while it touches what has just come into
/// view, and it takes what it holds to that if no hint shows where it goes; those touches are counted apart.
///
/// An action is answered when something that stood still before it has changed by the time it is over: a
/// picture, whether it shows, or how clear it is. A hint that only lifts a tool, which has nowhere to go and
/// goes home, is answered once; pressing it again answers nothing, and it shows nothing more to do. It is
/// still a hint: a scene that goes no further than it is given up at it, not left for want of a hint. A scene
/// in which the same hint misses three times, or nothing is answered for minutes, is given up, and the level
/// goes on from its next scene.
///
/// Plays the running scene until another replaces it, or it is given up.
SceneReport followScene(Session& session);

/// Each of the level's scenes, from its first. With `shots`, the window as it was when the finger let go is
/// kept there for each action, named by the scene, the time in tenths of a second and whether it was
/// followed, missed or made without a hint; and, if `every` is more than 0, a shot every so many seconds
/// while the finger is down.
std::vector<SceneReport> followLevel(const Options& options, std::string_view level,
                                     const std::filesystem::path& shots = {}, double every = 0);

/// A line a scene, and a line for each miss and each touch without a hint.
void print(std::ostream& out, std::string_view level, const std::vector<SceneReport>& reports);

}  // namespace playtest
