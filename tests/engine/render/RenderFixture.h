#pragma once
// A headless engine drawing with the software device, for tests that read pixels back.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "engine/platform/sdl/SdlImageCodec.h"
#include "engine/platform/sdl/SdlTextRasterizer.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderHooks.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "tests/support/TestEngine.h"

namespace test {

struct RenderFixture {
    explicit RenderFixture(int width = 540, int height = 960)
        : device(std::make_unique<engine::SoftwareRenderDevice>(width, height)) {
        engine::InstallSdlImageCodec();
        engine::InstallSdlTextRasterizer({});
        t->screen() = {width, height, 160.0f};
        engine::InstallRenderHooks(*t.engine, *device);
    }

    engine::RenderSystem& render() { return t->System<engine::RenderSystem>(); }
    // Draws a fresh frame and returns it (pixel (0, 0) is the bottom-left corner).
    engine::TexturePtr Capture() {
        auto frame = engine::Texture::Create(1, 1);
        render().CaptureFrame(*frame);
        return frame;
    }

    // A solid square texture as a sprite (pixelsPerUnit 100, centred pivot).
    static engine::SpritePtr SolidSprite(engine::Color32 color, int size = 100) {
        return engine::Sprite::Create(engine::Texture::Create(size, size, color), 100.0f);
    }

    std::unique_ptr<engine::SoftwareRenderDevice> device;  // outlives the engine below
    TestEngine t;
};

// Channel-wise closeness of two pixels.
inline bool Close(engine::Color32 a, engine::Color32 b, int tolerance = 3) {
    auto d = [](int x, int y) { return x > y ? x - y : y - x; };
    return d(a.r, b.r) <= tolerance && d(a.g, b.g) <= tolerance && d(a.b, b.b) <= tolerance &&
           d(a.a, b.a) <= tolerance;
}

// A pixel in failure messages, "(r,g,b,a)". Streamed rather than concatenated: GCC 12's optimiser
// reports a false overlap (-Wrestrict) in "(" + std::to_string(...) in a Release build.
struct ShownPixel {
    engine::Color32 c;
};
inline std::ostream& operator<<(std::ostream& out, ShownPixel p) {
    return out << '(' << int{p.c.r} << ',' << int{p.c.g} << ',' << int{p.c.b} << ',' << int{p.c.a} << ')';
}

// Close, for assertions: the failure message shows both pixels.
inline ::testing::AssertionResult Near(engine::Color32 a, engine::Color32 b, int tolerance = 3) {
    if (Close(a, b, tolerance)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel " << ShownPixel{a} << " is not near " << ShownPixel{b};
}

}  // namespace test
