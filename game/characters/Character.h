#pragma once
// The grown-up pet of a room scene: its touch reactions, the needs it shows when left alone, and the
// single instance rooms, the HUD and the reminders reach it by.

#include "game/characters/CharacterController.h"

namespace game {

class Character : public CharacterController {
  public:
    static Character* instance;

    float sinceLastInteraction = 0.0f;  // seconds since the screen was last touched
    float actionTimeout = 7.0f;         // idle seconds before a need shows; 17 after the first check

    void Start() override;
    void Update() override;

    // Stops the own sound first, so a reaction never talks over the previous one.
    void PlayAnimation(const std::string& animation) override;

  protected:
    void OnZoneTapped(const std::string& zone) override;
    bool LoopsSound(const std::string& clipName) const override;

  private:
    void ShowNeed();
};

}  // namespace game
