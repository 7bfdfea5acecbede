// The cookie chain, from the mill on.

#include "levels/cookie/cookie.h"
#include "tests/support/play.h"

namespace playtest {
namespace {

using game::flyBackTime;
using game::cookie::EatingStep;
using game::cookie::MillStep;
using game::cookie::MixerStep;
using game::cookie::OvenStep;

constexpr Vec2 nowhere{800, 600};

TEST(CookieMill, TheSwitchWaitsForTheWheatAndThenForTheFlour) {
    Play play("CookieMaking1_View");
    play.reach(MillStep::Tip);
    const Vec2 button = play.at("COMV_Machine_off");
    play.tap(button);
    EXPECT_EQ(play.timesPlayed("HandMachine.mp3"), 0);

    play.reach(MillStep::SwitchOn);
    // This tap starts the mill. The next one comes 0.1 s before millRuns is over and must change
    // nothing: the machine still shows as on.
    play.tap(button);
    play.wait(game::cookie::millRuns - 0.1);
    play.tap(button);
    EXPECT_TRUE(play.view.seen("COMV_Machine_on") && play.view.seen("COMV1_Machine_Floor_"));
    play.awaitArrow();
    EXPECT_EQ(play.view.step(), MillStep::SwitchOff);
    play.tap(button);
    EXPECT_TRUE(play.view.seen("COMV_Machine_off") && play.view.seen("COMV1_Bag_Floor_4"));
}

TEST(CookieMixer, TheJugLeavesAndComesBackWithItsDough) {
    Play play("CookieMaking2_View");
    play.reach(MixerStep::FillMoulds);
    play.down(1, play.at("COMV2_Machine_Jug_Up"));
    play.move(1, {200, 500});
    EXPECT_FALSE(play.view.seen("COMV2_Machine_Jug_"));
    play.up(1);
    play.wait(flyBackTime);
    // The shortened name matches whichever layer is there, so one look proves that the jug has
    // left, but its return needs a look for each layer.
    for (const char* layer : {"Back", "Liquid_23", "Up"}) {
        EXPECT_TRUE(play.view.seen(std::string("COMV2_Machine_Jug_") + layer)) << layer;
    }
}

// The funnel as drawn, from its foot on the mixer to its rim. What has poured into it may only rise from it.
TEST(CookieMixer, APouredIngredientFliesHomeWithoutCrossingTheFunnel) {
    constexpr Rect funnel{300, 340, 185, 110};
    const std::pair<int, const char*> ingredients[]{{MixerStep::AddWater, "COMV2_WaterJug_Thumb"},
                                                    {MixerStep::AddSugar, "COMV2_Sugar_Thumb"},
                                                    {MixerStep::AddHoney, "COMV2_Hony_Thumb"}};
    for (const auto& [step, thumb] : ingredients) {
        SCOPED_TRACE(thumb);
        Play play("CookieMaking2_View");
        play.reach(step);
        play.down(1, play.at(thumb));
        play.awaitArrow();
        play.move(1, play.view.onStage(play.arrowAt()));
        ASSERT_FALSE(play.view.toolInHand()) << "it pours";
        const Sprite& carried = play.view.activity()->dragSprite();
        const double pouredAt = carried.position().x;
        int overTheFunnel = 0;  // frames, so that a way home that never meets the funnel is seen too
        // Runs once a frame until the ingredient's picture is back in its place. While the carried
        // sprite overlaps the funnel its x must stay where it poured, so sideways travel may begin
        // once it has cleared the rim.
        play.secondsUntil([&] {
            if (carried.showing() && carried.box().intersects(funnel)) {
                ++overTheFunnel;
                EXPECT_NEAR(carried.position().x, pouredAt, 0.01);
            }
            return play.view.seen(thumb) != nullptr;
        });
        EXPECT_GT(overTheFunnel, 0) << "it poured somewhere else";
        EXPECT_TRUE(play.view.seen(thumb)) << "home again";
    }
}

TEST(CookieChain, EveryPourAndMachineFallsSilent) {
    Play play("CookieMaking1_View");
    play.walker.playUntil([&] { return play.sceneName() == "CookieMaking4_View"; });
    std::vector<std::string> loops;
    // The session's list runs through the scenes of the chain, so a loop left sounding when its
    // scene was left shows up here too.
    for (const Session::Sound& sound : play.sounds) {
        if (!sound.loop) continue;
        loops.push_back(sound.file);
        EXPECT_TRUE(sound.stopped) << sound.file;
    }
    // ElementsAre fixes order and number, so a loop that was started twice would fail as well as
    // one that is missing.
    EXPECT_THAT(loops, testing::ElementsAre("HandMachine.mp3", "maker_pouring_sugar 2.mp3", "pour_liquid.mp3",
                                            "Mixer run.mp3", "ovan_running.mp3", "shake_salt.mp3"));
}

TEST(CookieOven, ATrayCaughtAsItSlidesBackStaysWhereItIsThenPut) {
    struct Case {
        int step;
        Vec2 place;
        int next;
    };
    for (const auto& [step, place, next] : {Case{OvenStep::Load, {349, 236}, OvenStep::Close},
                                            Case{OvenStep::Unload, {1005, 196}, OvenStep::Serve}}) {
        SCOPED_TRACE(step);
        Play play("CookieMaking3_View");
        play.reach(step);
        play.down(1, play.at("COMV2_Cookie_Plate"));
        play.move(1, nowhere);
        play.up(1);
        // A quarter of the time back: the tray is still sliding, so the next touch has to land on
        // the place it has at that moment.
        play.wait(flyBackTime / 4);
        play.down(1, play.at("COMV2_Cookie_Plate"));
        play.move(1, place);
        play.wait(flyBackTime);  // as long as the slide back would have gone on
        EXPECT_THAT(play.at("COMV2_Cookie_Plate"), IsNear(place, 0.01));
        play.secondsUntil([&] { return play.view.step() == next; });
        EXPECT_EQ(play.view.step(), next);
    }
}

TEST(CookieOven, ThePlateFillsInItsOwnOrderAndACookieLetGoReturnsToItsMould) {
    Play play("CookieMaking3_View");
    play.reach(OvenStep::Serve);
    const auto cookiesOn = [&](const char* holder) {
        std::vector<const Sprite*> cookies = play.view.all("COMV3_Cookie");
        // The tray and the plate hold pictures of the same name; the parent tells them apart. The
        // order of view.all is kept, so index 2 is the third cookie of its holder.
        std::erase_if(cookies,
                      [&](const Sprite* cookie) { return cookie->parent() != play.view.seen(holder); });
        return cookies;
    };
    const Sprite* third = cookiesOn("COMV2_Cookie_Plate")[2];
    const Vec2 mould = play.middleOf(third);
    play.down(1, mould);
    play.move(1, nowhere);
    play.up(1);
    play.wait(flyBackTime);
    EXPECT_TRUE(third->visible());
    EXPECT_THAT(play.view.carried().position(), IsNear(mould, 0.01));

    play.down(1, mould);
    play.move(1, play.at("COMV3_Plate"));
    // The cookie at index 2 of the tray is hidden and the plate uncovers its index 0: places fill
    // in the plate's order, whichever cookie comes.
    EXPECT_FALSE(third->visible());
    EXPECT_TRUE(cookiesOn("COMV3_Plate")[0]->visible());
    EXPECT_FALSE(cookiesOn("COMV3_Plate")[2]->visible());
}

struct CookieEating : testing::Test, Play {
    CookieEating() : Play("CookieMaking4_View") {}

