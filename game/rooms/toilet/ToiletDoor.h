#pragma once
// The toilet cubicle's sliding door: dragged shut (or slid by a tap on the seat) it sends the pet
// inside, holds shut while the pet is in, and opens again when the visit is over. It slides along its
// track's x only; its positions are in the track's units.

#include "engine/core/Task.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Component.h"
#include "game/rooms/FingerDrag.h"

namespace game {

class ToiletDoor : public engine::Component {
  public:
    static ToiletDoor* instance;

    static constexpr float SHUT_X = -15.5f;
    static constexpr float GO_IN_X = -7.5f;
    static constexpr float SNAP_BACK_X = -6.5f;
    static constexpr float RETURN_STEP = 0.4f;
    static constexpr float SEAT_STEP = 0.25f;
    static constexpr float SEAT_STOP_X = -12.0f;
    static constexpr float SHUTTING_STEP = 0.2f;
    static constexpr float STEP_SECONDS = 0.01f;
    static constexpr float VISIT_SECONDS = 7.6f;  // the pet's 0.3 + 7 + 0.3 s away

    engine::Vector3 startPosition;  // open, local to the track
    bool isInToilet = false;
    bool blockUser = false;
    engine::Coroutine returnDoorCoroutine;
    bool isCoroutineActive = false;
    engine::BoxCollider* box = nullptr;
    engine::BoxCollider* seat = nullptr;  // the toilet seat: a tap on it slides the door

    void Awake() override;
    void Start() override;
    void Update() override;

    void OnButton_ToiletSeat();
    void StartCoroutineGoInsideToilet();

    void TouchBegan(engine::Vector2 screen);
    void Dragged(engine::Vector2 screen);
    void TouchEnded();

    float x() const { return transform().localPosition.x; }
    void SetX(float value) { transform().localPosition.x = value; }

  private:
    bool WindowShown() const;
    bool MayDrag() const;
    engine::Task ReturnDoor();
    engine::Task SlideToSeat();
    engine::Task GoInsideToilet();
    FingerDrag drag_;
    FingerDrag seatTap_;
};

}  // namespace game
