// The showcase scene renders headless and its screenshot is what the frame shows.
#include <gtest/gtest.h>

#include "engine/showcase/EngineShowcase.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

TEST(Showcase, ScreenshotWritesTheFrameAsAPng) {
    struct Case {
        int width, height;
        const char* file;
    };
    for (const Case& c :
         {Case{540, 960, "EngineShowcase.png"}, Case{1080, 1920, "EngineShowcase-1080.png"}}) {
        SCOPED_TRACE(c.file);
        test::RenderFixture f(c.width, c.height);
        RegisterEngineShowcase(f.t->scenes());
        f.t->scenes().LoadScene(ENGINE_SHOWCASE_SCENE);
        f.t.Frames(20);  // particles out, the spinner turned
        const std::string path = std::string(LUMI_BUILD_DIR) + "/" + c.file;
        ASSERT_TRUE(f.t->screenshotHandler);
        ASSERT_TRUE(f.t->screenshotHandler(path));
        auto shot = Texture::LoadFromFile(path);
        ASSERT_NE(shot, nullptr);
        EXPECT_EQ(shot->width(), c.width);
        EXPECT_EQ(shot->height(), c.height);
        // The file holds exactly the frame that is on screen.
        auto frame = f.Capture();
        EXPECT_EQ(shot->GetPixels32(), frame->GetPixels32());
    }
}
