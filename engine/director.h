#pragma once

#include "engine/scene.h"
#include "engine/transition.h"

namespace engine {

/// Makes a scene. It can name the albums of the pictures that the scene shows as it comes on, so that whoever
/// knows it is next can have them decoded ahead.
struct SceneMaker {
    SceneMaker() = default;
    SceneMaker(std::nullptr_t) {}
    template <std::invocable F>
    SceneMaker(F make, std::vector<std::string> albums = {})
        : make(std::move(make)), albums(std::move(albums)) {}

    explicit operator bool() const { return bool(make); }
    std::unique_ptr<Scene> operator()() const { return make(); }

    std::function<std::unique_ptr<Scene>()> make;
    std::vector<std::string> albums;
};

constexpr int backKey = 6;

/// Runs the top scene of a stack. All time and all input come in through here, so a run can be replayed.
///
/// A change of scene is carried out between frames. From the request on the running scene is frozen and its
/// further requests are dropped. The new scene runs from the start of the transition, with input off until
/// its end.
class Director {
public:
    void replaceScene(SceneMaker make, Transition transition);
    /// Drops the covered scenes too.
    void replaceAllScenes(SceneMaker make, Transition transition = {});
    /// The running scene waits beneath, paused whole, until the pop.
    void pushScene(SceneMaker make, Transition transition);
    void popScene(Transition transition);
    /// Quits the application.
    void end();

    /// Null before the first frame and after the end.
    const Scene* runningScene() const { return stack_.empty() ? nullptr : stack_.back().get(); }
    bool hasCoveredScene() const { return stack_.size() > 1; }
    bool inTransition() const { return outgoing_ != nullptr; }
    bool ended() const { return ended_; }

    /// Switches all touches and keys, for every listener.
    void setInputEnabled(bool enabled) { inputEnabled_ = enabled; }
    bool inputEnabled() const { return inputEnabled_; }

    /// The host neither advances nor draws while the frame loop is stopped.
    void setFrameLoopRunning(bool running) { frameLoopRunning_ = running; }
    bool frameLoopRunning() const { return frameLoopRunning_; }
    void setFrameInterval(double seconds) { frameInterval_ = micros(seconds); }
    Micros frameInterval() const { return frameInterval_; }

    // For the host. Points are on the stage.

    /// Carries out a requested change now; `advance` does so itself.
    void settle();
    void advance(Micros frameTime);
    DrawList frame() const;
    void touchDown(int finger, Vec2 point);
    void touchMove(int finger, Vec2 point);
    void touchUp(int finger, Vec2 point);
    void touchCancel(int finger);
    void keyDown(int code);

private:
    struct Change {
        size_t scenesKept;
        SceneMaker make;
        Transition transition;
    };

    void request(Change change);
    size_t coveredScenes() const { return stack_.empty() ? 0 : stack_.size() - 1; }
    bool takesInput() const { return inputEnabled_ && !inTransition() && !stack_.empty(); }
    void finishTransition();

    std::vector<std::unique_ptr<Scene>> stack_;
    std::optional<Change> change_;
    Transition transition_;
    Micros transitionTime_ = 0;
    PictureRef outgoing_;  // the last look of the scene that is going
    Micros frameInterval_ = 0;
    bool inputEnabled_ = true;
    bool frameLoopRunning_ = true;
    bool ended_ = false;
};

}  // namespace engine
