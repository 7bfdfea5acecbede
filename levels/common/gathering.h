#pragma once

// Gathering into a basket: the things of a step are carried one by one to its mouth, and each drops in.

#include "levels/common/scene_part.h"

namespace game {

/// Each thing that is gathered has a twin in the basket, hidden until the thing is dropped: either its own,
/// or, if the twins are filled in the order of the drops, the next.
class Gathering : ScenePart {
public:
    enum class Landing {
        /// The thing vanishes over the basket, and its twin bobs up to its place with a rustle, as the basket
        /// gives a little under it.
        Bobbing,
        /// The thing leaves the hand with a plop, and its twin shows in the basket at once.
        Plopping,
    };

    struct Basket {
        Node* basket = nullptr;
        /// Whether the box of the carried thing, on the stage, has reached the mouth.
        std::function<bool(Rect carried)> reached;
        Landing landing = Landing::Bobbing;
        /// Where each twin bobs up to, if they bob.
        std::vector<Vec2> places{};
        bool twinsInOrderOfDrops = false;
        int gatheredTag = 1;  ///< Of a thing dropped in.
        /// For a moment after a drop no touch counts, while what has dropped settles.
        double settling = 0;
        /// From the last drop to the next step, and from any other to the next hint, if the scene asks for
        /// it.
        double lastAfter = nextStepAfter;
        std::optional<double> hintAfter = afterDrop;
        /// After each drop, with how many have been dropped so far.
        std::function<void(int gathered)> praise{};
    };

    explicit Gathering(ActivityScene& scene) : ScenePart(scene) {}

    /// What can be gathered, and their twins in the basket, in the same order; the scene's count of those
    /// gathered.
    void set(Basket basket, std::vector<Sprite*> things, std::vector<Node*> twins, int& gathered);
    /// For the step's drag: the carried thing drops in if it has reached the mouth, which ends the drag.
    void dropIfReached();
    int count() const { return int(things_.size()); }

private:
    Basket basket_;
    std::vector<Sprite*> things_;
    std::vector<Node*> twins_;
    int* gathered_ = nullptr;
};

/// The twins of a gathering, from any table of nodes.
std::vector<Node*> twinsIn(const auto& nodes) { return {std::ranges::begin(nodes), std::ranges::end(nodes)}; }

}  // namespace game
