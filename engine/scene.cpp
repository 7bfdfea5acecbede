/*
 * Passes time, touches and keys through a tree of nodes. A frame first plays the actions, then
 * updates the nodes, and only at its end erases those marked as removed: the lists of plain
 * pointers made earlier in the frame would dangle if a node went sooner. A call-back may freeze
 * the scene halfway, so `frozen_` is looked at node by node and not just once a frame.
 */
#include "engine/scene.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/track.h"

namespace engine {

Scene::Scene(std::string className) {
    setName(std::move(className));
    if (const auto& observer = Engine::current().sceneCreated) observer(name());
}

void Scene::adoptLayer(std::unique_ptr<Node> layer) {
    layer->parent_ = this;
    insert(std::move(layer));
}

std::vector<Node*> Scene::nodes() {
    std::vector<Node*> all;
    all.reserve(256);
    collect(all);
    return all;
}

std::vector<Node*> Scene::frontToBack() {
    std::vector<Node*> all = nodes();
    std::ranges::reverse(all);
    return all;
}

void Scene::enter() {
    frozen_ = false;
    for (Node* node : nodes()) node->onEnter();
}

void Scene::exit() {
    cancelTouchesBelow();
    for (Node* node : nodes()) node->onExit();
}

void Scene::advance(Micros frameTime) {
    playActions(frameTime);
    for (Node* node : nodes()) {
        if (!frozen_ && !node->removed_) node->update(seconds(frameTime));
    }
    sweep(*this);
}

std::vector<std::shared_ptr<Track>> Scene::tracksInOrder() {
    std::vector<std::shared_ptr<Track>> tracks;
    for (const Node* node : nodes()) tracks.insert(tracks.end(), node->tracks_.begin(), node->tracks_.end());
    // The nodes come in tree order, but tracks play in the order in which they were started,
    // whichever node they sit on.
    std::ranges::sort(tracks, {}, &Track::serial);
    return tracks;
}

// The frame is cut at every moment when a step begins or ends, and all tracks cross each piece together.
void Scene::playActions(Micros frameTime) {
    std::vector<std::shared_ptr<Track>> tracks = tracksInOrder();
    for (const auto& track : tracks) track->waitsForNextFrame = false;

    // With 16 left and a step that ends in 10, all tracks cross 10, the list is made anew, and
    // then they cross 6. A track started by that step thus gets the last 6, unless it waits for
    // the next frame. An event exactly at the frame's end still belongs to it: the loop goes round
    // with 0 left.
    for (Micros left = frameTime; !frozen_;) {
        Micros untilEvent = never;
        for (const auto& track : tracks) {
            // An overdue event counts as 0 away, so time never runs backwards. Without tracks this
            // stays `never`, which ends the loop.
            untilEvent = std::clamp(track->playhead.nextEvent() - track->elapsed, Micros{0}, untilEvent);
        }
        const Micros piece = std::min(untilEvent, left);
        for (const auto& track : tracks) play(*track, piece);
        if (untilEvent > left) return;

        left -= piece;
        tracks = tracksInOrder();
        std::erase_if(tracks, [](const auto& track) { return track->waitsForNextFrame; });
    }
}

void Scene::play(Track& track, Micros time) {
    if (track.stopped) return;
    track.elapsed += time;
    if (frozen_) return;
    track.playhead.playTo(track.elapsed, *track.node, [&] { return track.stopped || frozen_; });
    if (track.playhead.finished()) {
        // The list in `playActions` still shares the track, so the reference stays good after
        // this.
        std::erase_if(track.node->tracks_, [&](const auto& other) { return other.get() == &track; });
    }
}

void Scene::sweep(Node& node) {
    std::erase_if(node.children_, [](const auto& child) { return child->removed_; });
    for (const auto& child : node.children_) sweep(*child);
}

void Scene::deliverBegan(const Touch& touch) {
    // A finger that comes down again while still held is cancelled first, so that no node keeps
    // the old press beside the new one.
    deliverCancelled(touch.finger);
    const std::vector<Node*> all = frontToBack();
    for (const Listening kind : {Listening::OneTouch, Listening::AllTouches}) {
        for (Node* node : all) {
            if (frozen_ || node->removed_ || node->listening_ != kind) continue;
            if (node->touchBegan(touch)) node->fingers_.push_back(touch.finger);
        }
    }
}

void Scene::deliverMoved(const Touch& touch) {
    for (Node* node : frontToBack()) {
        if (!frozen_ && std::ranges::count(node->fingers_, touch.finger) > 0) node->touchMoved(touch);
    }
}

void Scene::deliverEnded(const Touch& touch) {
    for (Node* node : frontToBack()) {
        // Erased before the call, so that the node no longer holds the finger while `touchEnded`
        // runs.
        if (!frozen_ && std::erase(node->fingers_, touch.finger) > 0) node->touchEnded(touch);
    }
}

void Scene::deliverCancelled(int finger) {
    for (Node* node : frontToBack()) {
        // A frozen scene lets go of its fingers too, so `frozen_` is not asked here.
        if (std::erase(node->fingers_, finger) > 0) node->touchCancelled(finger);
    }
}

void Scene::deliverKey(int code) {
    for (Node* node : frontToBack()) {
        if (!frozen_ && !node->removed_) node->keyPressed(code);
    }
}

}  // namespace engine
