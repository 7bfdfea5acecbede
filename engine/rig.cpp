/*
 * Builds a rig from two JSON files, an atlas of picture parts and a skeleton with its animations,
 * and samples its curves. Everything that can be animated gets a channel, an index into rig.rest
 * where its resting value lies, and an animation maps such indices to curves. Names are resolved
 * to indices while reading, so whatever is referred to must have been read before. Failures while
 * parsing or interpreting the text end up as an AssetError that names the file.
 */
#include "engine/rig.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/engine.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;  // bones and animations refer to those written before them

// Stays 0 until t reaches 1, which holds the previous key's value up to the next key.
double jump(double t) { return std::floor(t); }
double smooth(double t) { return t * t * (3 - 2 * t); }

// Each leads from 0 at t = 0 to 1 at t = 1. "back" overshoots on the way: at 0.8 it gives about
// 1.046.
const std::map<std::string, double (*)(double)> eases{
    {"smooth", smooth},
    {"linear", [](double t) { return t; }},
    {"in", [](double t) { return t * t; }},
    {"out", [](double t) { return t * (2 - t); }},
    {"back", [](double t) { return 1 + (t - 1) * (t - 1) * (2.7 * t - 1); }},
    {"jump", jump},
};

template <class T>
const T& named(const std::map<std::string, T>& things, const std::string& name, const std::string& kind) {
    const auto found = things.find(name);
    if (found == things.end()) throw std::invalid_argument("unknown " + kind + " \"" + name + "\"");
    return found->second;
}

template <class T>
void name(std::map<std::string, T>& things, const std::string& name, T thing) {
    // emplace leaves an existing entry alone and reports it, so a repeated name is refused instead
    // of replacing the first.
    if (!things.emplace(name, thing).second) throw std::invalid_argument("\"" + name + "\" is there twice");
}

Vec2 pairOf(const Json& pair) { return {pair.at(0).get<double>(), pair.at(1).get<double>()}; }
// The file measures y downwards, the engine upwards: [10, 20] becomes (10, -20).
Vec2 pointOf(const Json& pair) { return {pairOf(pair).x, -pairOf(pair).y}; }

/// Turns [left, top, width, height], measured downwards from `top`, into a rectangle.
Rect rectOf(const Json& numbers, double top = 0) {
    // The result starts at the lower edge: [4, 10, 20, 30] with a top of 100 gives y = 60.
    const auto [x, y, width, height] = numbers.get<std::array<double, 4>>();
    return {x, top - y - height, width, height};
}

// Collects the rig in the course of two calls, readAtlas before readSkeleton, because slots and
// picture tracks look up the parts by name.
class RigReader {
public:
    void readAtlas(const Json& atlas) {
        rig.sheet = gallery().picture(atlas.at("picture"));
        rig.scale = atlas.at("scale");
        rig.box = rectOf(atlas.at("box"));
        for (const auto& [partName, entry] : atlas.at("parts").items()) {
            // The size before the part is appended is the index that it is about to get.
            name(parts_, partName, int(rig.parts.size()));
            Rig::Part& part = rig.parts.emplace_back(Rig::Part{rectOf(entry.at("box")), {}});
            for (const Json& cut : entry.at("cuts")) part.cuts.push_back(rectOf(cut, rig.sheet->size.height));
            if (part.cuts.empty()) throw std::invalid_argument("\"" + partName + "\" has no cuts");
        }
    }

    void readSkeleton(const Json& skeleton) {
        // Slots look up bones, and animations look up the channels that bones and slots create, so
        // this order matters.
        for (const auto& [boneName, bone] : skeleton.at("bones").items()) readBone(boneName, bone);
        // A slot given as a bare string is short for an object with just that name; readSlot fills
        // in the rest.
        for (const Json& slot : skeleton.at("slots"))
            readSlot(slot.is_string() ? Json{{"name", slot}} : slot);
        for (const auto& [animationName, animation] : skeleton.at("animations").items()) {
            try {
                // Stored as soon as it is read, so that later animations can name it in their
                // "with".
                rig.animations[animationName] = readAnimation(animation);
            } catch (const std::exception& error) {
                throw std::invalid_argument(animationName + ": " + error.what());
            }
        }
    }

    Rig rig;

private:
    // How a channel's value is written in the file. All kinds are kept as a Vec2; Single and
    // PartName use only x, the latter for the index of the part.
    enum Kind { Single, Offset, Pair, PartName };
    struct Channel {
        size_t index;
        Kind kind;
    };

    Vec2 valueOf(Kind kind, const Json& value) const {
        if (kind == Offset) return pointOf(value);
        if (kind == Pair) return pairOf(value);
        if (kind == PartName) return {named(parts_, value, "part"), 0};
        return {value.get<double>(), 0};
    }

    size_t addChannel(const std::string& track, Kind kind, const Json& rest) {
        // Registers the index that the push_back below will fill, so nothing may be added to
        // rig.rest in between.
        name(channels_, track, {rig.rest.size(), kind});
        rig.rest.push_back(valueOf(kind, rest));
        return rig.rest.size() - 1;
    }

