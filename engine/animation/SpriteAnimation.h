#pragma once
// Flip-book animation: shows a sequence of sprites on the object's sprite renderer at a frame rate,
// once or looping.

#include <functional>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {

class SpriteAnimation : public Component {
  public:
    std::vector<SpritePtr> frames;
    float frameRate = 12.0f;  // frames per second
    bool loop = true;
    bool playOnAwake = true;
    bool ignoreTimeScale = false;
    std::function<void()> onFinished;  // a non-looping sequence has shown its last frame for its time

    void Play();     // goes on from where it stopped
    void Restart();  // from the first frame
    void Stop();     // holds the frame shown
    bool isPlaying() const { return playing_; }
    int currentFrame() const { return frame_; }

    // Steps the sequence (the animation system calls it).
    void Advance(float deltaTime);

    // Starts here rather than on waking, so fields set right after AddComponent count.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Show(int frame);

    bool playing_ = false;
    double time_ = 0.0;
    int frame_ = 0;
};

}  // namespace engine
