/*
 * Keeps a tree of nodes in drawing order and carries placement, visibility, touches and timed
 * actions through it. A node owns its children in a list sorted by z, and both drawing and
 * collecting rely on that order to put those below 0 before the node itself. A place on the stage
 * comes from multiplying transforms up through the parents. Actions and one-shots share one list
 * of tracks, told apart by a member pointer that is null for plain actions.
 */
#include "engine/node.h"

#include <algorithm>
#include <utility>

#include "engine/sprite.h"
#include "engine/track.h"

namespace engine {

Node::~Node() = default;

Sprite* Node::addSprite(const std::string& picture, const Placement& placement) {
    return add<Sprite>(placement, picture);
}

void Node::adopt(std::unique_ptr<Node> child, const Placement& placement) {
    child->parent_ = this;
    child->position_ = placement.at;
    child->scale_ = placement.scale;
    child->anchor_ = placement.anchor;
    child->rotation_ = placement.rotation;
    child->z_ = placement.z;
    child->setOpacity(placement.opacity);
    child->visible_ = placement.visible;
    child->mirrored_ = placement.mirrored;
    insert(std::move(child));
}

void Node::insert(std::unique_ptr<Node> child) {
    // Lands behind nodes of equal z, which keeps them in the order of adding. The child's z_ must
    // be set before this.
    const auto place = std::ranges::upper_bound(children_, child->z_, {}, &Node::z);
    children_.insert(place, std::move(child));
}

void Node::setZ(int z) {
    z_ = z;
    if (!parent_) return;
    const auto place = std::ranges::find(parent_->children_, this, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> self = std::move(*place);
    parent_->children_.erase(place);
    parent_->insert(std::move(self));
}

void Node::removeFromParent() {
    // The node stays in its parent's list, so a loop over children_ is not disturbed; collect
    // leaves it out from now on.
    removed_ = true;
    visible_ = false;
    for (const auto& track : std::exchange(tracks_, {})) track->stopped = true;
    for (const auto& child : children_) child->removeFromParent();
}

void Node::collect(std::vector<Node*>& nodes) {
    if (removed_) return;
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->collect(nodes);
    nodes.push_back(this);
    for (; child != children_.end(); ++child) (*child)->collect(nodes);
}

Transform Node::toParent() const {
    Transform transform = Transform::of(position_, rotation_, scale_);
    // Puts the anchor on position_: unturned at scale 1, a node of 100 by 40 anchored in its
    // middle at (200, 100) gets the offset (150, 80).
    transform.offset = transform(-Rect({}, size_).at(anchor_));
    return transform;
}

Transform Layer::toParent() const {
    Transform transform = Node::toParent();
    // Adds the unscaled anchor distance back, so the anchor point stays put whatever the scale.
    transform.offset += bounds().at(anchor());
    return transform;
}

Transform Node::toStage() const { return parent_ ? parent_->toStage() * toParent() : toParent(); }

Vec2 Node::positionIn(const Node& space) const {
    return parent_ == &space ? position_ : space.fromStage(parent_->toStage()(position_));
}

void Node::setOpacity(int opacity) { opacity_ = std::clamp(opacity, 0, 255); }

void Node::draw(DrawList& quads, const Transform& parentToStage) const {
    if (!visible_ || scale_.x == 0 || scale_.y == 0) return;
    const Transform transform = parentToStage * toParent();
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->draw(quads, transform);
    // Opacity 0 hides just the node's own picture, whereas a scale of 0 above drops the children
    // too.
    if (opacity_ > 0) drawSelf(quads, transform);
    for (; child != children_.end(); ++child) (*child)->draw(quads, transform);
}

void Node::start(Action action, Member oneShot, bool nextFrame) {
    static uint64_t started = 0;
    tracks_.push_back(std::make_shared<Track>(this, std::move(action), oneShot, nextFrame, ++started));
}

void Node::scheduleMember(Member member, double seconds) {
    stopTracks(member);
    const auto fire = [this, member] {
        // The pending track goes first, so that the member can schedule itself again without
        // losing the new countdown.
        stopTracks(member);
        (this->*member)();
    };
    start(sequence(delay(seconds), fire), member, micros(seconds) == 0);
}

void Node::stopTracks(Member oneShot) {
    // Marks the matching tracks as stopped for whoever else holds them, and also sweeps out those
    // stopped earlier.
    std::erase_if(tracks_,
                  [oneShot](const auto& track) { return track->stopped |= track->oneShot == oneShot; });
}

bool Node::hasTrack(Member oneShot) const {
    return std::ranges::any_of(tracks_, [oneShot](const auto& track) { return track->oneShot == oneShot; });
}

void Node::stopActions() { stopTracks(nullptr); }
bool Node::busy() const { return hasTrack(nullptr); }

void Node::cancelTouches() {
    // The list is emptied before the calls, so each finger is cancelled once.
    for (const int finger : std::exchange(fingers_, {})) touchCancelled(finger);
}

void Node::cancelTouchesBelow() {
    for (const auto& child : children_) {
        child->cancelTouches();
        child->cancelTouchesBelow();
    }
}

bool Node::reachable(Vec2 location) const {
    return visible_ && letsThrough(location) && (!parent_ || parent_->reachable(location));
}

}  // namespace engine
