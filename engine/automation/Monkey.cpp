#include "engine/automation/Monkey.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/scene/Introspection.h"

namespace engine {

MonkeyReport Monkey::Run(int frames) {
    report_ = {};
    std::set<std::string> scenes;
    // Errors logged anywhere fail the run; everything else still reaches the console.
    Log::SetSink([this](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error) {
            if (report_.errors++ == 0) report_.firstError = std::string(message);
        }
        if (level >= LogLevel::Warning)
            std::fprintf(stderr, "[lumi monkey] %.*s\n", static_cast<int>(message.size()), message.data());
    });
    for (int i = 0; i < frames; ++i) {
        if (!host_.running() && !host_.Boot()) break;
        Frame();
        ++report_.frames;
        scenes.insert(host_.engine().scenes().activeSceneName());
        if (host_.engine().quitRequested()) {
            ++report_.restarts;
            gestureFrames_ = 0;
            host_.Restart();
        }
    }
    Log::SetSink({});
    report_.scenesSeen = static_cast<int>(scenes.size());
    return report_;
}

void Monkey::Frame() {
    Engine& engine = host_.engine();
    Input& input = engine.input();
    if (gestureFrames_ > 0) {
        --gestureFrames_;
        const float t = 1.0f - static_cast<float>(gestureFrames_) / static_cast<float>(gestureLength_);
        const Vector2 p = Vector2::Lerp(from_, to_, t);
        input.QueueTouch(0, gestureFrames_ == 0 ? TouchPhase::Ended : TouchPhase::Moved, p);
    } else if (random_.Chance(0.08f)) {
        StartGesture();
    }
    constexpr float STEP = 1.0f / 60.0f;
    clock_.AdvanceSeconds(STEP);
    host_.Frame(STEP);
}

void Monkey::StartGesture() {
    Engine& engine = host_.engine();
    const ScreenInfo screen = engine.screen();
    const float roll = random_.Value();
    if (roll < 0.45f) {
        // Press a random button a player could press now.
        std::vector<IPressable*> buttons;
        for (IPressable* p : engine.FindObjectsOfType<IPressable>())
            if (p->CanPress(nullptr)) buttons.push_back(p);
        if (!buttons.empty()) {
            buttons[static_cast<size_t>(random_.Range(0, static_cast<int>(buttons.size())))]->Press();
            ++report_.presses;
            return;
        }
    }
    if (roll > 0.98f) {
        engine.input().QueueKey(Key::Escape, true);
        engine.input().QueueKey(Key::Escape, false);
        ++report_.backKeys;
        return;
    }
    from_ = {random_.Range(0.0f, static_cast<float>(screen.width)),
             random_.Range(0.0f, static_cast<float>(screen.height))};
    const bool swipe = random_.Chance(0.35f);
    to_ = swipe ? Vector2{random_.Range(0.0f, static_cast<float>(screen.width)),
                          random_.Range(0.0f, static_cast<float>(screen.height))}
                : from_;
    gestureLength_ = gestureFrames_ = swipe ? random_.Range(4, 16) : 2;
    engine.input().QueueTouch(0, TouchPhase::Began, from_);
    if (swipe)
        ++report_.swipes;
    else
        ++report_.taps;
}

}  // namespace engine
