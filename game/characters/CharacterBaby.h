#pragma once
// The baby pet of a room scene: its touch reactions, the bubbles box beside it, and its bath splash.

#include <functional>

#include "engine/scene/Handle.h"
#include "game/characters/CharacterController.h"

namespace game {

class CharacterBaby : public CharacterController {
  public:
    static CharacterBaby* instance;

    engine::GameObject* bubblesBox = nullptr;  // shown only in the living room
    // A tap on the bubbles box: the living room sets it to its bubbles button while it is loaded.
    static inline std::function<void()> onBubblesTouched;

    void Start() override;
    // The bath clip's event: the splash sound (the bathroom shows its own water).
    void SplashWater();

  protected:
    void OnZoneTapped(const std::string& zone) override;
    bool LoopsSound(const std::string& clipName) const override;
};

}  // namespace game
