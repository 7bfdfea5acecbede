#pragma once

#include <map>

#include "engine/picture.h"

namespace engine {

/// What a skeleton's ".json" and ".atlas" files say (see assets/README.md), with y turned to point up.
struct Rig {
    /// A value for every channel that can be animated. One that is a single number lies in x.
    using Pose = std::vector<Vec2>;

    struct Part {
        Rect box;                ///< Where it lies at rest.
        std::vector<Rect> cuts;  ///< Its pixels on the sheet, the largest copy first.
    };
    struct Bone {
        Vec2 joint;
        std::optional<size_t> carrier;  ///< An earlier bone.
        size_t turn, move, scale;       ///< Its channels.
    };
    struct Slot {
        std::string name;
        size_t bone;
        size_t alpha, part;  ///< Its channels. A part is an index into `parts`, or `noPart`.
    };
    struct Key {
        double time;
        Vec2 value;
        double (*ease)(double);  ///< How it is reached from the key before.
    };
    /// Keys from time 0 to the end of the curve's period, after which it repeats.
    struct Curve {
        std::vector<Key> keys;
        Vec2 at(double time) const;
    };
    struct Animation {
        double duration;
        std::map<size_t, Curve> curves;  ///< By channel.
    };

    static constexpr int noPart = -1;

    /// Throws AssetError.
    static Rig read(const std::string& jsonFile, const std::string& atlasFile);

    PictureRef sheet;
    double scale = 1;  ///< From the drawing's units, which all else here is in, to the node's.
    Rect box;
    std::vector<Part> parts;
    std::vector<Bone> bones;
    std::vector<Slot> slots;  ///< Back to front.
    Pose rest;
    std::map<std::string, Animation> animations;
};

}  // namespace engine
