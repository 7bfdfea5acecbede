#pragma once

// The few values through which the screens and the scenes talk to each other.

#include "engine/engine.h"

namespace game {

using namespace engine;

/// The base scale of every sprite.
constexpr double Item_Scale = 0.6;

// The screen fit, worked out once at launch. The stage is stretched over the window; a scene scaled by
// (Max_ScaleX, Max_ScaleY) has its true proportions again.
inline Size Device_SIZE;
inline double Max_ScaleX = 1;
inline double Max_ScaleY = 1;
/// How much more than the stage a wide window shows at each side.
inline double Max_Gap_WIDTH = 0;
inline double Max_Gap_HEIGHT = 0;

constexpr int levelCount = 10;
constexpr int onTitleScreen = -1;
constexpr int onLevelScreen = 0;
/// One of the two above, or the level being played.
inline int Selected_Level = 1;

enum Corner { TopLeft = 1, TopRight, LeftStacked, RightStacked };
/// Where the next control panel puts its buttons.
inline int Direction = TopLeft;

/// While a popup of the control panel is open, nothing else takes a touch.
inline bool PopupOpen = false;
/// Whether the top banner may be shown.
inline bool BANNER_CALL = true;
/// Seconds since the last loading screen; a full-screen advertisement is due after `advertInterval`.
inline double Second_CNT = 0;
constexpr double advertInterval = 120;
/// Whether the loading screen has run yet.
inline bool First_Time_Enter = false;

/// Where a node waits until it is placed.
constexpr Vec2 farAway{100000000, 100000000};

/// Keeps a global pointer on a node for as long as it lives itself, so that the pointer never dangles. The
/// next scene of the same class is built before the last one goes, and keeps the pointer.
template <class T>
class Published {
public:
    Published(T*& global, T* node) : global_(global), node_(global = node) {}
    Published(const Published&) = delete;
    Published& operator=(const Published&) = delete;
    ~Published() {
        if (global_ == node_) global_ = nullptr;
    }
    T* operator->() const { return node_; }
    T& operator*() const { return *node_; }

private:
    T*& global_;
    T* node_;
};

}  // namespace game
