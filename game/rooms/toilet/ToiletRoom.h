#pragma once
// The toilet's room controller: the pet's visit behind the cubicle door, the baby's nappy change on
// the mat afterwards, the finger hint of the first visits and the way back to the bathroom.

#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace game {

class TransitionCircle;

class ToiletRoom : public engine::Component {
  public:
    static ToiletRoom* instance;

    static constexpr const char* DESTROYED_FINGER = "destroyedFinger";
    static constexpr int FINGER_VISITS = 3;  // the hint shows on the first three visits
    static constexpr float FINGER_SECONDS = 5.0f;
    static constexpr float AWAY_SECONDS = 7.0f;
    static constexpr float SETTLE_SECONDS = 1.0f;
    static constexpr float BACK_SECONDS = 0.75f;
    static constexpr float DOOR_DELAY = 0.35f;
    static constexpr int ENERGY_MIN = 20, ENERGY_MAX = 29;  // the visit
    static constexpr int XP_MIN = 5, XP_MAX = 7;
    static constexpr int NAPPY_COINS = 5;
    static constexpr int NAPPY_ENERGY_MIN = 15, NAPPY_ENERGY_MAX = 24;
    static constexpr float PAYING_ENERGY = 95.0f;
    // Out of view while on the toilet.
    static constexpr engine::Vector3 AWAY{1000, 0, 0};

    engine::GameObject* furnitureUpradeWindow = nullptr;
    TransitionCircle* bathroomTransitionCircle = nullptr;
    engine::GameObject* diaperChangeRoomBackground = nullptr;
    engine::GameObject* buttonsPampers = nullptr;
    engine::GameObject* buttonFurnitureWindow = nullptr;
    engine::GameObject* buttonBathroom = nullptr;
    engine::GameObject* pillows = nullptr;
    engine::Handle<engine::GameObject> fingerPointer;  // goes once the hint has been seen
    bool isInToilet = false;
    bool isChangingDiaper = false;
    float destroyTime = 0.0f;
    engine::Vector3 startPosition;
    engine::Vector3 startRotation;
    // How the baby lies on the mat (scene layout).
    engine::Vector3 matPosition;
    engine::Vector3 matRotation;
    engine::Vector3 matScale{1, 1, 1};

    void Awake() override;
    void Start() override;

    void UseToilet();
    void NextChangePampers();
    void PreviousChangePampers();
    void CloseChangePampers();
    void OnButton_CloseToilet();
    void OnButton_FurnitureButton();

  private:
    void RemoveFinger();
    void ShowButtons(bool show);
    void Wipe();
    void ChangePampers(int step);
    engine::Task GrownUpToilet();
    engine::Task BabyToilet();
    engine::Task CloseChanging();
    engine::Task BackToBathroom();
};

}  // namespace game
