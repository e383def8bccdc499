#pragma once
// The gym: sit-ups (free) and push-ups (for sale), each a short show on the mat for the gym energy.

#include "engine/core/Task.h"
#include "engine/ui/Image.h"
#include "game/frame/Messages.h"
#include "game/frame/SharedClips.h"
#include "game/rooms/RoomController.h"
#include "game/rooms/activity/ActivityKit.h"

namespace game {

class GymRoom : public RoomController<GymRoom> {
  public:
    static constexpr Message CANT_WORKOUT{"gym.cantWorkout"};
    static constexpr float EXERCISE_SCALE = 0.8f;
    static constexpr float SHOW_WAIT = 0.15f;
    static constexpr float STOP_WAIT = 0.25f;
    static constexpr float SOUND_TAIL = 0.5f;  // the payout comes this long before the sound ends
    static constexpr int ENERGY_MIN = 35;      // gym energy per exercise, 35 to 49
    static constexpr int ENERGY_END = 50;

    engine::GameObject* exerciseMat = nullptr;
    engine::Image* imageFade = nullptr;
    engine::GameObject* buttonSixPack = nullptr;
    engine::GameObject* buttonPushUps = nullptr;

    void Start() override;
    void Update() override;

    void OnButton_SixPack();
    void OnButton_PushUps();
    // Toggles the HUD's furniture window; while it is open the exercise buttons hide (an exercise ends).
    void OnButton_FurnitureButton();
    void OnFurnitureWindow(bool open);

  private:
    using SoundRole = LazyClip SharedClips::*;
    void Press(const char* animation, SoundRole sound);
    engine::Task Exercise(const char* animation, SoundRole sound);
    engine::Task StopSequence();
    void Stop();
    bool exercising_ = false;
    activity::FurnitureWatch furniture_;
};

}  // namespace game
