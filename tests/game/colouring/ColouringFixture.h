/*
 * Starts the game on a software render device and drives it with queued touches, so a test can aim
 * at a picture pixel and read back the colour it received. Boot has to run before any other
 * helper, because it starts the game and creates the device; OpenPicture calls it, loads the
 * chooser scene and selects a picture there. The touch helpers turn picture pixels into screen
 * points and give every sample its own frame, with one more frame after the finger lifts.
 */
#pragma once
// The whole game drawing with the software device, with a temporary data folder, for tests that colour
// pictures through the real touch path and read the pixels back.

#include <memory>
#include <string>

#include "engine/platform/sdl/SdlImageCodec.h"
#include "engine/platform/sdl/SdlTextRasterizer.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderHooks.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/storage/DataFolder.h"
#include "game/colouring/ColoringBookGameController.h"
#include "game/colouring/Painter.h"
#include "game/colouring/Persistent.h"
#include "tests/game/GameFixture.h"
#include "tests/support/TempDir.h"

namespace test {

struct ColouringFixture : GameFixture {
    engine::test::TempDir dir;
    // Built from dir.path, so dir has to stay declared above it: members are initialised in
    // declaration order.
    engine::DataFolder data{dir.path};
    std::unique_ptr<engine::SoftwareRenderDevice> device;

    void Boot() {
        StartGame();
        engine::InstallSdlImageCodec();
        engine::InstallSdlTextRasterizer({});
        device = std::make_unique<engine::SoftwareRenderDevice>(1080, 1920);
        (*t)->screen() = {1080, 1920, 160.0f};
        engine::InstallRenderHooks(*t->engine, *device);
        (*t)->Provide<engine::DataFolder>(&data);
    }
    void TearDown() override {
        GameFixture::TearDown();
        // The scene name is static and outlives the fixture, so without this the next test in the
        // process would start with the one left here.
        game::colouring::Persistent::lastScene.clear();
    }
    void Load(const std::string& scene, int frames = 3) {
        (*t)->scenes().LoadScene(scene);
        t->Frames(frames);
    }
    // Opens picture n on the colouring screen as the chooser does.
    void OpenPicture(int n) {
        Boot();
        Load(game::colouring::Persistent::CHOOSE_PIC_SCENE_NAME);
        game::colouring::Persistent::instance->SetSelectedImageAndPaint(n);
        t->Frames(3);
    }
    game::colouring::Painter& painter() { return *(*t)->FindObjectOfType<game::colouring::Painter>(); }
    game::colouring::ColoringBookGameController& controller() {
        return *(*t)->FindObjectOfType<game::colouring::ColoringBookGameController>();
    }

    // Where picture pixel (x, y) is on the screen.
    engine::Vector2 ScreenOf(int x, int y) {
        engine::GameObject* quad = (*t)->Find("CanvasQuad");
        const engine::Vector3 scale = quad->transform().localScale;
        // The half aims at the pixel's centre: pixel (360, 820) gives 0.005 and 2.205 before
        // scaling. Only the quad's scale is used, not its position, so the quad must sit at the
        // world's origin.
        const engine::Vector3 world{(static_cast<float>(x) + 0.5f - 360.0f) / 100.0f * scale.x,
                                    (static_cast<float>(y) + 0.5f - 600.0f) / 100.0f * scale.y, 0.0f};
        return engine::Camera::main()->WorldToScreenPoint(world).XY();
    }
    void Touch(engine::TouchPhase phase, engine::Vector2 at) {
        t->engine->input().QueueTouch(0, phase, at);
        t->Frames(1);
    }
    void TapPixel(int x, int y) {
        Touch(engine::TouchPhase::Began, ScreenOf(x, y));
        Touch(engine::TouchPhase::Ended, ScreenOf(x, y));
        t->Frames(1);
    }
    // A stroke from one picture pixel to another over a few touch samples.
    void Stroke(engine::Vector2 from, engine::Vector2 to, int samples = 6) {
        Touch(engine::TouchPhase::Began, ScreenOf(static_cast<int>(from.x), static_cast<int>(from.y)));
        for (int i = 1; i <= samples; ++i) {
            // Counting from 1 skips the start, which Began has covered, and the last sample lands
            // on the end: x 100 to 600 in 6 samples gives 183, 266, 350, 433, 516 and 600 after
            // the cast.
            const engine::Vector2 p =
                from + (to - from) * (static_cast<float>(i) / static_cast<float>(samples));
            Touch(engine::TouchPhase::Moved, ScreenOf(static_cast<int>(p.x), static_cast<int>(p.y)));
        }
        Touch(engine::TouchPhase::Ended, ScreenOf(static_cast<int>(to.x), static_cast<int>(to.y)));
        t->Frames(1);
    }
    engine::Color32 Shown(int x, int y) { return painter().CanvasPicture()->GetPixel32(x, y); }
};

}  // namespace test
