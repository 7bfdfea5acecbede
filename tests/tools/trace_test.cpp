#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "levels/common/activity_scene.h"
#include "shell/level_screen.h"
#include "tools/playtest/session.h"

namespace playtest {
namespace {

game::Setting_Panel* TRC_STN = nullptr;
game::Hand_Indication* TRC_Hand = nullptr;

enum class Moment { Tap, Frame };

/// Its one step ends with the change to the next, and the scene is handed over in that same moment: by a tap
/// anywhere, as the cow's udder is, or by an action in a frame.
template <Moment moment>
class LastWord : public game::ActivityScene {
public:
    LastWord() : ActivityScene({.panel = TRC_STN, .hand = TRC_Hand, .next = game::LevelScreen::createScene}) {
        if constexpr (moment == Moment::Tap) {
            setStep(0, {.touch = [this] { advanceAndLeave(); }});
        } else {
            setStep(0, {.enter = [this] { run(delay(0.5), [this] { advanceAndLeave(); }); }});
        }
    }

private:
    void advanceAndLeave() {
        ++Step_No;
        handOver();
    }
};

/// The steps that the trace gives the first scene.
template <Moment moment>
std::vector<int> tracedSteps() {
    std::ostringstream trace;
    Session session({.trace = &trace});
    director().replaceScene([] { return Scene::of<LastWord<moment>>("LastWord"); }, {});
    director().settle();
    session.wait(1.5);
    session.tap({568, 320});
    session.wait(2);

    std::vector<int> steps;
    int scenes = 0;
    std::istringstream lines(trace.str());
    for (std::string line; std::getline(lines, line);) {
        const auto event = nlohmann::json::parse(line);
        if (event["event"] == "scene" && ++scenes > 1) break;
        if (event["event"] == "step") steps.push_back(event["value"]);
    }
    return steps;
}

TEST(Trace, HasTheLastStepOfAScene) {
    EXPECT_THAT(tracedSteps<Moment::Tap>(), testing::ElementsAre(-1, 0, 1));
    EXPECT_THAT(tracedSteps<Moment::Frame>(), testing::ElementsAre(-1, 0, 1));
}

}  // namespace
}  // namespace playtest
