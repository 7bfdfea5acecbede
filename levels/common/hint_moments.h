#pragma once

// When the hint shows, for every scene: the moments of a step at which the hint is asked for, and how long
// the arrow then waits before it shows. A scene names one of these moments; one that needs a time of its own
// says why beside it.

namespace game {

// The arrow's wait, from the moment the hint is asked for.

/// For every arrow that names no wait of its own.
inline constexpr double arrowWait = 0.1;
/// The arrow comes with what it points at, as in the scenes whose hints follow each other closely.
inline constexpr double arrowAtOnce = 0;
/// The arrow lets the child see what has just happened first: the hen's and the sheep's scenes, the dish
/// of the insects and the late prompts of the fields.
inline constexpr double arrowLate = 0.2;

/// How the arrow looks: how long it waits, and its size.
struct ArrowLook {
    double wait = arrowWait;
    double scale = 0.7;
};

// The moments at which a step asks for its hint, from the start of the step.

/// On the next frame: as a step begins whose things are all in place already, or again while what the hint
/// points at is still moving.
inline constexpr double nextFrame = 0;

/// After the step's tools have slid in, as the old ones slid out.
inline constexpr double afterArrival = 0.51;
/// The same in the scenes whose tools come a moment later: the cookies' and the cane field's.
inline constexpr double afterLateArrival = 0.52;
/// A little after the tools have slid in, once they stand still: the first tools of the hen's and the
/// potato field's scenes, and the sheep's trimmer.
inline constexpr double afterSettling = 0.55;
/// After a swap: the old tools have slid out, and then the new ones in.
inline constexpr double afterSwap = 1.1;
/// After the slower swap of the tweezers, and of what follows them.
inline constexpr double afterSlowSwap = 1.2;
/// After a sweep: the old tools and the Drag_Sprite have been swept off, and the new ones have come.
inline constexpr double afterSweep = 1.21;

// The moments at which a hint comes again within a step.

/// After a drop that did not end the step.
inline constexpr double afterDrop = 0.22;
/// How long a tool that is let go takes to fly back to its place; the hint then comes again.
inline constexpr double flyBackTime = 0.2;
/// After a thing carried to a basket has bobbed up to its place there.
inline constexpr double afterBasket = 0.82;

}  // namespace game
