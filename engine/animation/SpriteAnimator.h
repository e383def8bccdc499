#pragma once
// A flip-book player with several named animations, each with its own frame rate and wrap mode (once,
// loop, ping-pong, clamp-forever), changing the sprite of the first sprite renderer on or under its object.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Task.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {

class SpriteRenderer;

class SpriteAnimator : public Component {
  public:
    enum class WrapMode { Default = 0, Once = 1, Clamp = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

    struct SpriteAnimation {
        std::string animName;
        std::vector<SpritePtr> sprites;
        WrapMode wrapMode = WrapMode::Default;
        int fps = 12;
    };

    WrapMode defaultWrapMode = WrapMode::Loop;
    bool bPlayOnStart = true;
    int iPlayOnStartIndex = 0;
    std::vector<SpriteAnimation> animList;
    int iFrame = 0;
    bool bPlaying = false;
    bool bPaused = false;
    bool bChangingFrame = false;
    bool pong = false;  // a ping-pong animation running backwards
    int iLastAnimation = -1;
    SpriteRenderer* mainsprite = nullptr;  // found when it starts

    void Play() { Play(0); }
    void Play(int animIndex);
    void Play(std::string_view anim) { PlayByName(anim); }
    // A name not in the list does nothing.
    void PlayByName(std::string_view anim);
    void Stop();
    void Pause();
    // The name of the animation last played.
    std::string Playing() const;
    bool isPlaying() const { return bPlaying; }
    // -1 (and an error line) for a name not in the list.
    int GetAnimationIndex(std::string_view requestedAnimationName) const;
    // Empty (and an error line) for an index out of range.
    std::string GetAnimationName(int requestedAnimationIndex) const;
    // Shows one frame of the animation and steps on, without time passing (previews while laying out).
    void EditorPlay(int animIndex);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    static constexpr const char* ROUTINE = "SpriteFrames";
    Task FrameRoutine(int index);
    void FindPicture();
    void Show(const SpriteAnimation& animation, int frame);
    WrapMode ModeOf(const SpriteAnimation& animation) const;
};

}  // namespace engine
