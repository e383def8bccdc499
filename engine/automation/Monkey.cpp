/*
 * Plays the game with random input and reports what happened. Run splits its frames among the
 * build list's scenes and calls Frame, which continues the gesture in progress or now and then
 * starts one, then moves the clock and the host on by a sixtieth of a second. Errors come in
 * through a log sink that is set for the length of the run. The random choices come from the
 * seeded generator, and DescribeScenes turns the report into one line.
 */
#include "engine/automation/Monkey.h"

#include <algorithm>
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
            // The count is tested before it goes up, so the text of the first error is kept and
            // later ones are just counted.
            if (report_.errors++ == 0) report_.firstError = std::string(message);
        }
        if (level >= LogLevel::Warning)
            std::fprintf(stderr, "[lumi monkey] %.*s\n", static_cast<int>(message.size()), message.data());
    });
    // Each scene of the build list gets an equal share of the frames, started by loading it, so the
    // run reaches scenes that random play alone would seldom find.
    const std::vector<std::string> buildList =
        host_.running() ? host_.engine().scenes().buildList() : std::vector<std::string>{};
    // With 600 frames and 4 scenes, each share is 150 frames. With 10 frames and 25 scenes the
    // share is held at 1, so only the first 10 scenes get a turn. The share can be 0 only when
    // frames is 0, and then the loop that divides by it does not run.
    const int share = buildList.empty() ? frames : std::max(1, frames / static_cast<int>(buildList.size()));
    for (int i = 0; i < frames; ++i) {
        if (!host_.running() && !host_.Boot()) break;
        const auto turn = static_cast<size_t>(i / share);
        // A scene is loaded on the first frame of its share, unless it is already active. Frames
        // left over by the division give a turn past the end of the list, so play goes on without
        // a load.
        if (i % share == 0 && turn < buildList.size() &&
            host_.engine().scenes().activeSceneName() != buildList[turn])
            host_.engine().scenes().LoadScene(buildList[turn]);
        Frame();
        ++report_.frames;
        scenes.insert(host_.engine().scenes().activeSceneName());
        if (host_.engine().quitRequested()) {
            ++report_.restarts;
            // The rest of the gesture is dropped, since its Began went to the engine that is about
            // to be replaced.
            gestureFrames_ = 0;
            host_.Restart();
        }
    }
    // The sink captures this, so it must be removed before the Monkey can go away.
    Log::SetSink({});
    report_.scenesSeen = static_cast<int>(scenes.size());
    report_.scenesReached.assign(scenes.begin(), scenes.end());
    report_.scenesInBuild = static_cast<int>(buildList.size());
    for (const std::string& name : buildList)
        if (!scenes.count(name)) report_.scenesMissed.push_back(name);
    return report_;
}

std::string DescribeScenes(const MonkeyReport& report) {
    const auto list = [](const std::vector<std::string>& names) {
        std::string out;
        for (const std::string& name : names) out += (out.empty() ? "" : ", ") + name;
        return out;
    };
    // Counted from the missed scenes because scenesReached may also hold scenes outside the build
    // list, which would push the number too high.
    const int reached = report.scenesInBuild - static_cast<int>(report.scenesMissed.size());
    std::string line = "reached " + std::to_string(reached) + " of " + std::to_string(report.scenesInBuild) +
                       " build-list scenes: " + list(report.scenesReached);
    if (!report.scenesMissed.empty()) line += "; missed: " + list(report.scenesMissed);
    return line;
}

void Monkey::Frame() {
    Engine& engine = host_.engine();
    Input& input = engine.input();
    if (gestureFrames_ > 0) {
        --gestureFrames_;
        // The frames left were just lowered, so a gesture of length 4 goes through 0.25, 0.5, 0.75
        // and 1, and Ended lands exactly on to_.
        const float t = 1.0f - static_cast<float>(gestureFrames_) / static_cast<float>(gestureLength_);
        const Vector2 p = Vector2::Lerp(from_, to_, t);
        input.QueueTouch(0, gestureFrames_ == 0 ? TouchPhase::Ended : TouchPhase::Moved, p);
    } else if (random_.Chance(0.08f)) {
        StartGesture();
    }
    constexpr float STEP = 1.0f / 60.0f;
    // The clock moves before the host's frame and by the same step, so wall time and frame time
    // stay together.
    clock_.AdvanceSeconds(STEP);
    host_.Frame(STEP);
}

void Monkey::StartGesture() {
    Engine& engine = host_.engine();
    const ScreenInfo screen = engine.screen();
    const float roll = random_.Value();
    // About 45% of gestures try a button, 2% send the back key and the rest touch the screen. When
    // no button can be pressed, the roll falls through to a touch.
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
        // Press and release are queued together, so the key needs no state carried into later
        // frames.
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
    // A tap lasts 2 more frames after Began: a Moved at the same point, then Ended.
    gestureLength_ = gestureFrames_ = swipe ? random_.Range(4, 16) : 2;
    engine.input().QueueTouch(0, TouchPhase::Began, from_);
    if (swipe)
        ++report_.swipes;
    else
        ++report_.taps;
}

}  // namespace engine
