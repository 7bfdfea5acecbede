#pragma once

#include <span>

#include "levels/common/scene_part.h"

namespace game {

struct HopperMouth {
    Rect mouth{};      ///< On the stage: a load carried here is dropped in.
    Vec2 overMouth{};  ///< The tail of the arrow that hangs down into it.
};

/// The hopper of a machine. A load carried to its mouth drops in; what the load puts in the hopper lies
/// there, hidden until then, and goes into the machine piece by piece once the machine runs.
class Hopper : ScenePart {
public:
    explicit Hopper(ActivityScene& scene, HopperMouth mouth = {}) : ScenePart(scene), mouth_(mouth) {}

    /// A step's `aim`: the arrow into the mouth.
    Reaction aiming() const {
        return [this] { showArrow(mouth_.overMouth); };
    }
    /// Whether the held load has reached the mouth. If so, the drag is over.
    bool reached() const;

    /// One of the things that lie in the hopper once it is loaded, in the order in which they are taken in.
    Sprite* hold(Sprite* piece) {
        pieces_.push_back(piece);
        return piece;
    }
    const std::vector<Sprite*>& pieces() const { return pieces_; }
    /// They show one by one, the first after `gap` and each of the others `gap` after the one before.
    void fill(double gap) const;
    /// They go into the machine one after another, in the order in which they were held: the first sets off
    /// after `gap`, and each of the others `gap` after the one before.
    void empty(double gap, const Action& wayIn) const;
    /// The same in `order` (counted from 1): that of each turn, from 0, sets off after `setsOff(turn)`.
    void empty(std::span<const int> order, const std::function<double(int turn)>& setsOff,
               const std::function<Action(const Sprite* piece)>& wayIn) const;

private:
    const HopperMouth mouth_;
    std::vector<Sprite*> pieces_;
};

}  // namespace game
