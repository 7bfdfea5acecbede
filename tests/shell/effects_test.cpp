/*
 * Runs the hint gestures and visual effects on a bare stage, moving time forward with wait and
 * looking at nodes just before and just after the moments that matter. Hints looks at the child
 * sprites of one Hand_Indication, while Effects calls free functions on nodes of the same kind of
 * layer. Several tests walk a table against one fixture, so whatever a row leaves behind is still
 * there for the next. Sounds are checked through the file names collected by the stage.
 */
#include "shell/effects.h"

#include "shell/hand_indication.h"
#include "tests/support/bare_stage.h"

namespace playtest {
namespace {

using namespace game;

constexpr Vec2 a{300, 300}, b{600, 300}, c{600, 500}, d{300, 500};

struct Hints : testing::Test, BareStage {
    enum Part { Hand, Ring, SecondRing, Arrow };  // in the order of adding
    // The enum value is used directly as the child index, so a change in the order in which
    // Hand_Indication adds its sprites must be repeated in Part.
    const Node& part(Part which) const { return *hints->children()[which]; }

    Hand_Indication* hints = layer->add<Hand_Indication>();

    static bool seen(const Node& node) {
        return node.visible() && node.opacity() > 0 && node.position() != Park_Position;
    }
};

TEST_F(Hints, NothingShowsUntilAsked) {
    for (const auto& sprite : hints->children()) {
        EXPECT_FALSE(seen(*sprite));
        EXPECT_EQ(sprite->position(), Park_Position);
    }
}

TEST_F(Hints, EachGestureShowsAfterItsDelayAndParksItselfWhenItsCountIsDone) {
    struct Gesture {
        const char* name;
        std::function<void(Hand_Indication&)> start;
        Part sprite;
        double from;
        double until;  // 0: it stays
    };
    // The end times include pauses as well as the moves. Each arrow count takes 0.4 s, so two
    // counts from 0.1 end at 0.9. Going from three points to four adds 0.8 s to the hand's path,
    // and going on to six adds another 1.6 s.
    const Gesture gestures[]{
        {"arrow", [](auto& h) { h.Arrow1Indi(a, 0.2, 0.5, 180, 1, false); }, Arrow, 0.2, 0.6},
        {"arrow sideways", [](auto& h) { h.Arrow1Indi(a, 0.1, 0.7, 180, 2, true); }, Arrow, 0.1, 0.9},
        {"one way", [](auto& h) { h.OneWayMove(a, b, 0, 0.5, 0.6, 2); }, Hand, 0.5, 3.5},
        {"two ways", [](auto& h) { h.TowWayMove(a, b, 0, 0.5, 0.6, 1); }, Hand, 0.5, 2.5},
        {"two moves", [](auto& h) { h.TwoMove(a, b, c, 0, 0, 0.6, 1); }, Hand, 0, 2.5},
        {"four moves", [](auto& h) { h.FourMove(a, b, c, d, 0, 0, 0.6, 1); }, Hand, 0, 3.3},
        {"six moves", [](auto& h) { h.SixMove(a, b, c, d, a, b, 0, 0, 0.6, 1); }, Hand, 0, 4.9},
        {"blink", [](auto& h) { h.Blink(a, 0, 0, 0.6, 2); }, Hand, 0, 2},
        {"tap", [](auto& h) { h.TapEffect(a, 0.3, 0.6, 2, 0); }, Hand, 0.3, 0},
        {"ring", [](auto& h) { h.Round1Indi1(a, 0, 0.6, 1); }, Ring, 0, 0.9},
    };
    for (const Gesture& gesture : gestures) {
        SCOPED_TRACE(gesture.name);
        hints->hideAll();
        const Node& sprite = part(gesture.sprite);
        const double start = time();
        // Moments count from the start of the gesture, not from the last wait, so frame rounding
        // does not add up over the checks.
        const auto waitUntil = [&](double moment) { wait(start + moment - time()); };

        gesture.start(*hints);
        if (gesture.from > 0) {
            waitUntil(gesture.from - 0.05);
            EXPECT_FALSE(seen(sprite));
        }
        waitUntil(gesture.from + 0.25);
        EXPECT_TRUE(seen(sprite));
        // A gesture that stays has no end to wait for, so it is looked at 2.05 s after its start
        // and must still be seen.
        waitUntil((gesture.until > 0 ? gesture.until : 2) + 0.05);
        EXPECT_EQ(seen(sprite), gesture.until == 0);
        if (gesture.until > 0) {
            EXPECT_EQ(sprite.position(), Park_Position);
        }
    }
}

TEST_F(Hints, HidingTheArrowDuringItsDelayCancelsIt) {
    // Hidden at 0.3 s and looked at again at 1.3 s, well past the delay of 0.5 s. With an endless
    // count, an arrow that had started after all would still be showing.
    hints->Arrow1Indi(a, 0.5, 0.5, 180, forEver, false);
    wait(0.3);
    hints->HideArrow1();
    wait(1);
    EXPECT_FALSE(seen(part(Arrow)));
    EXPECT_FALSE(part(Arrow).busy());
}

struct Effects : testing::Test, BareStage {
    /// The node's actions end `seconds` from now, to a frame.
    void expectDoneAfter(const Node& node, double seconds) {
        // Brackets the end between 0.02 s before and 0.02 s after, so `seconds` must be more than
        // 0.02.
        wait(seconds - 0.02);
        EXPECT_TRUE(node.busy());
        wait(0.04);
        EXPECT_FALSE(node.busy());
    }
};

TEST_F(Effects, FramesThatDoNotExistAreSkippedAndTheLastOneStays) {
    struct Run {
        decltype(&Frame_Animation_WO_SOUND) play;
        int first, last;
        const char* lastShown;
        double seconds;  // of one repetition: 0.1 s for each frame that exists
    };
    // Of the frames 15 to 20 the runs show three, 15 to 17, so two repetitions after the delay end
    // at 0.2 + 2 * 0.3 = 0.8 s. In reverse the last one shown is 15. The range 6 to 5 is empty:
    // the node keeps its own picture and is done once the delay is over.
    const Run runs[]{
        {Frame_Animation_WO_SOUND, 15, 20, "LD_ProgressAnim_17.png", 0.3},
        {Reverse_Frame_Animation, 15, 20, "LD_ProgressAnim_15.png", 0.3},
        {Frame_Animation_WO_SOUND, 5, 5, "LD_ProgressAnim_5.png", 0.1},
        {Frame_Animation_WO_SOUND, 6, 5, "LD_Title.png", 0},
    };
    for (const Run& run : runs) {
        SCOPED_TRACE(run.lastShown);
        Sprite* sprite = layer->addSprite("LD_Title.png");
        run.play(sprite, 0.2, run.first, run.last, "LD_ProgressAnim_", 2, 0.1);
        expectDoneAfter(*sprite, 0.2 + 2 * run.seconds);
        EXPECT_EQ(sprite->pictureName(), run.lastShown);
    }
}

TEST_F(Effects, PulsesSwingAboutTheScaleTheNodeHasWhenTheyAreCalled) {
    struct Pulse {
        decltype(&Jelly_effect) start;
        Scale rest, deepest;
        double deepestAt, lasts;  // with a delay of 0.2 s and two repetitions
    };
    // The swing is a fixed 0.1 on each axis, not a share of the scale: {0.4, 0.3} goes to {0.3,
    // 0.2}. Jelly_effect moves the axes in opposite directions. One repetition takes 1.1 s there
    // and 0.6 s in Scale_In_out, hence 0.2 + 2 * 1.1 = 2.4 and 0.2 + 2 * 0.6 = 1.4.
    const Pulse pulses[]{
        {Jelly_effect, 0.6, {0.5, 0.7}, 0.7, 2.4},
        {Scale_In_out, 0.6, {0.5, 0.5}, 0.5, 1.4},
        {Scale_In_out, {0.4, 0.3}, {0.3, 0.2}, 0.5, 1.4},
    };
    for (const Pulse& pulse : pulses) {
        Sprite* node = layer->addSprite("", {.scale = pulse.rest});
        pulse.start(node, 0.2, 2);
        wait(pulse.deepestAt);
        EXPECT_NEAR(node->scale().x, pulse.deepest.x, 1e-9);
        EXPECT_NEAR(node->scale().y, pulse.deepest.y, 1e-9);
        expectDoneAfter(*node, pulse.lasts - pulse.deepestAt);
        EXPECT_EQ(node->scale(), pulse.rest);
    }
}

TEST_F(Effects, ABurstWaitsStoppedAtTheOriginAndSoundsWhenItStarts) {
    struct Burst {
        bool star;
        double scale;
        const char* sound;
        double outlives;  // its own duration by
    };
    for (const Burst& burst :
         {Burst{true, 1, "View_Done_Particle.mp3", 1}, Burst{false, 0.6, "tool_particle.mp3", 2}}) {
        SCOPED_TRACE(burst.sound);
        Particle(layer, {400, 300}, 0.5, burst.star, 2);
        const auto* system = dynamic_cast<const ParticleSystem*>(layer->children().back().get());
        ASSERT_NE(system, nullptr);
        EXPECT_EQ(system->scale(), Scale(burst.scale));
        EXPECT_EQ(system->z(), 2);
        wait(0.45);
        EXPECT_EQ(system->position(), Vec2());
        EXPECT_EQ(timesPlayed(burst.sound), 0);
        wait(0.1);
        EXPECT_EQ(system->position(), Vec2(400, 300));
        EXPECT_TRUE(system->isActive());
        EXPECT_EQ(timesPlayed(burst.sound), 1);
        // The burst starts at 0.5 s and 0.55 s have passed, so the two checks below fall 0.05 s
        // before and 0.05 s after its expected removal. After that only the layer is asked, as
        // `system` no longer points to a living node.
        const double end = system->duration() + burst.outlives;
        wait(end - 0.1);
        EXPECT_EQ(layer->children().back().get(), system);
        wait(0.1);
        EXPECT_TRUE(layer->children().empty());
    }
}

TEST_F(Effects, AStayingBurstSoundsByItsCode) {
    const std::pair<int, const char*> codes[]{{1, "tool_particle.mp3"}, {2, "cheer sound.ogg"}, {3, ""}};
    for (const auto& [code, noise] : codes) {
        sounds.clear();
        const ParticleSystem* burst = Particle_Use(layer, "Tool_Complete_1.plist", 0.2, {50, 60}, 1, code);
        // Here the position is set at once, before the delay of 0.2 s is over, unlike the burst of
        // Particle.
        EXPECT_EQ(burst->position(), Vec2(50, 60));
        wait(0.25);
        EXPECT_TRUE(burst->isActive());
        // Joining all names also catches a second sound, and an empty result means silence for
        // code 3.
        std::string heard;
        for (const Sound& sound : sounds) heard += sound.file;
        EXPECT_EQ(heard, noise);
        wait(burst->duration() + 5);
        EXPECT_EQ(burst->parent(), layer) << "it is never removed";
    }
}

TEST_F(Effects, TouchesAndOverlapsAcrossSpacesUseTheUnscaledPicture) {
    Sprite* direct = addSquare({.at = {200, 200}, .scale = 2});
    Sprite* holder = addSquare({.at = {100, 400}});
    Sprite* nested = addSquare({.at = {50, 50}, .scale = 2}, holder);  // at (100, 400) in the layer
    // The squares measure 100 units. The direct child's box reaches 200 + 2 * 50 = 300, while the
    // nested one is taken as 50 units to each side of (100, 400), so it ends at x = 150 and y =
    // 350 despite its scale of 2.
    const std::tuple<const Sprite*, Vec2, bool> touches[]{
        {direct, {299, 200}, true},  {direct, {301, 200}, false},  // its box, scale and all
        {nested, {150, 400}, true},  {nested, {151, 400}, false},  // the picture's size about its position
        {nested, {100, 349}, false},
    };
    for (const auto& [node, point, inside] : touches) {
        EXPECT_EQ(Object_Touch(layer, node, point), inside) << point.x << ", " << point.y;
    }
    // The nested picture spans x from 50 to 150 and the neighbour starts at 150: a shared edge
    // counts as an overlap, and one unit further it is gone.
    Sprite* neighbour = addSquare({.at = {200, 400}});
    EXPECT_TRUE(Object_Sprite(layer, nested, layer, neighbour));
    neighbour->setPosition({201, 400});
    EXPECT_FALSE(Object_Sprite(layer, nested, layer, neighbour)) << "scaled, they would overlap";
}

TEST_F(Effects, PraiseIsOneOfFiveVoices) {
    std::set<std::string> heard;
    for (int i = 0; i < 100; ++i) Appriciation();
    for (const Sound& sound : sounds) heard.insert(sound.file);
    // The set is sorted by character code, so the names with a capital after the underscore come
    // first.
    EXPECT_THAT(heard, testing::ElementsAre("Appriciation_Superb.mp3", "Appriciation_Well_Done.mp3",
                                            "Appriciation_fantastic.mp3", "Appriciation_good_job.mp3",
                                            "Appriciation_perfect.mp3"));
}

}  // namespace
}  // namespace playtest
