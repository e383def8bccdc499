// Particles: emission by rate and bursts, lifetime, stop and clear, spaces, gravity, fades, repeatability.
#include <gtest/gtest.h>

#include "engine/animation/ParticleSystem.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

// Simulates particle systems without drawing them and checks counts, positions and looks after a
// known time. Each test builds an Effect, which owns an engine and an emitter that gives off
// nothing until the test configures it. Time then passes in frames of 1/60 s, or particles are
// emitted by hand where their number must be exact. The engine's random generator is seeded first,
// so that runs can be repeated.
constexpr float FRAME = 1.0f / 60.0f;

struct Effect {
    test::TestEngine t;
    GameObject* object = nullptr;
    ParticleSystem* particles = nullptr;

    // The defaults make counting simple: no emission, and particles that outlive the test. setUp
    // runs after them, so a test can override either one.
    explicit Effect(const std::function<void(ParticleSystem&)>& setUp, uint64_t seed = 7) {
        // Seeded before the scene is built, so whatever the scene draws from this generator starts
        // from a known state.
        t->random().Seed(seed);
        t.LoadBuilt("Room", [&](Scene& s) {
            object = &s.CreateObject("Stars");
            particles = &object->AddComponent<ParticleSystem>();
            particles->startLifetime = 100.0f;
            particles->emission.rateOverTime = 0.0f;
            setUp(*particles);
        });
    }
    // Adding 0.5 rounds to the nearest whole frame; a quotient that comes out just below 30 would
    // otherwise be cut to 29.
    void Seconds(float s) { t.Frames(static_cast<int>(s / FRAME + 0.5f), FRAME); }
};

TEST(ParticleSystem, EmitsAtItsRateOverTime) {
    Effect e([](ParticleSystem& p) { p.emission.rateOverTime = 10.0f; });
    e.Seconds(1.0f);
    EXPECT_TRUE(e.particles->isPlaying()) << "plays on awake";
    EXPECT_EQ(e.particles->particleCount(), 10);
    e.Seconds(1.5f);
    // At 10 a second a frame is worth only a sixth of a particle, so the fraction must carry over
    // from frame to frame to reach 25 after 2.5 s.
    EXPECT_EQ(e.particles->particleCount(), 25);
}

TEST(ParticleSystem, BurstsFireOncePerCycle) {
    Effect e([](ParticleSystem& p) {
        p.duration = 1.0f;
        // Each burst is a time within the cycle and a number of particles.
        p.emission.bursts = {{0.0f, 5}, {0.5f, 3}};
    });
    e.Seconds(0.25f);
    EXPECT_EQ(e.particles->particleCount(), 5);
    e.Seconds(0.5f);
    EXPECT_EQ(e.particles->particleCount(), 8);
    e.Seconds(1.0f);  // the second cycle
    // At 1.75 s the second cycle has passed both of its bursts too: 2 * (5 + 3) = 16.
    EXPECT_EQ(e.particles->particleCount(), 16);
}

TEST(ParticleSystem, ParticlesDieAtTheEndOfTheirLifetime) {
    Effect e([](ParticleSystem& p) {
        p.emission.rateOverTime = 10.0f;
        p.startLifetime = 0.5f;
    });
    e.Seconds(3.0f);
    // 10 a second times 0.5 s of life leaves 5 alive at a time.
    EXPECT_EQ(e.particles->particleCount(), 5) << "as many as live half a second";
    for (const Particle& p : e.particles->particles()) EXPECT_LT(p.age, 0.5f);
}

TEST(ParticleSystem, StopEndsEmissionAndClearRemovesTheParticles) {
    Effect e([](ParticleSystem& p) {
        p.emission.rateOverTime = 20.0f;
        p.startLifetime = 1.0f;
    });
    e.Seconds(1.0f);
    e.particles->Stop();
    EXPECT_FALSE(e.particles->isPlaying()) << "so a caller may start it again at once";
    // Two different questions: isPlaying turns false at once on Stop, while IsAlive stays true as
    // long as particles remain.
    EXPECT_TRUE(e.particles->IsAlive());
    const int left = e.particles->particleCount();
    e.Seconds(0.5f);
    EXPECT_LT(e.particles->particleCount(), left) << "no new ones, the old ones die";
    // Now 1.5 s after Stop, longer than the 1 s a particle lives, so none can be left.
    e.Seconds(1.0f);
    EXPECT_EQ(e.particles->particleCount(), 0);
    EXPECT_FALSE(e.particles->IsAlive());

    e.particles->Emit(20);  // while stopped, as a splash does
    EXPECT_EQ(e.particles->particleCount(), 20);
    e.particles->Clear();
    EXPECT_EQ(e.particles->particleCount(), 0);
    e.particles->Play();
    e.Seconds(0.5f);
    // 20 a second for 0.5 s: exactly 10 also shows that nothing survived the Clear.
    EXPECT_EQ(e.particles->particleCount(), 10);
    // With true, Stop removes the living particles as well and does not wait for them to die.
    e.particles->Stop(true);
    EXPECT_EQ(e.particles->particleCount(), 0);
}

TEST(ParticleSystem, AOneShotPlaysOnceAndTheCapHolds) {
    Effect e([](ParticleSystem& p) {
        p.looping = false;
        p.duration = 1.0f;
        p.emission.rateOverTime = 7000.0f;  // the growing-up stars' burst
        p.maxParticles = 300;
        p.startLifetime = 0.5f;
    });
    e.Seconds(0.25f);
    // The rate asks for 1750 particles by now, but the cap allows 300.
    EXPECT_EQ(e.particles->particleCount(), 300);
    // A full system still counts as emitting; the end of its duration stops it, not the cap.
    EXPECT_TRUE(e.particles->isEmitting());
    e.Seconds(1.0f);
    EXPECT_FALSE(e.particles->isEmitting());
    // At 1.85 s even a particle born at the very end of the 1 s duration has outlived its 0.5 s.
    e.Seconds(0.6f);
    EXPECT_EQ(e.particles->particleCount(), 0);
    EXPECT_FALSE(e.particles->isPlaying());
}

