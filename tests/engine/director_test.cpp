/*
 * Drives the director with fingers, the back key and scene changes, and reads the outcome from
 * notes, scene names and pixel colours. Listening nodes write one letter for each event they get,
 * so a string such as "dcd" is the whole history of a test. The scrolling tests build on the same
 * stage and add a list with a button inside, whose place on the layer shows how far the content
 * has moved.
 */
#include "engine/widgets.h"
#include "tests/support/bare_stage.h"

namespace playtest {
namespace {

struct Ear : Node {
    Ear(std::string& notes, Listening how) : notes(notes) { listen(how); }
    bool touchBegan(const Touch& touch) override {
        notes += 'd';
        // Kept so that a test can see the location as delivered, after the director has clamped
        // it.
        last = touch.location;
        return true;
    }
    void touchMoved(const Touch&) override { notes += 'm'; }
    void touchEnded(const Touch&) override { notes += 'u'; }
    void touchCancelled(int) override { notes += 'c'; }
    void keyPressed(int) override { notes += 'k'; }
    std::string& notes;
    Vec2 last;
};

struct Directing : testing::Test, BareStage {};

TEST_F(Directing, AClaimedTouchStillReachesEveryListenerClampedToTheWindow) {
    const Ear* ear = layer->add<Ear>({}, notes, Listening::AllTouches);
    layer->add<Ear>({}, notes, Listening::OneTouch);
    tap({-50, 9000});
    // Both listeners hear the press before either hears the release, although each of them claims
    // the touch.
    EXPECT_EQ(notes, "dduu");
    EXPECT_EQ(ear->last, Vec2(0, 640));
}

TEST_F(Directing, AFingerLiftedWhileInputIsOffIsForgotten) {
    layer->add<Ear>({}, notes, Listening::OneTouch);
    down(1, {});
    // Cancels finger 1 at once, which is the 'c'. What follows while input is off leaves no
    // letter, and finger 2 stays unknown afterwards because its press was not delivered.
    director().setInputEnabled(false);
    move(1, {});
    down(2, {});
    back();
    up(1);
    director().setInputEnabled(true);
    move(2, {});
    // Finger 1 was lifted unheard, yet it must count as a new touch here and give the last 'd'.
    down(1, {});
    EXPECT_EQ(notes, "dcd");
}

TEST_F(Directing, FromTheRequestOnASceneIsFrozenAndItsFurtherRequestsAreDropped) {
    layer->add<Ear>({}, notes, Listening::OneTouch);
    const auto leave = [this] {
        director().replaceScene([] { return Scene::of<Layer>("first"); }, {});
        director().replaceScene([] { return Scene::of<Layer>("second"); }, {});
        tap({});
        // Still "Bare": the change waits until after this call-back. Neither 'x' is noted, though
        // one belongs to a separate run on the layer.
        notes += sceneName();
    };
    layer->run(leave, note('x'));
    layer->run(note('x'));
    frame();
    EXPECT_EQ(notes, "Bare");
    EXPECT_EQ(sceneName(), "first");
}

TEST_F(Directing, TheNewSceneRunsThroughItsTransitionWithInputOff) {
    for (const double length : {0.0, 0.5}) {
        // Input left off by the old scene must not stay off in the new one.
        director().setInputEnabled(false);
        notes.clear();
        Node* next = begin(&Director::replaceScene, {Transition::Fade, length});
        next->add<Ear>({}, notes, Listening::OneTouch);
        next->run(delay(0.1), note('1'));
        wait(0.4);
        back();
        wait(0.1);
        back();
        // Both keys come through without a transition. With one of 0.5 s the key at 0.4 is dropped
        // and the one at 0.5 is heard, while the '1' due at 0.1 comes either way.
        EXPECT_EQ(notes, length == 0 ? "1kk" : "1k");
    }
}

TEST_F(Directing, ACoveredSceneWaitsWhole) {
    layer->run(delay(1), note('1'));
    wait(0.5);
    begin(&Director::pushScene, {});
    wait(5);
    director().popScene({});
    // The delay had run 0.5 s before the scene was covered, and the 5 s beneath do not count: this
    // makes 0.95, the next wait 1.
    wait(0.45);
    EXPECT_EQ(notes, "");
    wait(0.05);
    EXPECT_EQ(notes, "1");
}

TEST_F(Directing, TransitionsSweepTheWayTheyAreNamed) {
    constexpr Colour black{0, 0, 0};
    constexpr Vec2 low{27, 26}, high{1109, 613};
    const std::tuple<Transition::Style, bool, bool> cases[]{{Transition::TilesToTopRight, false, true},
                                                            {Transition::TilesToBottomLeft, true, false},
                                                            {Transition::FadeUp, false, true},
                                                            {Transition::Fade, false, false}};
    for (const auto& [style, oldLow, oldHigh] : cases) {
        // The scene to be left shows a picture and the one after it is empty, so a point that is
        // not black still shows the old scene at half time.
        begin(&Director::replaceScene, {})->addSprite("LD_BG.png", {.at = stageCentre});
        begin(&Director::replaceScene, {style, 1});
        wait(0.5);
        EXPECT_EQ(colourAt(low) != black, oldLow) << style;
        EXPECT_EQ(colourAt(high) != black, oldHigh) << style;
    }
}

struct Scrolling : Directing {
    Scrolling() {
        // The content is 200 higher than the view and starts at its top, so the button at y 400
        // appears at y 200.
        list->setContentSize({1000, 500});
        button =
            list->content().add<Button>({.at = {300, 400}}, "BT_YES.png", [this](Button&) { notes += '!'; });
    }
    void dragBy(double distance) {
        down(1, {300, 200});
        // Spreads the drag over ten frames, so that the list can gain speed from it before the
        // finger lifts.
        for (int i = 1; i <= 10; ++i) {
            move(1, {300 + distance * i / 10, 200});
            frame();
        }
        up(1);
    }
    double buttonX() const { return button->positionIn(*layer).x; }

    ScrollView* list = layer->add<ScrollView>({}, Size{400, 300});
    Button* button;
};

TEST_F(Scrolling, AWanderingTapClicksButADragDoesNot) {
    EXPECT_EQ(button->positionIn(*layer), Vec2(300, 200));
    dragBy(-10);
    EXPECT_EQ(notes, "!");
    dragBy(-60);
    EXPECT_EQ(notes, "!");
}

TEST_F(Scrolling, TheContentGlidesOnAndSpringsBack) {
    dragBy(-150);
    const double letGoAt = buttonX();
    wait(3);
    // The release leaves enough speed for more than 100 further to the left.
    EXPECT_LT(buttonX(), letGoAt - 100);

    list->scrollToLeft(0.5);
    wait(0.5);
    // Pulls the content past its left end, which takes the button beyond the view's width of 400.
    dragBy(250);
    EXPECT_GT(buttonX(), 400);
    tap({buttonX(), 200});
    EXPECT_EQ(notes, "") << "clipped away, so not to be touched";
    wait(2);
    EXPECT_NEAR(buttonX(), 300, 0.1);
}

}  // namespace
}  // namespace playtest
