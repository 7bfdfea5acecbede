#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/action.h"

namespace engine {

class Sprite;
struct Track;

/// How a new node starts out. Name what differs, in this order: `{.at = {63, 373}, .scale = 0.6, .z = 3}`.
struct Placement {
    Vec2 at{};
    Scale scale = 1;
    Vec2 anchor{0.5, 0.5};
    double rotation = 0;
    int z = 0;
    int opacity = 255;
    bool visible = true;
    bool mirrored = false;
};

struct Touch {
    int finger;
    Vec2 location;  ///< On the stage.
};

/// Listeners hear a touch front to back, the one-touch ones first. None keeps it from the others.
enum class Listening { No, OneTouch, AllTouches };

/// A thing in a scene. It owns its children, its actions and its one-shots, and they end with it; every other
/// pointer to a node only observes.
class Node {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // The tree.

    template <std::derived_from<Node> T, class... Arguments>
    T* add(const Placement& placement = {}, Arguments&&... arguments) {
        auto child = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T* observer = child.get();
        adopt(std::move(child), placement);
        return observer;
    }
    /// An empty name makes a sprite that has no picture yet.
    Sprite* addSprite(const std::string& picture, const Placement& placement = {});
    /// Takes effect at once, and is safe from the node's own call-back: it is destroyed after the frame.
    void removeFromParent();

    Node* parent() const { return parent_; }
    /// Back to front: by z, then in the order of adding. Those below z 0 are behind this node's own picture.
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    int z() const { return z_; }
    /// Makes the node the last of that z.
    void setZ(int z);

    // Where it is. Positions are measured from the parent's lower left corner.

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    Scale scale() const { return scale_; }
    void setScale(Scale scale) { scale_ = scale; }
    /// In degrees, clockwise.
    double rotation() const { return rotation_; }
    void setRotation(double degrees) { rotation_ = degrees; }
    /// The point that stands on the position and that the node scales and turns about, in shares of its size.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    Size size() const { return size_; }

    /// What the node covers in its own space.
    virtual Rect bounds() const { return {{}, size_}; }
    /// The upright hull of that in the parent's space, whether or not it can be seen.
    Rect box() const { return toParent().hull(bounds()); }
    virtual Transform toParent() const;
    Transform toStage() const;
    Vec2 fromStage(Vec2 point) const { return toStage().undo(point); }
    /// The position as another node's children would measure it.
    Vec2 positionIn(const Node& space) const;

    // How it looks. Visibility passes to the children; opacity, tint and mirroring do not.

    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Visible, and so are all its parents.
    bool showing() const { return visible_ && (!parent_ || parent_->showing()); }
    int opacity() const { return opacity_; }
    void setOpacity(int opacity);
    Colour tint() const { return tint_; }
    void setTint(Colour tint) { tint_ = tint; }
    bool mirrored() const { return mirrored_; }
    void setMirrored(bool mirrored) { mirrored_ = mirrored; }

    /// Adds the node and all below it to a frame.
    virtual void draw(DrawList& quads, const Transform& parentToStage) const;

    // The game's own marks.

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // Time. Whatever is due happens in the order of its exact time, then in the order started; what a
    // call-back starts is counted from that exact time too, so nothing depends on the length of a frame.

    /// Plays the steps in sequence, beside whatever the node is already doing.
    template <std::convertible_to<Action>... Steps>
    void run(Steps... steps) {
        start(sequence(std::move(steps)...), nullptr, false);
    }
    /// Leaves the one-shots alone.
    void stopActions();
    /// Whether it runs any action; a delay is one.
    bool busy() const;

    /// A one-shot: calls a member of this node after a while, 0 meaning in the next frame. If that member is
    /// already pending, its countdown starts again.
    template <std::derived_from<Node> T>
    void schedule(void (T::*member)(), double seconds) {
        scheduleMember(static_cast<Member>(member), seconds);
    }
    template <std::derived_from<Node> T>
    void unschedule(void (T::*member)()) {
        stopTracks(static_cast<Member>(member));
    }

protected:
    void setSize(Size size) { size_ = size; }
    void listen(Listening listening) { listening_ = listening; }
    /// Takes their fingers from all nodes below this one.
    void cancelTouchesBelow();
    /// Whether the node is showing and all its parents let a touch at this stage point through.
    bool reachable(Vec2 location) const;

    virtual void drawSelf(DrawList&, const Transform& /*toStage*/) const {}
    /// Every frame, after the actions.
    virtual void update(double /*seconds*/) {}
    /// The node's scene becomes the running one: it is new, or was covered.
    virtual void onEnter() {}
    /// The node's scene is being replaced or covered.
    virtual void onExit() {}

    /// Answer true to hear the rest of this touch: its moves, then its end or its cancelling.
    virtual bool touchBegan(const Touch&) { return false; }
    virtual void touchMoved(const Touch&) {}
    virtual void touchEnded(const Touch&) {}
    /// Also heard when the finger is lifted while input is off.
    virtual void touchCancelled(int /*finger*/) {}
    virtual bool letsThrough(Vec2 /*location*/) const { return true; }
    /// Every node hears every key.
    virtual void keyPressed(int /*code*/) {}

private:
    friend class Scene;
    friend struct Track;
    using Member = void (Node::*)();

    void adopt(std::unique_ptr<Node> child, const Placement& placement);
    void insert(std::unique_ptr<Node> child);
    void start(Action action, Member oneShot, bool nextFrame);
    void scheduleMember(Member member, double seconds);
    void stopTracks(Member oneShot);
    bool hasTrack(Member oneShot) const;
    void cancelTouches();
    /// This node and all below it, back to front.
    void collect(std::vector<Node*>& nodes);

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::shared_ptr<Track>> tracks_;
    std::vector<int> fingers_;
    Listening listening_ = Listening::No;
    Vec2 position_;
    Scale scale_;
    Vec2 anchor_{0.5, 0.5};
    Size size_;
    double rotation_ = 0;
    int z_ = 0;
    int opacity_ = 255;
    Colour tint_;
    bool visible_ = true;
    bool mirrored_ = false;
    bool removed_ = false;
    int tag_ = -1;
    std::string name_;
};

/// A node as large as the stage. It is placed by its lower left corner, but scales about its anchor.
class Layer : public Node {
public:
    Layer() { setSize(stageSize); }
    Transform toParent() const override;
};

}  // namespace engine