    void readBone(const std::string& boneName, const Json& bone) {
        std::optional<size_t> carrier;
        // Looked up before this bone is registered, so a bone cannot carry itself and a carrier
        // stands earlier in rig.bones.
        if (bone.contains("on")) carrier = named(bones_, bone.at("on"), "bone");
        name(bones_, boneName, rig.bones.size());
        rig.bones.push_back({.joint = pointOf(bone.at("at")),
                             .carrier = carrier,
                             .turn = addChannel(boneName + ".turn", Single, 0),
                             .move = addChannel(boneName + ".move", Offset, {0, 0}),
                             .scale = addChannel(boneName + ".scale", Pair, {1, 1})});
    }

    void readSlot(const Json& slot) {
        const std::string slotName = slot.at("name");
        // Bone and picture both default to the slot's own name.
        const size_t bone = named(bones_, slot.value("bone", slotName), "bone");
        const size_t alpha = addChannel(slotName + ".alpha", Single, slot.value("alpha", 1.0));
        const size_t part = addChannel(slotName + ".picture", PartName, slot.value("picture", slotName));
        rig.slots.push_back({slotName, bone, alpha, part});
    }

    Rig::Animation readAnimation(const Json& source) const {
        Rig::Animation animation{source.at("duration"), {}};
        if (animation.duration <= 0) throw std::invalid_argument("the duration must be above 0");
        for (const auto& [track, keys] : source.items()) {
            if (track == "duration" || track == "with") continue;
            const Channel channel = named(channels_, track, "track");
            animation.curves[channel.index] = readCurve(channel, keys, animation.duration);
        }
        for (const Json& other : source.value("with", Json::array())) {
            const auto& curves = named(rig.animations, other, "animation").curves;
            // insert skips channels that already have a curve, so the animation's own tracks win,
            // then the animations named first. A borrowed curve keeps its own keys and with them
            // its own period.
            animation.curves.insert(curves.begin(), curves.end());
        }
        return animation;
    }

    Rig::Curve readCurve(Channel channel, const Json& source, double duration) const {
        // A value that is not a list of keys is held throughout; a pair such as [1, 1] is told
        // from keys by its first element not being an array. The second key gives the curve its
        // period.
        if (!source.is_array() || !source.at(0).is_array()) {
            const Vec2 held = valueOf(channel.kind, source);
            return {{{0, held, jump}, {duration, held, jump}}};
        }
        const Vec2 rest = rig.rest[channel.index];
        const bool swaps = channel.kind == PartName;
        std::vector<Rig::Key> keys;
        // Curves start at 0, which Curve::at needs to find a key at or before any time from 0 on.
        if (source.at(0).at(0) != 0) keys.push_back({0, rest, jump});
        for (const Json& key : source) {
            const double time = key.at(0);
            // Times must strictly rise, so that no two neighbouring keys leave Curve::at dividing
            // by zero.
            if (time > duration || (!keys.empty() && time <= keys.back().time)) {
                throw std::invalid_argument("the key " + key.dump() + " is out of order or past the end");
            }
            const auto ease = key.size() > 2 ? named(eases, key.at(2), "ease") : smooth;
            // The ease belongs to the stretch leading up to its key. Parts always jump, since a
            // blend of two indices would be some other part or none.
            keys.push_back({time, valueOf(channel.kind, key.at(1)), swaps ? jump : ease});
        }
        // Returns to rest by the end, while a picture stays as last set. With a duration of 2 and
        // a rest of 0, the single key [0.5, 10] becomes 0 at 0, 10 at 0.5 and 0 at 2.
        if (keys.back().time < duration) keys.push_back({duration, swaps ? keys.back().value : rest, smooth});
        return {keys};
    }

    std::map<std::string, int> parts_{{"", Rig::noPart}};
    std::map<std::string, size_t> bones_;
    std::map<std::string, Channel> channels_;
};

void parse(const std::string& file, const auto& read) {
    // Outside the try, so an error from reading the file itself passes through unchanged.
    const std::string text = services().files.read(file);
    try {
        read(Json::parse(text));
    } catch (const std::exception& error) {
        throw AssetError(file, "is damaged", error.what());
    }
}

}  // namespace

Rig Rig::read(const std::string& jsonFile, const std::string& atlasFile) {
    RigReader reader;
    parse(atlasFile, [&](const Json& atlas) { reader.readAtlas(atlas); });
    parse(jsonFile, [&](const Json& skeleton) { reader.readSkeleton(skeleton); });
    return std::move(reader.rig);
}

Vec2 Rig::Curve::at(double time) const {
    const double period = keys.back().time;
    // Wraps only past the end: with a period of 2, time 5 becomes 1, but time 2 itself still gives
    // the last key's value.
    if (time > period) time = std::fmod(time, period);
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.end()) return keys.back().value;
    // The last key at or before the time. Between 0 at 0 and 10 at 0.5 with the smooth ease, time
    // 0.25 gives 5.
    const Key& last = *std::prev(next);
    return last.value +
           (next->value - last.value) * next->ease((time - last.time) / (next->time - last.time));
}

}  // namespace engine
