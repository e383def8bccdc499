// The SDL platform in headless mode: the offscreen surface, the engine hooks and turning to landscape.
#include <gtest/gtest.h>

#include "engine/platform/PlatformBackends.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/Platform.h"
#include "tests/support/TestEngine.h"

using namespace engine;

TEST(SdlPlatform, HeadlessSurfaceDrivesTheEngineScreenAndHooks) {
    PlatformOptions options;
    options.headless = true;
    auto platform = CreateSdlPlatform(options);
    ASSERT_NE(platform, nullptr);
    test::TestEngine t;
    platform->Attach(*t.engine);
    EXPECT_TRUE(platform->headless());
    EXPECT_EQ(t->screen().width, 540);
    EXPECT_EQ(t->screen().height, 960);
    EXPECT_FLOAT_EQ(t->screen().dpi, 160.0f);
    ASSERT_TRUE(t->screenshotHandler);
    ASSERT_TRUE(t->worldToScreenPoint);
    EXPECT_NE(t->FindSystem<RenderSystem>()->device(), nullptr);

    // Headless input comes only from the queue; polling finds nothing and never blocks.
    const PlatformEvents events = platform->PollEvents(t->input());
    EXPECT_FALSE(events.quitRequested);
    platform->WaitForEvent(1000);

    platform->SetLandscape(true);
    EXPECT_EQ(t->screen().width, 960);
    EXPECT_EQ(t->screen().height, 540);
    platform->SetLandscape(false);
    EXPECT_EQ(t->screen().width, 540);

    const std::string path = std::string(LUMI_BUILD_DIR) + "/platform-shot.png";
    t.LoadBuilt("Empty", [](Scene& s) { s.CreateObject("Camera").AddComponent<Camera>(); });
    EXPECT_TRUE(t->screenshotHandler(path));
    platform.reset();  // the engine outlives the platform: its hooks are taken away
    EXPECT_FALSE(t->screenshotHandler);
    t.Frames(1);
}
