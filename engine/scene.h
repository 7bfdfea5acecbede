#pragma once

#include "engine/node.h"

namespace engine {

/// The root of a tree of nodes: it passes time and input to them.
class Scene final : public Node {
public:
    explicit Scene(std::string className);

    /// A new scene holding one new `T`.
    template <std::derived_from<Layer> T>
    static std::unique_ptr<Scene> of(std::string className) {
        auto scene = std::make_unique<Scene>(std::move(className));
        scene->adoptLayer(std::make_unique<T>());
        return scene;
    }

    const Node& layer() const { return *children().front(); }

    void enter();
    /// From this moment nothing happens in the scene, not even the next step of the action that asked.
    void freeze() { frozen_ = true; }
    void exit();

    void advance(Micros frameTime);

    void deliverBegan(const Touch& touch);
    void deliverMoved(const Touch& touch);
    void deliverEnded(const Touch& touch);
    void deliverCancelled(int finger);
    void deliverKey(int code);

private:
    void adoptLayer(std::unique_ptr<Node> layer);
    std::vector<Node*> nodes();
    std::vector<Node*> frontToBack();
    std::vector<std::shared_ptr<Track>> tracksInOrder();
    void playActions(Micros frameTime);
    void play(Track& track, Micros time);
    static void sweep(Node& node);

    bool frozen_ = false;
};

}  // namespace engine
