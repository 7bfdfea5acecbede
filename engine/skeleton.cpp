/*
 * Plays a list of animations on a jointed figure and draws it. `update` only moves the clock and
 * drops finished entries; the pose is worked out afresh from the clock whenever it is needed, and
 * `drawSelf` turns it into one transform per bone and at most one quad per slot. Once something
 * has been set or queued the list never runs empty, as its last entry stays.
 */
#include "engine/skeleton.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace engine {
namespace {

constexpr double blendSeconds = 0.25;
constexpr double sharpness = 1.25;  // a part that never lies square on the pixels looks soft at one to one

// How many of the view's pixels a unit covers.
double zoomOf(const Transform& toStage) {
    // The length of the upward unit vector in pixels, which a rotation does not change as long as
    // the view keeps the stage's proportions.
    const Size view = services().renderer.viewSize();
    return std::hypot(toStage.yAxis.x * view.width / stageSize.width,
                      toStage.yAxis.y * view.height / stageSize.height);
}

// The smallest copy that is still sharp; a larger one would sparkle.
Rect cutFor(const Rig::Part& part, double zoom) {
    const int density = services().renderer.pictureDensity();
    // Searched from the smallest up. A part 100 wide at zoom 0.5 and density 1 needs 62.5 pixels,
    // so of copies 200, 100 and 50 wide the middle one is taken. If none is wide enough the
    // largest must do; `cuts` may not be empty.
    const auto sharp = std::find_if(part.cuts.rbegin(), part.cuts.rend(), [&](const Rect& cut) {
        return cut.width * density >= part.box.width * zoom * sharpness;
    });
    return sharp == part.cuts.rend() ? part.cuts.front() : *sharp;
}

}  // namespace

Skeleton::Skeleton(const std::string& jsonFile, const std::string& atlasFile)
    : file_(jsonFile), rig_(Rig::read(jsonFile, atlasFile)) {}

const Rig::Animation& Skeleton::find(const std::string& name) const {
    const auto found = rig_.animations.find(name);
    if (found == rig_.animations.end())
        throw AssetError(file_, "is damaged", "unknown animation \"" + name + "\"");
    return found->second;
}

double Skeleton::setAnimation(const std::string& name, bool loop) {
    // Looked up before anything changes, so an unknown name throws and leaves the playlist as it
    // was.
    const double seconds = duration(name);
    if (!playlist_.empty()) leavePose();
    playlist_ = {{name, loop}};
    return seconds;
}

void Skeleton::queueAnimation(const std::string& name, bool loop) {
    // Called only for its throw: a bad name fails here and not later, in the middle of a frame.
    find(name);
    playlist_.push_back({name, loop});
}

void Skeleton::setSlotAlpha(const std::string& slot, float alpha) {
    const auto found = std::ranges::find(rig_.slots, slot, &Rig::Slot::name);
    if (found == rig_.slots.end()) throw AssetError(file_, "is damaged", "unknown slot \"" + slot + "\"");
    fixedAlphas_[found->alpha] = alpha;
}

void Skeleton::leavePose() {
    // Must come before the clock and the playlist change, since `pose` reads both. A blend still
    // under way is part of what is remembered, so breaking it off causes no jump.
    leftPose_ = pose();
    time_ = 0;
}

void Skeleton::update(double seconds) {
    while (playlist_.size() > 1) {
        const double length = duration(playlist_.front().name);
        // A loop of 2 seconds at time 4.5 is in its third cycle, so 6 - 4.5 = 1.5 seconds are
        // left. An animation that plays once and is long over has 0 left, and the next begins at
        // once.
        const double cycles = playlist_.front().loop ? std::floor(time_ / length) + 1 : 1;
        const double left = std::max(0.0, cycles * length - time_);
        if (seconds < left) break;
        // What remains of the frame goes to the next entry, so one long frame can pass through
        // several.
        seconds -= left;
        time_ += left;
        leavePose();
        playlist_.pop_front();
    }
    if (!playlist_.empty()) time_ += seconds;
}

Rig::Pose Skeleton::pose() const {
    Rig::Pose pose = rig_.rest;
    if (!playlist_.empty()) {
        const Rig::Animation& animation = find(playlist_.front().name);
        const double time = playlist_.front().loop ? time_ : std::min(time_, animation.duration);
        // Channels that the animation does not name keep their value at rest.
        for (const auto& [channel, curve] : animation.curves) pose[channel] = curve.at(time);
    }
    if (leftPose_ && time_ < blendSeconds) {
        // Falls smoothly from 1 at the start through 0.5 at 0.125 seconds to 0 at 0.25.
        const double kept = (1 + std::cos(radians(180 * time_ / blendSeconds))) / 2;
        const auto blend = [&](size_t channel) {
            pose[channel] += ((*leftPose_)[channel] - pose[channel]) * kept;
        };
        for (const Rig::Bone& bone : rig_.bones)
            std::ranges::for_each(std::array{bone.turn, bone.move, bone.scale}, blend);
        // The part channel is left out because it holds an index: halfway between parts 2 and 4
        // lies part 3, which belongs to neither pose.
        for (const Rig::Slot& slot : rig_.slots) blend(slot.alpha);
    }
    // Last, so that a fixed alpha wins over both the animation and the blend.
    for (const auto& [channel, alpha] : fixedAlphas_) pose[channel].x = alpha;
    return pose;
}

void Skeleton::drawSelf(DrawList& quads, const Transform& toStage) const {
    const Rig::Pose now = pose();
    const Transform drawing = toStage * Transform::of({}, 0, rig_.scale);
    std::vector<Transform> bones;  // each takes a point of the drawing to where it is now on the stage
    for (const Rig::Bone& bone : rig_.bones) {
        const Vec2 scale = now[bone.scale];
        // Read from right to left: the joint goes to the origin, is scaled and turned there, and
        // is put back with its movement added. The carrier's transform is already in the list
        // because carriers come earlier.
        bones.push_back((bone.carrier ? bones[*bone.carrier] : drawing) *
                        Transform::of(bone.joint + now[bone.move], now[bone.turn].x, {scale.x, scale.y}) *
                        Transform::of(-bone.joint));
    }

    // Measured without the bones, so a bone that stretches does not make its part switch copies.
    const double zoom = zoomOf(drawing);
    const Transform toShares =
        Transform::of({}, 0, {1 / rig_.sheet->size.width, 1 / rig_.sheet->size.height});
    for (const Rig::Slot& slot : rig_.slots) {
        const int shown = std::lround(opacity() * std::clamp(now[slot.alpha].x, 0.0, 1.0));
        // Tested before the cast below, as `noPart` is negative and no index.
        if (now[slot.part].x == Rig::noPart || shown == 0) continue;
        const Rig::Part& part = rig_.parts[size_t(now[slot.part].x)];
        quads.push_back({.picture = rig_.sheet,
                         .source = toShares.hull(cutFor(part, zoom)),
                         .box = part.box,
                         .transform = bones[slot.bone],
                         .tint = tint(),
                         .opacity = shown});
    }
}

}  // namespace engine
