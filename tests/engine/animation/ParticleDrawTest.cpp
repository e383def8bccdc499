// Particles seen through the camera: shapes and sprites where the particles are.
#include <gtest/gtest.h>

#include "engine/animation/ParticleSystem.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace {
// Renders a single red particle and reads pixels back to see that it is drawn at the right place,
// size and colour. Each case builds a fresh scene with a camera and an emitter at (1, 1), emits
// one particle by hand and captures a frame. The cases pair a look with a simulation space, and
// all must give the same four pixels.
constexpr Color32 RED{255, 0, 0, 255};
constexpr Color32 BACKGROUND{10, 20, 30, 255};
// The default camera shows 96 px per world unit with the centre at (270, 480).
constexpr int CX = 270, CY = 480;

TEST(ParticleDraw, ParticlesDrawWhereTheyAreInTheirSpace) {
    struct Case {
        const char* name;
        ParticleLook look;
        SimulationSpace space;
    };
    for (const Case& c : {Case{"square, local", ParticleLook::Square, SimulationSpace::Local},
                          Case{"circle, world", ParticleLook::Circle, SimulationSpace::World},
                          Case{"sprite, local", ParticleLook::Sprite, SimulationSpace::Local}}) {
        SCOPED_TRACE(c.name);
        test::RenderFixture f;
        ParticleSystem* particles = nullptr;
        f.t.LoadBuilt("Room", [&](Scene& s) {
            GameObject& cam = s.CreateObject("Main Camera");
            cam.tag = "MainCamera";
            cam.transform().localPosition = {0, 0, -10};
            cam.AddComponent<Camera>().backgroundColor = Color32(BACKGROUND).ToColor();
            GameObject& o = s.CreateObject("Sparks");
            o.transform().localPosition = {1, 1, 0};
            particles = &o.AddComponent<ParticleSystem>();
            // Keeps the emitter from starting by itself, so the one particle emitted below is the
            // only one in the picture.
            particles->playOnAwake = false;
            particles->startSpeed = 0.0f;
            // With no speed and no radius the particle sits exactly on the emitter, which makes
            // its pixels predictable.
            particles->shape.radius = 0.0f;
            particles->startSize = 1.0f;
            particles->startColor = Color32(RED).ToColor();
            particles->look = c.look;
            particles->simulationSpace = c.space;
            // The sprite is white, so the red expected below has to come from the start colour.
            particles->sprite = test::RenderFixture::SolidSprite({255, 255, 255, 255}, 50);
        });
        particles->Emit(1);
        auto frame = f.Capture();
        // One unit right and up is 96 px each way, so the centre is at (366, 576).
        EXPECT_TRUE(test::Near(frame->GetPixel32(CX + 96, CY + 96), RED));
        // A size of 1 reaches 48 px from the centre: 30 px out is still red, 60 px out is
        // background.
        EXPECT_TRUE(test::Near(frame->GetPixel32(CX + 96 + 30, CY + 96), RED)) << "one world unit across";
        EXPECT_TRUE(test::Near(frame->GetPixel32(CX + 96 + 60, CY + 96), BACKGROUND));
        // The world origin, where the particle would appear if the emitter's position were
        // ignored.
        EXPECT_TRUE(test::Near(frame->GetPixel32(CX, CY), BACKGROUND));
    }
}

}  // namespace
