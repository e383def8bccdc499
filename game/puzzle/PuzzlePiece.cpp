/*
 * Lets a finger pick up a puzzle piece, carry it and drop it, and locks it into its box when it is
 * dropped there. Update reads the touches and passes them to TouchDown, Drag and TouchUp; finger_
 * holds the id of the finger in charge, or -1 when there is none. Picking up raises the drawing
 * order by one and switches the collider off, and TouchUp undoes both before it tests the drop.
 * SetOriginalPosition has to run before the pieces are scrambled, since ResetPosition returns to
 * what it stored.
 */
#include "game/puzzle/PuzzlePiece.h"

#include <cmath>

#include "engine/core/Input.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/puzzle/PuzzleGameManager.h"
#include "game/puzzle/PuzzleSound.h"

namespace game {

using engine::Vector2;
using engine::Vector3;

void PuzzlePiece::Awake() {
    if (!view) view = gameObject().GetComponent<engine::SpriteRenderer>();
    if (!box) box = gameObject().GetComponent<engine::BoxCollider2D>();
    if (view) looseOrder_ = view->sortingOrder;
}

void PuzzlePiece::SetOriginalPosition() {
    originalPosition = transform().position();
}

void PuzzlePiece::ResetPosition() {
    // A snap still running would go on moving the piece after it was put back.
    engine::Tween::KillTweensOf(transform());
    transform().SetPosition(originalPosition);
    isInPosition = false;
    if (box) box->SetEnabled(true);
    // Back to the loose pieces' order (raising it on every reset would let pieces creep upwards).
    if (view) view->sortingOrder = looseOrder_;
    finger_ = -1;
}

Vector3 PuzzlePiece::ToWorld(Vector2 screen) const {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return {};
    const Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 10.0f});
    // The piece's own z is kept, so dragging does not change its depth among overlapping pieces.
    return {world.x, world.y, transform().position().z};
}

// Pieces may overlap: only the one drawn on top takes the finger.
bool PuzzlePiece::TopmostUnder(Vector2 screen) const {
    const Vector3 world = ToWorld(screen);
    const PuzzlePiece* top = nullptr;
    for (engine::Collider2D* hit : engine::Physics2D::OverlapPointAll({world.x, world.y})) {
        auto* piece = hit->gameObject().GetComponent<PuzzlePiece>();
        if (!piece || !piece->view) continue;
        // The higher drawing order wins; on a tie the smaller z, nearer the camera, wins, and on a
        // full tie the first hit stays.
        const bool higher = !top || piece->view->sortingOrder > top->view->sortingOrder ||
                            (piece->view->sortingOrder == top->view->sortingOrder &&
                             piece->transform().position().z < top->transform().position().z);
        if (higher) top = piece;
    }
    return top == this;
}

void PuzzlePiece::Update() {
    for (const engine::Touch& touch : input().touches()) {
        if (held()) {
            if (touch.fingerId != finger_) continue;
            if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled)
                TouchUp();
            else
                Drag(touch.position);
            return;
        }
        if (touch.phase == engine::TouchPhase::Began && !touch.beganOverUI && !isInPosition && box &&
            box->enabled() && TopmostUnder(touch.position)) {
            finger_ = touch.fingerId;
            TouchDown(touch.position);
            return;
        }
    }
}

void PuzzlePiece::TouchDown(Vector2 screen) {
    if (PuzzleSound::instance) PuzzleSound::instance->PlaySound(PuzzleSound::instance->pickedUp);
    // The piece last picked up lies on top of the others of its drawing order (nearer the camera).
    static int lifts = 0;
    const Vector3 at = transform().position();
    // The count wraps at 10000, so z stays between 0 and -0.9999: the third lift gives -0.0003.
    transform().SetPosition({at.x, at.y, -0.0001f * static_cast<float>(++lifts % 10000)});
    myTouchposition = ToWorld(screen);
    if (box) box->SetEnabled(false);
    if (view) view->sortingOrder += 1;
}

void PuzzlePiece::Drag(Vector2 screen) {
    if (isInPosition) return;
    newPos = ToWorld(screen);
    const float moved = std::hypot(newPos.x - myTouchposition.x, newPos.y - myTouchposition.y);
    // The distance is taken from where the finger landed, so a slight tremble after picking up
    // leaves the piece still.
    if (moved > MOVE_THRESHOLD) transform().SetPosition(newPos);
}

void PuzzlePiece::TouchUp() {
    finger_ = -1;
    if (box) box->SetEnabled(true);
    if (view) view->sortingOrder -= 1;
    engine::Collider2D* target =
        puzzleGameManager ? puzzleGameManager->PositionCollider(pieceNumber) : nullptr;
    if (!target || !target->OverlapPoint({newPos.x, newPos.y})) return;  // stays where it was dropped
    if (PuzzleSound::instance) PuzzleSound::instance->PlaySound(PuzzleSound::instance->correctPlacement);
    isInPosition = true;
    const Vector3 place = target->transform().position();
    engine::Tween::Move(transform(), {place.x, place.y, transform().position().z}, SNAP_SECONDS);
    if (box) box->SetEnabled(false);
    // A placed piece ends one below the loose ones: 10 when loose, 11 in the hand, 10 on release,
    // 9 in place.
    if (view) view->sortingOrder -= 1;
    // A target was found, so puzzleGameManager is not null here.
    puzzleGameManager->PiecePlaced();
}

}  // namespace game
