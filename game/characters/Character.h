#pragma once
// The grown-up pet of a room scene: its touch reactions, the needs it shows when left alone, its
// costumes, the eating overlay, and the single instance rooms, the HUD and the reminders reach it by.

#include <string>

#include "engine/core/Task.h"
#include "game/characters/CharacterController.h"

namespace game {

class Character : public CharacterController {
  public:
    static Character* instance;
    static constexpr int OVERLAY_LAYER = 2;             // the mouth layer the kitchen blends in and out
    static constexpr float OVERLAY_BLEND_STEP = 0.05f;  // weight change per frame

    float sinceLastInteraction = 0.0f;  // seconds since the screen was last touched
    float actionTimeout = 7.0f;         // idle seconds before a need shows; 17 after the first check

    // Whole-body costumes over the torso (the wings behind it).
    engine::GameObject* costumeFairyWings = nullptr;
    engine::GameObject* costumeFairyDress = nullptr;
    engine::GameObject* costumeDiva = nullptr;
    engine::GameObject* costumePrincess = nullptr;
    engine::Coroutine changeLayerStateCoroutine;  // the overlay blend in progress

    void Start() override;
    void Update() override;

    // Stops the own sound first, so a reaction never talks over the previous one.
    void PlayAnimation(const std::string& animation) override;
    // Takes every costume off, then puts on the named one (the wardrobe's fairy, diva or princess
    // costume); any other name leaves the pet without one.
    void DressCostume(const std::string& costume);
    void UndressCostume();
    // Blends the overlay layer in (true) or out (false) by a step each frame, replacing a blend in progress.
    void ChangeLayerState(bool active);

  protected:
    void OnScreenTouched() override;
    void OnZoneTapped(const std::string& zone) override;
    bool LoopsSound(const std::string& clipName) const override;

  private:
    void ShowNeed();
    engine::Task BlendOverlay(bool active);
};

}  // namespace game
