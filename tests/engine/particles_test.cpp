/*
 * Reads the particle files of the build and follows systems from start to last particle. Emitting
 * and living are separate: a system can be inactive while its particles are still on their way,
 * and the tests look at both sides of that gap.
 */
#include "engine/particles.h"

#include "tests/support/bare_stage.h"

namespace playtest {
namespace {

struct Particles : testing::Test, BareStage {};

TEST_F(Particles, EveryFileInTheBuildCanBeRead) {
    for (const std::string& name : services().files.names()) {
        if (name.ends_with(".plist")) {
            EXPECT_NO_THROW(ParticleRecipe::read(name));
        }
    }
    EXPECT_THAT([] { ParticleRecipe::read("pictures.json"); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("pictures.json")));
}

TEST_F(Particles, ABurstEndsByItselfAndCanBeRestarted) {
    auto* burst = layer->add<ParticleSystem>({}, "fallingstar.plist");
    for (int round = 0; round < 2; ++round) {
        burst->restart();
        // Just past the end of emission, when the last particles are still alive; a second later
        // they are gone. The second round repeats this on the same system.
        wait(burst->duration() + 0.02);
        EXPECT_FALSE(burst->isActive());
        EXPECT_GT(burst->particleCount(), 0);
        wait(1);
        EXPECT_EQ(burst->particleCount(), 0);
    }
}

TEST_F(Particles, AStoppedStreamDiesOutAndOnlyAGroupedOneFollowsItsEmitter) {
    for (const auto positions : {ParticleSystem::Free, ParticleSystem::Grouped}) {
        auto* stream = layer->add<ParticleSystem>({}, "water_Shower (1).plist", positions);
        // Long enough to outlast the wait of 3 s after the stop, short enough to be over by the
        // second one, at 6.2 s.
        stream->setLife(5);
        stream->setPicture("BT_YES.png");
        stream->restart();
        wait(0.2);
        stream->stop();
        wait(3);
        // Belongs to this round's stream, since the first one has no particles left by the second
        // round.
        const Quad before = director().frame().at(0);
        EXPECT_EQ(before.picture->name, "BT_YES.png");
        stream->setPosition({500, 0});
        // No frame passes between the two readings, so the difference comes from the emitter's
        // move alone.
        EXPECT_THAT(director().frame().at(0).transform.offset - before.transform.offset,
                    IsNear(Vec2(positions == ParticleSystem::Grouped ? 500 : 0, 0), 1e-6));
        wait(3);
        EXPECT_EQ(stream->particleCount(), 0);
    }
}

}  // namespace
}  // namespace playtest
