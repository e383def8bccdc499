// One frame of 300 world sprites and 50 interface widgets drawn into the 540 x 960 offscreen surface.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/WallClock.h"
#include "engine/platform/sdl/SdlTextRasterizer.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderHooks.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShapeSprites.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/ui/UIFactory.h"

using namespace engine;

namespace {
// Every position, angle and picture is computed from the loop index, so each run draws the same
// scene and timings can be compared.
void BuildScene(Scene& s) {
    GameObject& cam = s.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().localPosition = {0, 0, -10};
    cam.AddComponent<Camera>().orthographicSize = 9.6f;

    // Room-like content: a few large pictures, many small props, some turned.
    SpritePtr sprites[4] = {MakeRoundedRectSprite(160, 120, 30, {{255, 199, 138, 255}, {58, 46, 79, 255}, 6}),
                            MakeCircleSprite(100, {{246, 183, 200, 255}, {58, 46, 79, 255}, 5}),
                            MakeRoundedRectSprite(60, 60, 14, {{126, 217, 87, 255}, {58, 46, 79, 255}, 3}),
                            MakeCircleSprite(40, {{255, 207, 63, 255}, {58, 46, 79, 255}, 2})};
    for (int i = 0; i < 300; ++i) {
        GameObject& o = s.CreateObject("Sprite" + std::to_string(i));
        // Multiplying by 37 and 53 modulo 100 scatters neighbours without a random generator: i =
        // 1 lands at (-1.3, 0.54). The pattern repeats after 100, so three sprites share each spot
        // and overlap.
        o.transform().localPosition = {static_cast<float>((i * 37) % 100) / 100.0f * 10.0f - 5.0f,
                                       static_cast<float>((i * 53) % 100) / 100.0f * 18.0f - 9.0f, 0.0f};
        // A third of the sprites are turned, by 21 degrees at i = 3 and, after wrapping, 60
        // degrees at i = 60.
        if (i % 3 == 0) o.transform().localEulerAngles = {0, 0, static_cast<float>(i * 7 % 360)};
        auto& r = o.AddComponent<SpriteRenderer>(sprites[i % 4]);
        // Seven layers cycle in creation order, so drawing order differs from creation order and
        // the renderer has sorting to do.
        r.sortingOrder = i % 7;
        if (i < 4) o.transform().localScale = {6, 6, 1};  // the big background pieces
    }

    GameObject& canvas = ui::CreateCanvas(s, "HUD");
    SpritePtr panel = MakeRoundedRectSprite(96, 96, 36, {{255, 255, 255, 242}, {58, 46, 79, 255}, 5});
    for (int i = 0; i < 50; ++i) {
        // Five columns 200 apart and ten rows 180 apart: i = 7 is column 2, row 1, at (0, -670).
        // The integer division picks the row.
        const Vector2 at{static_cast<float>((i % 5) * 200 - 400), static_cast<float>((i / 5) * 180 - 850)};
        // Each row holds one label, one gauge and three buttons, which makes 10, 10 and 30 in
        // total.
        if (i % 5 == 0) {
            ui::CreateText(canvas, "Label" + std::to_string(i), std::to_string(i * 10) + "%", 44,
                           ui::Anchors::Center(), {180, 70}, at, Color::White())
                .outlineWidth = 4;
        } else if (i % 5 == 1) {
            Image& gauge = ui::CreateImage(canvas, "Gauge" + std::to_string(i), panel, ui::Anchors::Center(),
                                           {170, 40}, at);
            gauge.type = ImageType::Filled;
            gauge.fillMethod = FillMethod::Radial360;
            // The fill grows from 0.02 at i = 1 to 0.92 at i = 46, so the gauges cover small and
            // large sweeps.
            gauge.fillAmount = static_cast<float>(i) / 50.0f;
        } else {
            ui::CreateButton(canvas, "Button" + std::to_string(i), panel, ui::Anchors::Center(), {170, 160},
                             at);
        }
    }
}

// Only DrawFrame is timed; scene building, text rasterising and the engine's update happen before
// the loop.
void BM_RenderFrame(benchmark::State& state) {
    InstallSdlTextRasterizer({});
    ManualWallClock clock{DateTime::FromCivil(2027, 1, 1, 9, 0, 0)};
    SoftwareRenderDevice device(540, 960);
    auto engine = std::make_unique<Engine>(clock, 1);
    // Has the same size as the device above, so the interface is laid out for the surface it is
    // drawn to.
    engine->screen() = {540, 960, 160.0f};
    InstallRenderHooks(*engine, device);
    engine->scenes().Register("Bench", BuildScene);
    engine->scenes().LoadScene("Bench");
    engine->Frame(1.0f / 60.0f);  // wakes the scene and rasterises the texts once
    RenderSystem& render = engine->System<RenderSystem>();
    for (auto _ : state) {
        render.DrawFrame();
        // Makes the compiler treat the drawn pixels as used, so the writes cannot be optimised
        // away.
        benchmark::ClobberMemory();
    }
    // Both counters describe the last frame drawn and must be read before the engine, which owns
    // render, is released.
    state.counters["renderables"] = render.lastRenderableCount();
    state.counters["drawCalls"] = render.lastDrawCalls();
    // The engine goes while the device and clock it was set up with still exist.
    engine.reset();
}
// Seven repetitions are reduced to their aggregates, such as mean and median, which dampens noise
// from a single run.
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
}  // namespace

BENCHMARK_MAIN();
