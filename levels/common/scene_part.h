#pragma once

#include "levels/common/activity_scene.h"

namespace game {

/// A mechanism that a scene holds as a member, given the scene to work on; several scenes hold the same
/// one, each with its own numbers. It reaches the scene only through these few calls.
class ScenePart {
protected:
    explicit ScenePart(ActivityScene& scene) : scene_(scene) {}

    ActivityScene& scene() const { return scene_; }

    [[noreturn]] void tablesDisagree(const std::string& how) const { scene_.tablesDisagree(how); }

    int indexOf(const auto& nodes, const Node* node) const { return scene_.indexOf(nodes, node); }
    bool touched(const Node* node) const { return scene_.touched(node); }
    /// The resting sprite of what is, or was last, in the hand.
    Sprite* heldThumb() const { return scene_.Tool_Thumb; }
    bool toolInHand() const { return scene_.Tool_In_Hand; }
    /// Whether the step now begun names its tools, whose change then asks for its hint.
    bool stepNamesTools() const { return scene_.step().tools.named(); }
    Rect dragBox() const { return scene_.dragBox(); }
    Vec2 intoWindow(const Rect& box) const { return scene_.intoWindow(box); }
    Sprite& dragSprite() const { return *scene_.Drag_Sprite; }
    void guard(std::initializer_list<const Node*> nodes) const { scene_.guard(nodes); }
    /// Runs when a drag ends, with the rest of `Reset_Began`.
    void whenDragEnds(std::function<void()> stop) const { scene_.dragEnds_.push_back(std::move(stop)); }
    void Tap_Sound() const { scene_.Tap_Sound(); }
    ToolSounds& toolSounds() const { return scene_.toolSounds; }

    void Tool_Indication() const { scene_.Tool_Indication(); }
    void Tap_Indication() const { scene_.Tap_Indication(); }
    void hintAfter(double seconds) const { scene_.hintAfter(seconds); }
    void cancelHint() const { scene_.cancelHint(); }
    void pointAt(const Node* target, Vec2 offset) const { scene_.pointAt(target, offset); }
    void pointAt(const Node* target) const { scene_.pointAt(target); }
    void showArrow(Vec2 tail) const { scene_.showArrow(tail); }
    void showArrow(Vec2 tail, ArrowLook look) const { scene_.showArrow(tail, look); }
    ArrowLook arrowLook() const { return scene_.setup_.arrowLook; }

    void Tool_End() const { scene_.Tool_End(); }
    void Reset_Began() const { scene_.Reset_Began(); }
    void putDown() const { scene_.putDown(); }
    void finishStep(double seconds = nextStepAfter) const { scene_.finishStep(seconds); }

private:
    ActivityScene& scene_;
};

}  // namespace game
