/*
 * Slides the toilet door along one axis and turns its position into a visit. A drag or a tap on
 * the seat only moves the door; Update watches the position and starts GoInsideToilet once it
 * passes GO_IN_X. That coroutine shuts the door, has ToiletRoom use the toilet, waits and puts the
 * door back. The flags isInToilet and blockUser are shared by these steps and decide whether a
 * finger may move the door.
 */
#include "game/rooms/toilet/ToiletDoor.h"

#include "engine/scene/GameObject.h"
#include "game/frame/GrownUp.h"
#include "game/rooms/toilet/ToiletRoom.h"
#include "game/ui/UIButtonHandler.h"

namespace game {

ToiletDoor* ToiletDoor::instance = nullptr;

void ToiletDoor::Awake() {
    BindInstance(instance);
}

void ToiletDoor::Start() {
    // The resting place that ReturnDoor and the end of a visit go back to, so it has to be read
    // before anything moves the door.
    startPosition = transform().localPosition;
    if (!box) box = gameObject().GetComponent<engine::BoxCollider>();
}

bool ToiletDoor::WindowShown() const {
    const ToiletRoom* room = ToiletRoom::instance;
    if (room && room->furnitureUpradeWindow && room->furnitureUpradeWindow->activeInHierarchy()) return true;
    return UIButtonHandler::instance && UIButtonHandler::instance->isFurnitureUpgradeWindowOpen;
}

void ToiletDoor::Update() {
    if (WindowShown()) return;
    drag_.Follow(input(), box, *this);
    // The seat is polled only while the door is not held, so a finger dragging the door across the
    // seat does not count as a tap on it.
    if (!drag_.held() && seatTap_.Poll(input(), seat) == FingerDrag::Phase::Ended) OnButton_ToiletSeat();
    if (x() < SHUT_X) SetX(SHUT_X);
    // GoInsideToilet raises isInToilet, which keeps this test from starting a second visit while
    // the door is still past the threshold.
    if (x() < GO_IN_X && !isInToilet) StartCoroutineGoInsideToilet();
    if (x() > SNAP_BACK_X && isInToilet) {
        // The pet is inside: the door cannot be opened.
        blockUser = true;
        SetX(SHUT_X);
    }
}

bool ToiletDoor::MayDrag() const {
    const ToiletRoom* room = ToiletRoom::instance;
    if (WindowShown() || blockUser || (room && room->isChangingDiaper)) return false;
    // Only the grown-up may tug at the door while inside (it snaps shut again).
    return !isInToilet || IsGrownUp();
}

void ToiletDoor::TouchBegan(engine::Vector2) {
    // A door that is gliding back stops under the finger; otherwise the glide and the drag would
    // both set its position.
    if (returnDoorCoroutine) StopCoroutine(returnDoorCoroutine);
    returnDoorCoroutine = {};
}

void ToiletDoor::Dragged(engine::Vector2 screen) {
    if (!MayDrag()) return;
    const engine::Transform* track = transform().parent();
    const engine::Vector3 world = FingerDrag::WorldAt(screen, transform());
    // SetX works in the parent's space, so the finger's world point is converted first; without a
    // parent the two spaces are the same. Only x is used, which keeps the door on its track.
    SetX(track ? track->InverseTransformPoint(world).x : world.x);
}

void ToiletDoor::TouchEnded() {
    // During a visit GoInsideToilet drives the door, so no return is started.
    if (!isInToilet) returnDoorCoroutine = StartCoroutine(ReturnDoor());
    blockUser = false;
}

// Approaches from whichever side the door was left on. Each loop ends at the first step that
// reaches or passes the start, so the door may rest up to one step beyond it.
engine::Task ToiletDoor::ReturnDoor() {
    blockUser = true;
    if (x() < startPosition.x) {
        while (x() < startPosition.x) {
            SetX(x() + RETURN_STEP);
            co_await engine::WaitForSeconds(STEP_SECONDS);
        }
    } else {
        while (x() > startPosition.x) {
            SetX(x() - RETURN_STEP);
            co_await engine::WaitForSeconds(STEP_SECONDS);
        }
    }
}

void ToiletDoor::OnButton_ToiletSeat() {
    // A second tap during the slide is ignored, since two slides would move the door at double
    // speed.
    if (isCoroutineActive || WindowShown()) return;
    StartCoroutine(SlideToSeat());
}

engine::Task ToiletDoor::SlideToSeat() {
    isCoroutineActive = true;
    while (x() > SEAT_STOP_X) {
        SetX(x() - SEAT_STEP);
        co_await engine::WaitForSeconds(STEP_SECONDS);
    }
    isCoroutineActive = false;
}

void ToiletDoor::StartCoroutineGoInsideToilet() {
    StartCoroutine(GoInsideToilet());
}

engine::Task ToiletDoor::GoInsideToilet() {
    // Set before the first wait, or Update would find the door past GO_IN_X in the next frame and
    // start another visit.
    isInToilet = true;
    blockUser = true;
    // A return still running would push the door open against the shutting loop below.
    if (returnDoorCoroutine) StopCoroutine(returnDoorCoroutine);
    co_await engine::WaitForEndOfFrame();
    while (x() > SHUT_X) {
        SetX(x() - SHUTTING_STEP);
        co_await engine::WaitForSeconds(STEP_SECONDS);
    }
    if (ToiletRoom::instance) ToiletRoom::instance->UseToilet();
    co_await engine::WaitForSeconds(VISIT_SECONDS);
    // There is no wait between here and the move to the start, so Update never sees the door shut
    // with isInToilet already false, which would begin a new visit.
    isInToilet = false;
    blockUser = true;
    transform().localPosition = startPosition;
}

}  // namespace game
