#pragma once
// The living room: the baby's toys (soap bubbles from the box beside it, the rattle) that fill the
// living-room energy and pay coins and experience, the wardrobe for the grown-up, and the ways to the
// picture puzzle, the mini-games and the colouring book. Its buttons step aside for the furniture window.

#include "engine/core/Task.h"
#include "engine/scene/GameObject.h"
#include "game/rooms/RoomController.h"

namespace game {

class LivingRoom : public RoomController<LivingRoom> {
  public:
    static constexpr float RATTLE_FALLBACK_LENGTH = 1.5f;  // seconds, when the rattle clip is missing

    engine::GameObject* buttonRattle = nullptr;  // shown only for the baby
    engine::GameObject* buttonPuzzle = nullptr;
    engine::GameObject* buttonWardrobe = nullptr;      // shown only for the grown-up
    engine::GameObject* buttonMiniGames = nullptr;     // the mini-game menu
    engine::GameObject* buttonColoringBook = nullptr;  // the colouring book
    engine::GameObject* bubblesParticle = nullptr;     // the bubbles' particle system and pop sound source
    engine::Coroutine bubbleCoroutine;                 // set while bubbles fly

    void Start() override;
    void OnDestroy() override;

    void OnButton_Bubbles();
    void OnButton_Rattle();
    void OnButton_FurnitureButton();
    void OnButton_Puzzle();
    void OnButton_Wardrobe();
    void OnButton_MiniGames();
    void OnButton_ColoringBook();

  private:
    void ShowStageButtons();
    void LoadInBackground(const char* scene);
    engine::Task Bubbles();
    engine::Task Rattle();
};

}  // namespace game
