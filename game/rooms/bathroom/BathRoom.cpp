/*
 * Runs the bathroom from its buttons. The shower, toilet and brushing handlers turn down a tap
 * while a HUD panel is open, the pet sleeps or its bathroom energy is full. Otherwise they start a
 * coroutine that triggers the circle wipe, waits, and then rearranges the room or loads another
 * scene. The grown-up and the baby have their own ways in and out of the shower but share the same
 * corner set-up and restore. isInShower ties it together: the touch gate, the duck loop and
 * several handlers read it.
 */
#include "game/rooms/bathroom/BathRoom.h"

#include "engine/scene/Engine.h"
#include "engine/storage/Prefs.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterBaby.h"
#include "game/frame/Constants.h"
#include "game/frame/GrownUp.h"
#include "game/frame/TouchGate.h"
#include "game/rooms/RoomFurniture.h"
#include "game/rooms/RoomRewards.h"
#include "game/rooms/TransitionCircle.h"
#include "game/rooms/bathroom/ShowerTouchFollower.h"
#include "game/ui/UIButtonHandler.h"

namespace game {

using C = Constants;
using Hold = TouchGate::Hold;
using engine::Prefs;

// Null until Awake binds it, so users such as the splash cue and the sponge test it first.
BathRoom* BathRoom::instance = nullptr;

void BathRoom::Awake() {
    // Before the pets' foam starts: it hands its patches to this room.
    BindInstance(instance);
}

void BathRoom::Start() {
    // The gate is given functions that read the flags, not their values now, so later changes to a
    // flag need no further call. They capture this, which is why OnDestroy has to release them.
    gateHolds_ = {TouchGate::Take(Hold::Shower, [this] { return isInShower; }),
                  TouchGate::Take(Hold::Toilet, [this] { return isInToilet; }),
                  TouchGate::Take(Hold::Brushing, [this] { return isBrushing; })};
    RoomFurniture::Wire(*this);
    if (Prefs::GetInt(C::STARTWITHTRANSITION) == 1) {
        if (bathroomTransitionCircle) bathroomTransitionCircle->SetTrigger(TransitionCircle::START_ON);
        // Cleared once used, so the opening wipe plays for one arrival and not again at the next
        // ordinary start.
        Prefs::SetInt(C::STARTWITHTRANSITION, 0);
    }
}

void BathRoom::OnDestroy() {
    for (int hold : gateHolds_) TouchGate::Release(hold);
    gateHolds_.clear();
}

// Without a HUD no panel counts as open, and the buttons keep working.
bool BathRoom::PanelOpen() const {
    const UIButtonHandler* hud = UIButtonHandler::instance;
    return hud && (hud->isFurnitureUpgradeWindowOpen || hud->isSettingsOpen);
}

void BathRoom::Wipe() {
    if (bathroomTransitionCircle) bathroomTransitionCircle->SetTrigger(TransitionCircle::ON);
}

// The corner's tiles are copied from the wall at each tap, before any refusal, so they match what
// the wall shows now.
void BathRoom::OnButton_Shower() {
    if (imageCorner && wallParent)
        if (auto* wall = wallParent->GetComponentInChildren<engine::SpriteRenderer>(true))
            imageCorner->sprite = wall->sprite;
    if (PanelOpen()) return;
    if (RoomRewards::Asleep()) {
        RoomRewards::Message(UIButtonHandler::WAKE_ME_UP);
        return;
    }
    if (isInShower || isBrushing) return;
    if (RoomRewards::Stored(C::BATHROOM_ENERGY) <= FULL_ENOUGH)
        StartCoroutine(IsGrownUp() ? GrownUpShowerEntry() : BabyShowerEntry());
    else
        RoomRewards::Message(CANT_SHOWER);
}

// The pet is saved, shrunk and posed after the wait, when the circle has closed over it. The
// grown-up stays where it stands; its position is kept for the way out.
engine::Task BathRoom::GrownUpShowerEntry() {
    Wipe();
    co_await engine::WaitForSeconds(TransitionCircle::CLOSE_SECONDS);
    if (Character* pet = Character::instance) {
        engine::Transform& body = pet->transform();
        adultPosition = body.localPosition;
        body.localScale = {GROWN_UP_SHOWER_SCALE, GROWN_UP_SHOWER_SCALE, GROWN_UP_SHOWER_SCALE};
        if (pet->anim) pet->anim->SetBool(C::BATHROOM_IDLE, true);
    }
    isInShower = true;
    ArrangeShowerCorner();
}

// Unlike the grown-up's entry, the flag is raised before the wipe, so the gate already holds while
// the circle closes. It must in any case be true before DuckRoutine starts, or that loop would end
// at once.
engine::Task BathRoom::BabyShowerEntry() {
    if (CharacterBaby::instance) babyPosition = CharacterBaby::instance->transform().localPosition;
    isInShower = true;
    Wipe();
    co_await engine::WaitForSeconds(TransitionCircle::CLOSE_SECONDS);
    if (CharacterBaby::instance) CharacterBaby::instance->transform().localPosition = babyShowerPosition;
    StartCoroutine(DuckRoutine());
    ArrangeShowerCorner();
}

// The flag is tested again after the wait because the shower may have been left meanwhile. With
// waits of 20 to 29 seconds, a bath of 15 seconds sees no duck.
engine::Task BathRoom::DuckRoutine() {
    while (isInShower) {
        co_await engine::WaitForSeconds(engine().random().Range(DUCK_MIN_SECONDS, DUCK_END_SECONDS));
        if (isInShower && CharacterBaby::instance)
            CharacterBaby::instance->PlayAnimation(C::PLAYING_WITH_DUCK);
    }
}

namespace {
// Both levels are checked for children before front() is called, which is undefined on an empty
// list; a tub without layers gives null.
engine::GameObject* FrontLayerOf(engine::GameObject* bathtub) {
    if (!bathtub || bathtub->transform().childCount() == 0) return nullptr;
    engine::Transform& first = *bathtub->transform().children().front();
    return first.childCount() == 0 ? nullptr : &first.children().front()->gameObject();
}

// Null entries are skipped, since a furniture slot may not have been found in the scene.
void ShowAll(const std::vector<engine::GameObject*>& objects, bool show) {
    for (engine::GameObject* object : objects)
        if (object) object->SetActive(show);
}
}  // namespace

// Meant to run behind the closed circle. The furniture put away first includes the room's own
// shower, so the sprite lookup below passes true to find its renderer although it is now inactive.
void BathRoom::ArrangeShowerCorner() {
    ShowAll(bathroomFurniture, false);
    if (shower && showerParent)
        if (auto* look = showerParent->GetComponentInChildren<engine::SpriteRenderer>(true))
            shower->sprite = look->sprite;
    // The shower head and the towel are children of this object and appear with it.
    if (shower) shower->gameObject().SetActive(true);
    if (imageCorner) imageCorner->gameObject().SetActive(true);
    if (sponge) sponge->SetActive(true);
    if (wallParent) wallParent->SetActive(false);
    if (bathtubObject) bathtubObject->transform().localPosition = bathtubShowerPosition;
    if (engine::GameObject* front = FrontLayerOf(bathtubObject)) {
        front->SetActive(true);
        if (auto* rim = front->GetComponent<engine::SpriteRenderer>()) rim->sortingOrder = FRONT_LAYER_ORDER;
    }
    if (btnCloseShower) btnCloseShower->SetActive(true);
}

// Undoes ArrangeShowerCorner piece by piece; anything newly shown or hidden there needs its
// counterpart here. Dropping the flag at the end lets go of the touch gate.
void BathRoom::RestoreRoom() {
    ShowAll(bathroomFurniture, true);
    if (shower) shower->gameObject().SetActive(false);
    if (imageCorner) imageCorner->gameObject().SetActive(false);
    if (sponge) sponge->SetActive(false);
    if (wallParent) wallParent->SetActive(true);
    if (bathtubObject) bathtubObject->transform().localPosition = bathtubRoomPosition;
    if (engine::GameObject* front = FrontLayerOf(bathtubObject)) front->SetActive(false);
    if (btnCloseShower) btnCloseShower->SetActive(false);
    isInShower = false;
}

// The shower can't be left while soap remains: the tap is ignored without a message. If there is
// no shower head, nothing holds the player back.
void BathRoom::OnButton_CloseShower() {
    const ShowerTouchFollower* head = ShowerTouchFollower::instance;
    if (!isInShower || (head && !head->isSoapClear)) return;
    if (!IsGrownUp()) {
        StartCoroutine(BabyShowerExit());
        return;
    }
    if (Character* pet = Character::instance) {
        if (pet->anim) pet->anim->SetBool(C::BATHROOM_IDLE, false);
        pet->PlayAnimation(C::IDLE);
    }
    StartCoroutine(GrownUpShowerExit());
}

// The flag stays up during the wait and falls in RestoreRoom, so touches remain held until the
// room is back.
engine::Task BathRoom::GrownUpShowerExit() {
    Wipe();
    co_await engine::WaitForSeconds(TransitionCircle::CLOSE_SECONDS);
    if (Character* pet = Character::instance) {
        pet->transform().localScale = {1, 1, 1};
        pet->transform().localPosition = adultPosition;
    }
    RestoreRoom();
}

engine::Task BathRoom::BabyShowerExit() {
    Wipe();
    co_await engine::WaitForSeconds(TransitionCircle::CLOSE_SECONDS);
    if (CharacterBaby::instance) CharacterBaby::instance->transform().localPosition = babyPosition;
    isInShower = false;
    RestoreRoom();
}

// In the shower the tap is dropped silently, before the sleep and energy checks can show a
// message.
void BathRoom::OnButton_Toilet() {
    if (PanelOpen() || isInShower) return;
    if (RoomRewards::Asleep()) {
        RoomRewards::Message(UIButtonHandler::WAKE_ME_UP);
        return;
    }
    if (RoomRewards::Stored(C::BATHROOM_ENERGY) < FULL_ENOUGH) {
        // Stored in the preferences because this controller goes away with its scene; a room that
        // reads the flag, as Start does here, opens with the wipe.
        Prefs::SetInt(C::STARTWITHTRANSITION, 1);
        StartCoroutine(LeaveFor(C::TOILETROOM, true, DOOR_DELAY));
    } else {
        RoomRewards::Message(CANT_TOILET);
    }
}

// Age is checked before sleep, so a sleeping baby gets the message about babies and not the one
// about waking.
void BathRoom::OnButton_Brushing() {
    if (PanelOpen()) return;
    if (!IsGrownUp()) {
        RoomRewards::Message(NOT_FOR_BABIES);
        return;
    }
    if (RoomRewards::Asleep()) {
        RoomRewards::Message(UIButtonHandler::WAKE_ME_UP);
    } else if (RoomRewards::Stored(C::BATHROOM_ENERGY) < FULL_ENOUGH) {
        if (!isInShower) StartCoroutine(LeaveFor(C::BRUSHING_ROOM, false, TransitionCircle::CLOSE_SECONDS));
    } else {
        RoomRewards::Message(CANT_BRUSH);
    }
}

// The scene name is taken by value so that it lives in the coroutine across the wait. When the HUD
// is asked for but absent, the scene is loaded directly.
engine::Task BathRoom::LeaveFor(std::string scene, bool throughHud, float delay) {
    Wipe();
    co_await engine::WaitForSeconds(delay);
    if (throughHud && UIButtonHandler::instance)
        UIButtonHandler::instance->OnButton_LoadLevel(scene);
    else
        engine().scenes().LoadScene(scene);
}

void BathRoom::OnButton_FurnitureButton() {
    if (UIButtonHandler::instance) UIButtonHandler::instance->OnButton_FurnitureUpgrade();
}

// The room builds both systems with an emission rate of zero, so their drops come from these
// bursts.
void BathRoom::splashWaterVFX() {
    for (engine::ParticleSystem* splash : {splashParticlesVFX, splashParticlesVFX2})
        if (splash) splash->Emit(SPLASH_DROPS);
}

}  // namespace game
