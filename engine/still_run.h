#pragma once

#include <span>
#include <vector>

#include "engine/picture.h"

namespace engine {

/// Quads as they were drawn, kept without holding their pictures: a picture that has been let go matches
/// nothing, not even a new one that has come to lie where it lay.
class DrawnQuads {
public:
    DrawnQuads() = default;
    explicit DrawnQuads(std::span<const Quad> quads);

    size_t size() const { return quads_.size(); }
    bool empty() const { return quads_.empty(); }
    /// Whether the `index`th quad was as `quad` is.
    bool was(size_t index, const Quad& quad) const;
    /// Whether these are the quads of `frame` from `from` on.
    bool lieIn(std::span<const Quad> frame, size_t from) const;

private:
    // A picture may share its owner with others, as those of an album do.
    struct Held {
        const Picture* picture;
        std::weak_ptr<const Picture> owner;
    };

    std::vector<Quad> quads_;  // without their pictures
    std::vector<Held> pictures_;
};

/// Quads `from` up to `to` of a frame.
struct QuadRun {
    size_t from = 0;
    size_t to = 0;
    size_t size() const { return to - from; }
    constexpr bool operator==(const QuadRun&) const = default;
};

/// The runs of quads that are where and as they were in the frame before, in the same places of the list,
/// back to front. Each such run can be drawn once and then shown as one picture, unless it erases what lies
/// beneath it: an erasing quad is never part of one.
std::vector<QuadRun> stillRuns(const DrawnQuads& before, std::span<const Quad> frame);

}  // namespace engine
