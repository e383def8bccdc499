/*
 * Plays a list of sprites on the object's SpriteRenderer at a fixed rate. Advance derives the
 * frame from the total time instead of counting up, so a long step skips frames rather than
 * falling behind. Play goes on from the stored time, while Restart returns to zero and shows the
 * first frame at once.
 */
#include "engine/animation/SpriteAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {

void SpriteAnimation::Start() {
    if (playOnAwake) Restart();
}

void SpriteAnimation::Play() {
    // A finished one-shot keeps its time, so Play alone would end again on the next Advance;
    // Restart is needed to replay it.
    playing_ = !frames.empty();
}

void SpriteAnimation::Restart() {
    time_ = 0.0;
    Play();
    Show(0);
}

void SpriteAnimation::Stop() {
    playing_ = false;
}

void SpriteAnimation::Show(int frame) {
    // Stored even when nothing can be shown, so Advance does not retry the same frame.
    frame_ = frame;
    if (frames.empty()) return;
    if (auto* renderer = gameObject().GetComponent<SpriteRenderer>())
        renderer->sprite =
            frames[static_cast<size_t>(std::clamp(frame, 0, static_cast<int>(frames.size()) - 1))];
}

void SpriteAnimation::Advance(float deltaTime) {
    if (!playing_ || frames.empty() || frameRate <= 0.0f) return;
    time_ += std::max(0.0f, deltaTime);
    const int count = static_cast<int>(frames.size());
    // A tiny allowance keeps 0.1 s at 10 frames per second on frame 1, not on frame 0 by rounding.
    auto step = static_cast<int64_t>(std::floor(time_ * frameRate + 1e-6));
    if (!loop) {
        // Four frames at 10 per second reach the last at 0.3 s and finish at 0.4 s.
        const int frame = static_cast<int>(std::min<int64_t>(step, count - 1));
        if (frame != frame_) Show(frame);
        if (step >= count) {  // the last frame has had its time: hold it
            // Cleared before the callback, so a Restart made inside it is not undone.
            playing_ = false;
            if (onFinished) {
                // The copy lets the callback replace or clear onFinished while it runs.
                auto callback = onFinished;
                callback();
            }
        }
        return;
    }
    // Step 7 of 3 frames shows frame 1.
    const int frame = static_cast<int>(step % count);
    if (frame != frame_) Show(frame);
}

void SpriteAnimation::OnEnable() {
    engine().System<AnimationSystem>().Register(*this);
}

void SpriteAnimation::OnDisable() {
    if (auto* system = engine().FindSystem<AnimationSystem>()) system->Unregister(*this);
}

}  // namespace engine