    // Draws the present frame and reads it back, which shows what holes and overlays really leave
    // to see, where node positions would not. The bytes are copied out, so a colour can be
    // compared long after the surface is gone.
    std::vector<Uint8> colourAt(Vec2 point) {
        renderer().draw(director().frame());
        const platform::Surface shot = renderer().readBack();
        const int depth = shot->format->BytesPerPixel;
        // Stage y counts from the foot and the surface's rows from the top, hence the subtraction;
        // y must be above 0, or the row would lie past the last. The pitch gives the length of a
        // row because rows may be padded. With 4 bytes a pixel, x 490 lies 1960 bytes into its
        // row.
        const int offset = int(stageSize.height - point.y) * shot->pitch + int(point.x) * depth;
        const Uint8* pixel = static_cast<const Uint8*>(shot->pixels) + offset;
        return {pixel, pixel + depth};
    }

    /// Until the stars of the end have come and every spark has died down.
    void awaitStillness() {
        const auto sparkling = [&] {
            return std::ranges::any_of(view.nodes(), [](const Node* node) {
                const auto* emitter = dynamic_cast<const ParticleSystem*>(node);
                return emitter && emitter->particleCount() > 0;
            });
        };
        // The sound must be asked for as well: before the stars come there may be no spark either,
        // and the wait would end too early.
        secondsUntil([&] { return timesPlayed("View_Done_Particle.mp3") > 0 && !sparkling(); });
    }
};

TEST_F(CookieEating, AHandShowsWhereATapBitesOnceATapDoes) {
    constexpr double fingertipHeight = 20.0 / 142;  // of the picture, from its foot
    while (view.step() != EatingStep::Eat) {
        ASSERT_FALSE(view.seen("TapToEat"));
        frame();
    }
    const Rect hand = view.box(shown("TapToEat"));
    // 20 / 142 is about 0.14: on a hand 142 high the finger's tip is 20 above its foot.
    tap(view.onStage({hand.centre().x, hand.y + hand.height * fingertipHeight}));
    EXPECT_EQ(timesPlayed("Eating.mp3"), 1);
    EXPECT_FALSE(view.seen("TapToEat"));
}

TEST_F(CookieEating, ABiteUncoversThePlateUnderTheFingerAndNowhereElse) {
    constexpr Vec2 bitten{490, 170};
    constexpr Vec2 spared{700, 170};
    reach(EatingStep::Eat);
    const auto bittenBefore = colourAt(bitten);
    const auto sparedBefore = colourAt(spared);
    tap(bitten);
    const auto hole = colourAt(bitten);
    EXPECT_NE(hole, bittenBefore);
    EXPECT_EQ(colourAt(spared), sparedBefore);
    EXPECT_FALSE(view.seen("TapToEat"));

    walker.playToStep(EatingStep::Finale);
    // The tap above counts among the bites, so the walker adds bitesInAll less one.
    EXPECT_EQ(timesPlayed("Eating.mp3"), game::cookie::bitesInAll);
    // Sparks over the plate would change the colours read next.
    awaitStillness();
    EXPECT_EQ(colourAt(bitten), hole);
    EXPECT_NE(colourAt(spared), sparedBefore);
}

TEST_F(CookieEating, ABiteLeavesTheCookiesCutSideRoundItsHoleAndSparesWhatLiesBeyond) {
    constexpr Vec2 middle{596, 208};  // of a cookie
    // Straight up from there: the rim of the hole, and the cookie just outside it.
    const std::array points{middle + Vec2{0, 24}, middle + Vec2{0, 36}};
    // The hole's edge has to fall between the two points: 24 above the tap changes, 36 above stays
    // whole.
    const auto look = [&] { return std::array{colourAt(points[0]), colourAt(points[1])}; };
    const auto whole = look();  // before the hand comes, which lies over them
    reach(EatingStep::Eat);
    tap(middle);
    const auto bitten = look();
    EXPECT_NE(bitten[0], whole[0]);
    EXPECT_EQ(bitten[1], whole[1]);

    walker.playToStep(EatingStep::Finale);
    awaitStillness();
    // By now the cookie is eaten here. Had the bite gone clean through at the rim, the colour read
    // then would equal this one.
    EXPECT_NE(bitten[0], look()[0]) << "the rim showed only the bare plate";
}

TEST_F(CookieEating, TwoMoreBitesStillCrunchButTheLevelEndsOnce) {
    constexpr Vec2 middle{586, 180};
    tap(middle);
    EXPECT_EQ(timesPlayed("Eating.mp3"), 0);
    reach(EatingStep::Eat);
    tap({450, 180});
    tap({740, 180});
    tap({740, 180});
    // These and the three taps above make 23, of which 15 are heard: once the surplus is used up a
    // tap does nothing.
    for (int i = 0; i < 20; ++i) tap(middle);
    EXPECT_EQ(timesPlayed("Eating.mp3"), 15);
    walker.playToLevelScreen();
    EXPECT_EQ(timesPlayed("tool_particle.mp3"), 1);
    EXPECT_EQ(timesPlayed("View_Done_Particle.mp3"), 1);
}

}  // namespace
}  // namespace playtest
