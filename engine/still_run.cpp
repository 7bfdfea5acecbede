/*
 * Finds what has not changed between two frames by comparing quads place by place. Pictures are
 * compared by address and owner, and the rest of each quad with its picture taken out, so
 * remembering a frame keeps no picture alive.
 */
#include "engine/still_run.h"

namespace engine {

namespace {

Quad withoutPicture(Quad quad) {
    quad.picture.reset();
    return quad;
}

}  // namespace

DrawnQuads::DrawnQuads(std::span<const Quad> quads) {
    quads_.reserve(quads.size());
    pictures_.reserve(quads.size());
    for (const Quad& quad : quads) {
        quads_.push_back(withoutPicture(quad));
        pictures_.push_back({quad.picture.get(), quad.picture});
    }
}

bool DrawnQuads::was(size_t index, const Quad& quad) const {
    if (index >= quads_.size()) return false;
    // Told apart by owner too, a picture let go is not a new one that has come to lie where it lay.
    const Held& held = pictures_[index];
    return held.picture == quad.picture.get() && !held.owner.owner_before(quad.picture) &&
           !quad.picture.owner_before(held.owner) && quads_[index] == withoutPicture(quad);
}

bool DrawnQuads::lieIn(std::span<const Quad> frame, size_t from) const {
    if (empty() || from + size() > frame.size()) return false;
    for (size_t i = 0; i < size(); ++i) {
        if (!was(i, frame[from + i])) return false;
    }
    return true;
}

std::vector<QuadRun> stillRuns(const DrawnQuads& before, std::span<const Quad> frame) {
    std::vector<QuadRun> runs;
    bool inRun = false;
    for (size_t i = 0; i < frame.size(); ++i) {
        // With five quads of which only the third has changed, the runs are 0 to 2 and 3 to 5. A
        // quad inserted at the front shifts all the others, so they are compared with their old
        // neighbours.
        const bool still = frame[i].blend != Blend::Erase && before.was(i, frame[i]);
        if (still && !inRun) runs.push_back({i, i});
        if (still) runs.back().to = i + 1;
        inRun = still;
    }
    return runs;
}

}  // namespace engine
