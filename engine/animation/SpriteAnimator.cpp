/*
 * Plays named sprite lists by running one coroutine, FrameRoutine, which shows a sprite, waits for
 * that frame's time and moves iFrame. Play starts the coroutine under the ROUTINE name, while Stop
 * and Pause cancel it by that name. Between runs the position lives in the fields: iLastAnimation
 * says which list iFrame belongs to and pong gives the direction. EditorPlay uses the same
 * position without the coroutine.
 */
#include "engine/animation/SpriteAnimator.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace engine {

void SpriteAnimator::Start() {
    FindPicture();
    if (bPlayOnStart) Play(iPlayOnStartIndex);
}

void SpriteAnimator::OnEnable() {
    // The first enable comes before Start, which plays; later ones play again here.
    if (started() && bPlayOnStart) Play(iPlayOnStartIndex);
}

// Stop also rewinds, so a replay after re-enabling begins at the first frame.
void SpriteAnimator::OnDisable() {
    Stop();
}

void SpriteAnimator::FindPicture() {
    mainsprite = gameObject().GetComponentInChildren<SpriteRenderer>(true);
}

void SpriteAnimator::Play(int animIndex) {
    if (animIndex < 0 || animIndex >= static_cast<int>(animList.size())) return;
    // A paused animation gets past this check, because Pause clears bPlaying, and then resumes at
    // iFrame.
    if (animIndex == iLastAnimation && bPlaying && !bPaused) return;  // already running
    StopCoroutine(ROUTINE);
    bPaused = false;
    StartCoroutine(FrameRoutine(animIndex), ROUTINE);
}

void SpriteAnimator::PlayByName(std::string_view anim) {
    for (size_t i = 0; i < animList.size(); ++i)
        if (animList[i].animName == anim) {
            Play(static_cast<int>(i));
            return;
        }
}

void SpriteAnimator::Stop() {
    StopCoroutine(ROUTINE);
    // iLastAnimation is kept, so Playing() still names the stopped animation.
    pong = bChangingFrame = bPlaying = bPaused = false;
    iFrame = 0;
}

void SpriteAnimator::Pause() {
    StopCoroutine(ROUTINE);
    // Clearing bChangingFrame lets FrameRoutine run again for the same index instead of returning
    // at once. Clearing pong means a ping-pong paused on its way back resumes forwards.
    bPlaying = bChangingFrame = pong = false;
    bPaused = true;  // the frame position stays, so Play goes on from it
}

std::string SpriteAnimator::Playing() const {
    if (iLastAnimation < 0 || iLastAnimation >= static_cast<int>(animList.size())) return {};
    return animList[static_cast<size_t>(iLastAnimation)].animName;
}

int SpriteAnimator::GetAnimationIndex(std::string_view requestedAnimationName) const {
    for (size_t i = 0; i < animList.size(); ++i)
        if (animList[i].animName == requestedAnimationName) return static_cast<int>(i);
    Log::Error("No animation \"" + std::string(requestedAnimationName) + "\" found.");
    return -1;
}

std::string SpriteAnimator::GetAnimationName(int requestedAnimationIndex) const {
    if (requestedAnimationIndex < 0 || requestedAnimationIndex >= static_cast<int>(animList.size())) {
        Log::Error("Requested index is out of range");
        return {};
    }
    return animList[static_cast<size_t>(requestedAnimationIndex)].animName;
}

void SpriteAnimator::EditorPlay(int animIndex) {
    if (animIndex < 0 || animIndex >= static_cast<int>(animList.size())) return;
    const SpriteAnimation& animation = animList[static_cast<size_t>(animIndex)];
    if (animation.sprites.empty()) return;
    if (!mainsprite) FindPicture();
    if (animIndex != iLastAnimation) {
        iLastAnimation = animIndex;
        iFrame = 0;
    }
    // Wraps the step left by the previous call: with 3 sprites, successive calls show 0, 1, 2 and
    // then 3 % 3 = 0.
    iFrame %= static_cast<int>(animation.sprites.size());
    Show(animation, iFrame++);
}

// If defaultWrapMode is itself Default, the result falls into FrameRoutine's hold-the-last-frame
// branch.
SpriteAnimator::WrapMode SpriteAnimator::ModeOf(const SpriteAnimation& animation) const {
    return animation.wrapMode == WrapMode::Default ? defaultWrapMode : animation.wrapMode;
}

// The sprite list must not be empty, since the clamp range would be inverted; both callers check
// this first.
void SpriteAnimator::Show(const SpriteAnimation& animation, int frame) {
    const SpritePtr& sprite = animation.sprites[static_cast<size_t>(
        std::clamp(frame, 0, static_cast<int>(animation.sprites.size()) - 1))];
    if (!mainsprite) FindPicture();  // played before it started
    if (mainsprite) mainsprite->sprite = sprite;
}

Task SpriteAnimator::FrameRoutine(int index) {
    if (index != iLastAnimation) {
        iLastAnimation = index;
        iFrame = 0;
        bChangingFrame = false;
    } else if (bChangingFrame) {
        co_return;
    }
    for (;;) {
        // Looked up again after each wait, because a reference kept across it would dangle if
        // animList had reallocated.
        const SpriteAnimation& animation = animList[static_cast<size_t>(index)];
        const int count = static_cast<int>(animation.sprites.size());
        if (count == 0) co_return;
        bChangingFrame = bPlaying = true;
        bool goOn = true;
        if (pong ? iFrame < 0 : iFrame >= count) {
            switch (ModeOf(animation)) {
                case WrapMode::Loop:
                    iFrame = 0;
                    break;
                // The end frame is not shown twice: 4 frames run 0 1 2 3, then iFrame 4 becomes 2
                // and the walk goes 2 1 0, then -1 becomes 1. A single frame stays at 0.
                case WrapMode::PingPong:
                    if (pong)
                        iFrame = count > 1 ? 1 : 0;
                    else
                        iFrame = count > 1 ? count - 2 : count - 1;
                    pong = !pong;
                    break;
                default:  // once, clamp-forever and default: hold the last frame
                    iFrame = count - 1;
                    goOn = false;
                    break;
            }
        }
        Show(animation, iFrame);
        // A rate of zero holds the frame rather than spinning.
        if (animation.fps <= 0) goOn = false;
        // The 1.0 keeps the division out of integers: at 12 fps the wait is about 0.083 s, not 0.
        co_await WaitForSeconds(animation.fps > 0 ? 1.0 / animation.fps : 0.0);
        bChangingFrame = false;
        iFrame += pong ? -1 : 1;
        if (!goOn) co_return;
    }
}

}  // namespace engine