TEST(ParticleSystem, LocalParticlesMoveWithTheEmitterAndWorldOnesStay) {
    for (SimulationSpace space : {SimulationSpace::Local, SimulationSpace::World}) {
        Effect e([space](ParticleSystem& p) {
            p.simulationSpace = space;
            p.startSpeed = 0.0f;
            p.shape.radius = 0.0f;
        });
        e.object->transform().localPosition = {2, 0, 0};
        e.particles->Emit(1);
        // The emitter moves after the particle was born at x = 2, which is what tells the two
        // spaces apart.
        e.object->transform().localPosition = {5, 0, 0};
        e.Seconds(0.1f);
        const Vector2 p = e.particles->particles().front().position;
        // A local position has to go through the emitter's transform and gives 5, the new place. A
        // world position is read directly and stays at 2.
        if (space == SimulationSpace::Local)
            EXPECT_EQ(e.object->transform().TransformPoint(p).x, 5.0f);
        else
            EXPECT_EQ(p.x, 2.0f);
    }
}

TEST(ParticleSystem, GravityColourAndSizeChangeOverTheLifetime) {
    Effect e([](ParticleSystem& p) {
        p.startSpeed = 0.0f;
        p.gravityModifier = 0.75f;
        p.startLifetime = 2.0f;
        p.startSize = 0.4f;
        p.startColor = Color::Hex(0xFFCF3F);
        p.colorOverLifetime.enabled = true;  // white to transparent white: a fade
        p.sizeOverLifetime.enabled = true;
        p.sizeOverLifetime.start = 1.0f;
        p.sizeOverLifetime.end = 0.5f;
    });
    e.particles->Emit(1);
    // Half of the 2 s lifetime, so the fades below are at their midpoint.
    e.Seconds(1.0f);
    const Particle& p = e.particles->particles().front();
    EXPECT_NEAR(p.velocity.y, -ParticleSystem::GRAVITY * 0.75f, 1e-3f);
    EXPECT_LT(p.position.y, 0.0f);
    EXPECT_NEAR(e.particles->ColorOf(p).a, 0.5f, 1e-3f);
    EXPECT_NEAR(e.particles->ColorOf(p).r, 1.0f, 1e-5f);
    // The size factor is halfway between 1 and 0.5, so 0.4 * 0.75 = 0.3.
    EXPECT_NEAR(e.particles->SizeOf(p), 0.3f, 1e-4f);
}

TEST(ParticleSystem, ShapesPlaceAndAimTheirParticles) {
    struct Case {
        ParticleShapeType type;
        std::function<void(const Particle&)> check;
    };
    const Case cases[] = {
        {ParticleShapeType::Cone,
         [](const Particle& p) {
             EXPECT_EQ(p.position.y, 0.0f);
             EXPECT_LE(std::fabs(p.position.x), 1.0f);
             // A direction at the cone's edge, 25 degrees off vertical, has an upward part of 2 *
             // cos(25), about 1.81; anything lower lies outside.
             EXPECT_GE(p.velocity.y, std::cos(25.0f * math::DEG2RAD) * 2.0f - 1e-4f) << "within the cone";
         }},
        {ParticleShapeType::Circle,
         [](const Particle& p) {
             EXPECT_LE(p.position.Length(), 1.0f + 1e-5f);
             EXPECT_NEAR(p.velocity.Length(), 2.0f, 1e-4f);
         }},
        {ParticleShapeType::Box,
         [](const Particle& p) {
             // The box is 3 by 1 around its centre, so positions reach 1.5 and 0.5 from it.
             EXPECT_LE(std::fabs(p.position.x), 1.5f);
             EXPECT_LE(std::fabs(p.position.y), 0.5f);
             EXPECT_EQ(p.velocity, (Vector2{0, 2}));
         }},
    };
    for (const Case& c : cases) {
        Effect e([&](ParticleSystem& p) {
            p.startSpeed = 2.0f;
            p.shape.type = c.type;
            p.shape.boxSize = {3, 1};
        });
        // No frame runs after this, so the checks see the particles as they were born, before any
        // movement.
        e.particles->Emit(50);
        for (const Particle& p : e.particles->particles()) c.check(p);
    }
}

TEST(ParticleSystem, TheSameSeedGivesTheSameParticles) {
    auto run = [](uint64_t seed) {
        Effect e(
            [](ParticleSystem& p) {
                p.emission.rateOverTime = 30.0f;
                // Ranges, not fixed values, so that speed and size depend on the random numbers.
                p.startSpeed = {0.5f, 8.0f};
                p.startSize = {0.1f, 0.3f};
            },
            seed);
        e.Seconds(0.5f);
        std::vector<float> xs;
        // One sum per particle covers position, velocity and size, so a change in one of them
        // normally shows.
        for (const Particle& p : e.particles->particles())
            xs.push_back(p.position.x + p.velocity.y + p.startSize);
        return xs;
    };
    EXPECT_EQ(run(3), run(3));
    // Guards the line above: two runs that ignored the seed, or two empty lists, would compare
    // equal there.
    EXPECT_NE(run(3), run(4));
}

}  // namespace
