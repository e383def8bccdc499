#pragma once
// A headless engine with an offscreen surface and a root canvas, plus finger helpers that go through the
// real input path (queued touches, the interface event system in the frame).

#include <string>

#include "engine/render/ShapeSprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/render/RenderFixture.h"

namespace test {

struct UIFixture : RenderFixture {
    // 540 x 960 pixels: the canvas scale is 0.5, so canvas units are twice the pixels.
    explicit UIFixture(int width = 540, int height = 960) : RenderFixture(width, height) {}

    // Builds the scene: build(canvas) fills a root canvas.
    template <class Build>
    void Load(Build build) {
        t.LoadBuilt("UI", [&](engine::Scene& s) {
            engine::GameObject& canvas = engine::ui::CreateCanvas(s, "Canvas");
            build(canvas);
        });
    }

    void Down(engine::Vector2 p, int finger = 0) {
        t->input().QueueTouch(finger, engine::TouchPhase::Began, p);
        t.Frames(1);
    }
    void Move(engine::Vector2 p, int finger = 0) {
        t->input().QueueTouch(finger, engine::TouchPhase::Moved, p);
        t.Frames(1);
    }
    void Up(engine::Vector2 p, int finger = 0) {
        t->input().QueueTouch(finger, engine::TouchPhase::Ended, p);
        t.Frames(1);
    }
    void Tap(engine::Vector2 p, int finger = 0) {
        Down(p, finger);
        Up(p, finger);
    }
    // A drag in steps, one frame each.
    void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 8, bool release = true) {
        Down(from);
        for (int i = 1; i <= steps; ++i) Move(engine::Vector2::Lerp(from, to, static_cast<float>(i) / steps));
        if (release) Up(to);
    }
    engine::UISystem& ui() { return t->System<engine::UISystem>(); }
};

// A button counting its clicks.
inline engine::Button& CountingButton(engine::GameObject& parent, std::string name, engine::Vector2 size,
                                      engine::Vector2 position, int& clicks) {
    return engine::ui::CreateButton(parent, std::move(name), nullptr, engine::ui::Anchors::Center(), size,
                                    position, [&clicks] { ++clicks; });
}

}  // namespace test
