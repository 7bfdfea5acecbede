/*
 * Runs timed actions and one-shot schedules on a bare stage at four frame rates, so that a result
 * which depends on where the frames fall shows up. Call-backs append letters to the shared `notes`
 * string, and comparing it tells both what ran and in which order. The sprite, the alarm and the
 * layer are separate nodes, so order is tested across nodes as well as within one.
 */
#include "tests/support/bare_stage.h"

namespace playtest {
namespace {

struct Alarm : Node {
    explicit Alarm(std::string& notes) : notes(notes) {}
    void a() { notes += 'a'; }
    void b() { notes += 'b'; }
    void thrice() {
        notes += 't';
        // Schedules itself from inside its own call until three letters are there: sizes 1 and 2
        // ask again, size 3 does not.
        if (notes.size() < 3) schedule(&Alarm::thrice, 0);
    }
    std::string& notes;
};

/// The parameter is the frame rate; 0 is uneven.
struct Time : testing::TestWithParam<int>, BareStage {
    Time() : BareStage({.fps = GetParam()}) {}
    Sprite* node = addSquare();
    Alarm* alarm = layer->add<Alarm>({}, notes);
};

INSTANTIATE_TEST_SUITE_P(AtAnyFrameRate, Time, testing::Values(60, 144, 10, 0));

TEST_P(Time, WhatIsDueEarlierHappensEarlierThenWhatWasStartedEarlier) {
    node->run(delay(0.21), note('2'));
    layer->run(delay(0.2), note('1'), delay(0.5), note('3'));
    alarm->schedule(&Alarm::b, 0.7);
    alarm->schedule(&Alarm::a, 0.7);
    node->run(delay(0.7), note('4'));
    node->run(delay(0.33), [this] { node->run(delay(0.37), note('5')); });
    while (notes.size() < 3) frame();
    // Five notes fall due at 0.7: '3' (0.2 + 0.5), b, a, '4' and '5' (0.33 + 0.37). Ties go by
    // when `run` or `schedule` was called, so '5', started at 0.33, is last. The loop stops at the
    // third note, so the five must share one frame.
    EXPECT_EQ(notes, "123ba45");
}

TEST_P(Time, EveryActionEndsExactlyOnItsTarget) {
    node->run(together(backOut(moveTo({0.1, 333.3}, 0.33)), backIn(scaleTo({0.7, -0.3}, 0.1)),
                       rotateBy(17, 0.21), fadeTo(7, 0), tintTo({1, 2, 3}, 0.5)));
    // Hiding the node must not hold up its actions.
    node->setVisible(false);
    wait(0.6);
    EXPECT_EQ(node->position(), Vec2(0.1, 333.3));
    EXPECT_EQ(node->scale(), Scale(0.7, -0.3));
    EXPECT_EQ(node->rotation(), 17);
    EXPECT_EQ(node->opacity(), 7);
    EXPECT_EQ(node->tint(), (Colour{1, 2, 3}));
    EXPECT_FALSE(node->busy());
}

TEST_P(Time, MovesAddUpAndPlacingCarriesThemAlong) {
    node->run(repeat(100, jumpBy({1, 0}, 0.03, 10, 1)));
    node->run(moveBy({0, 50}, 2));
    node->run(delay(1), [this] { node->setPosition(node->position() + Vec2{1000, 0}); });
    wait(3.1);
    // A hundred jumps of 1 give x 100, the slower move gives y 50, and the placing at 1 s adds
    // 1000 without being overwritten by the moves under way.
    EXPECT_THAT(node->position(), IsNear(Vec2(1100, 50), 1e-6));
}

TEST_P(Time, RotateToTakesTheShortWay) {
    node->setRotation(350);
    node->run(rotateTo(10, 1));
    wait(0.5);
    // Halfway from 350 to 10 by the short way is 360, which the remainder turns into 0; the long
    // way would be at 180.
    EXPECT_NEAR(std::remainder(node->rotation(), 360), 0, 1.5);
}

TEST_P(Time, RepeatsRunExactlyAsOftenAsAskedAndNeverHang) {
    node->run(repeat(0, note('x')), repeat(3, note('a')), repeat(2, delay(0.001), note('b')), note('c'));
    layer->run(repeat(forEver, animate({}, 0.1)), note('x'));
    wait(0.5);
    EXPECT_EQ(notes, "aaabbc");
    EXPECT_TRUE(layer->busy());
}

TEST_P(Time, ACallBackMayStopRestartOrRemoveItsOwnNode) {
    alarm->schedule(&Alarm::a, 0.3);
    const auto restart = [this] {
        alarm->stopActions();
        alarm->run(note('1'), delay(0.3), note('2'), removeSelf(), note('x'));
        alarm->schedule(&Alarm::b, 0.4);
    };
    // At 0.1 the restart stops both sequences, its own included, so neither 'x' comes. The
    // scheduled a survives `stopActions` and falls at 0.3, before '2' at 0.4; b, due at 0.5, goes
    // with the removed node.
    alarm->run(together(sequence(delay(0.1), restart, note('x')), sequence(delay(0.1), note('x'))));
    wait(1);
    EXPECT_EQ(notes, "1a2");
    EXPECT_EQ(layer->children().size(), 1);
}

TEST_P(Time, SchedulingAgainRestartsTheOneCountdown) {
    alarm->schedule(&Alarm::a, 0.5);
    alarm->schedule(&Alarm::b, 0.5);
    EXPECT_FALSE(alarm->busy());
    wait(0.3);
    // Moves a from 0.5 to 0.8, so nothing is noted yet at 0.7.
    alarm->schedule(&Alarm::a, 0.5);
    alarm->unschedule(&Alarm::b);
    wait(0.4);
    EXPECT_EQ(notes, "");
    wait(1);
    EXPECT_EQ(notes, "a");
}

TEST_P(Time, AOneShotWithNoDelayComesInTheNextFrameEvenFromItsOwnCall) {
    alarm->schedule(&Alarm::thrice, 0);
    for (const char* expected : {"t", "tt", "ttt", "ttt"}) {
        frame();
        EXPECT_EQ(notes, expected);
    }
}

}  // namespace
}  // namespace playtest
