#pragma once
// The stage: the piano show (for sale) and the salsa, each a short show for the stage energy, the
// wardrobe button, and the instrument picker that reaches every performance of the pet.

#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "engine/ui/Image.h"
#include "game/frame/Messages.h"
#include "game/frame/SharedClips.h"
#include "game/rooms/RoomController.h"
#include "game/rooms/activity/ActivityKit.h"

namespace game {

class CharacterController;

class StageRoom : public RoomController<StageRoom> {
  public:
    static constexpr Message CANT_PLAY_PIANO{"stage.cantPlayPiano"};
    static constexpr Message CANT_DANCE{"stage.cantDance"};
    static constexpr float SHOW_WAIT = 0.15f;
    static constexpr float SEATED_WAIT = 0.2f;
    static constexpr float STOP_WAIT = 0.3f;
    static constexpr float SOUND_TAIL = 0.5f;
    static constexpr int ENERGY_MIN = 35;  // stage energy per show, 35 to 49
    static constexpr int ENERGY_END = 50;
    // The stool at the stage piano (local position of the pet's object).
    static constexpr engine::Vector3 PIANO_SEAT{-0.7f, -4.5f, 0.0f};

    engine::Image* imageFade = nullptr;
    engine::GameObject* character = nullptr;
    engine::GameObject* piano = nullptr;
    engine::GameObject* buttonWardrobe = nullptr;
    engine::Vector3 startingPosition;
    engine::Vector3 startingRotation;  // Euler angles in degrees
    engine::GameObject* buttonDance = nullptr;
    engine::GameObject* buttonInstrument = nullptr;
    engine::GameObject* buttonInstruments = nullptr;  // opens the picker
    engine::GameObject* instrumentPicker = nullptr;   // every performance of the pet, one button each

    void Start() override;
    void Update() override;

    void OnButton_Piano();
    void OnButton_Dance();
    void OnButton_FurnitureButton();
    void OnButton_Wardrobe();
    void OnButton_Instruments();
    void OnButton_CloseInstruments();
    // A picker button: the pet of this scene toggles the performance of that handler ("On_Trumpet").
    void OnButton_Perform(const std::string& handler);

    // The pet that plays in this scene (the grown-up, or the baby when it is the one shown).
    static CharacterController* Performer();

  private:
    void Press(const char* fullMessage, bool pianoShow);
    void Stop();
    void OnFurnitureWindow(bool open);
    engine::Task Show(bool pianoShow);
    engine::Task StopSequence();
    bool showing_ = false;
    activity::FurnitureWatch furniture_;
};

}  // namespace game
