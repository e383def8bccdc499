/*
 * Lets one finger drag the food picture and decides what happens when it is let go. Update claims
 * a touch that begins on the picture and follows it until it ends, while the trigger callbacks
 * record whether the food is in the approach zone or at the mouth. Release feeds the pet if the
 * mouth flag is set, then puts the picture back on its item. EatFood changes the energies, plays
 * the pet's reaction and hands the item to FoodUtils, which uses up one unit.
 */
#include "game/rooms/kitchen/FoodTouchFollower.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/storage/Prefs.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterBaby.h"
#include "game/frame/AudioManager.h"
#include "game/frame/Constants.h"
#include "game/frame/GrownUp.h"
#include "game/progression/XpLevel.h"
#include "game/rooms/kitchen/Food.h"
#include "game/rooms/kitchen/FoodUtils.h"
#include "game/ui/UIButtonHandler.h"

namespace game {

using C = Constants;
using engine::Prefs;

namespace {
bool Shown(const engine::GameObject* panel) {
    return panel && panel->activeInHierarchy();
}
// The role picks a member of SharedClips, so callers can name a clip without touching
// AudioManager::instance; without a manager the result is null.
std::shared_ptr<engine::AudioClip> Clip(LazyClip SharedClips::*role) {
    return AudioManager::instance ? (AudioManager::instance->clips.*role).get() : nullptr;
}
}  // namespace

void FoodTouchFollower::Awake() {
    // Fields that are already set are kept. The others are looked up on this object and may stay
    // null, which is why later code tests them.
    if (!picture) picture = gameObject().GetComponent<engine::SpriteRenderer>();
    if (!anim) anim = gameObject().GetComponent<engine::Animator>();
    if (!audioSource) audioSource = gameObject().GetComponent<engine::AudioSource>();
    if (!touchArea) touchArea = gameObject().GetComponent<engine::Collider2D>();
}

bool FoodTouchFollower::MayDrag() const {
    if (Prefs::GetInt(C::IS_SLEEPING) == 1 || !canMoveFood) return false;
    const UIButtonHandler* hud = UIButtonHandler::instance;
    if (hud && (hud->isPotionCabinetOpen || Shown(hud->levelCompletedPanel) || Shown(hud->xpLevelPanel)))
        return false;
    const CharacterController* pet = IsGrownUp()
                                         ? static_cast<const CharacterController*>(Character::instance)
                                         : static_cast<const CharacterController*>(CharacterBaby::instance);
    if (!pet) return false;
    // The eating state counts as ready too, so the next bite can be dragged up while the pet is
    // still chewing.
    return pet->IsIdle() || pet->CurrentStateName(0) == C::EAT;
}

void FoodTouchFollower::Update() {
    for (const engine::Touch& touch : input().touches()) {
        if (finger_ >= 0) {
            // Once a finger is claimed the others are skipped, so a second touch can't pull the
            // food away.
            if (touch.fingerId != finger_) continue;
            // The end of the touch is handled even while MayDrag says no; otherwise the finger
            // would stay claimed and no new drag could start.
            if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled)
                Release();
            else if (MayDrag())
                Follow(touch.position);
            return;
        }
        if (touch.phase != engine::TouchPhase::Began || touch.beganOverUI || !touchArea) continue;
        engine::Camera* camera = engine::Camera::main();
        if (!camera) return;
        const engine::Vector3 world = camera->ScreenToWorldPoint({touch.position.x, touch.position.y, 10.0f});
        if (touchArea->OverlapPoint({world.x, world.y})) {
            // The finger is claimed even if the pet can't eat yet; the food starts to follow on a
            // later frame, once MayDrag allows it.
            finger_ = touch.fingerId;
            if (MayDrag()) Follow(touch.position);
            return;
        }
    }
}

void FoodTouchFollower::Follow(engine::Vector2 screen) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 10.0f});
    transform().SetPosition({world.x, world.y, transform().position().z});
}

void FoodTouchFollower::Release() {
    finger_ = -1;
    if (IsGrownUp() && Character::instance) Character::instance->ChangeLayerState(false);
    if (isInEatRange) EatFood();
    // EatFood clears canMoveFood and may set didEat, so these resets must come after it, or the
    // next drag would be blocked.
    didEat = false;
    canMoveFood = true;
    transform().localPosition = {0.0f, 0.0f, 0.0f};
}

void FoodTouchFollower::FixedUpdate() {
    // The lean follows the food: none from a distance of one unit, all of it at the zone's centre.
    if (!range_ || !IsGrownUp() || !Character::instance || !Character::instance->anim) return;
    const engine::Vector3 a = transform().position();
    const engine::Vector3 b = range_->transform().position();
    const float d = std::hypot(a.x - b.x, a.y - b.y);
    // At 0.4 units from the centre the clip time is 0.05 - 0.4 / 20 = 0.03; from one unit on, the
    // clamp holds it at 0.
    Character::instance->anim->Play(C::EAT, Character::OVERLAY_LAYER,
                                    LEAN_TIME - std::clamp(d / LEAN_DISTANCE, 0.0f, LEAN_TIME));
}

void FoodTouchFollower::OnTriggerEnter2D(engine::Collider2D& other) {
    const std::string& name = other.gameObject().name;
    if (name == RANGE) {
        // The pointer is also the switch for FixedUpdate: the lean is updated while it is set and
        // stops when the exit callback clears it.
        range_ = &other;
        if (IsGrownUp() && Character::instance) Character::instance->ChangeLayerState(true);
    } else if (name == COLLIDER && !didEat) {
        isInEatRange = true;
    }
}

void FoodTouchFollower::OnTriggerExit2D(engine::Collider2D& other) {
    const std::string& name = other.gameObject().name;
    if (name == RANGE) {
        range_ = nullptr;
        if (IsGrownUp() && Character::instance) Character::instance->ChangeLayerState(false);
    } else if (name == COLLIDER) {
        isInEatRange = false;
    }
}

void FoodTouchFollower::EatFood() {
    canMoveFood = false;
    const bool grownUp = IsGrownUp();
    UIButtonHandler* hud = UIButtonHandler::instance;
    // At 100 or more the pet is full and no unit is used up; only the grown-up shows a refusal.
    if (Prefs::GetFloat(C::KITCHENROOM_ENERGY) < 100.0f) {
        didEat = true;
        if (grownUp && Character::instance) Character::instance->ChangeLayerState(false);
        engine::GameObject* root = transform().parent() ? &transform().parent()->gameObject() : nullptr;
        const Food* food = root ? root->GetComponent<Food>() : nullptr;
        if (hud && food)
            hud->AddEnergy(C::KITCHENROOM_ENERGY, hud->kitchenRoomButton,
                           static_cast<float>(food->energyFillAmount));
        // Range leaves out its upper bound, so this draws 0 to 4 and hits 3 one time in five.
        if (engine().random().Range(0, XP_CHANCE) == XP_LUCKY && XpLevel::instance)
            XpLevel::instance->IncreaseXpValue(1);
        // The draw of 3 to 5 is negated, so AddEnergy takes energy away.
        const int loss = -engine().random().Range(BATHROOM_LOSS_MIN, BATHROOM_LOSS_END);
        if (hud) hud->AddEnergy(C::BATHROOM_ENERGY, hud->bathRoomButton, static_cast<float>(loss));
        CharacterController* pet = grownUp ? static_cast<CharacterController*>(Character::instance)
                                           : static_cast<CharacterController*>(CharacterBaby::instance);
        if (pet) {
            pet->PlayAnimation(C::EAT);
            pet->PlayCharacterSound(Clip(grownUp ? &SharedClips::eat : &SharedClips::eatBaby));
        }
        // This comes last because it may destroy the item that owns both this picture and the Food
        // read above.
        if (FoodUtils::instance && root) FoodUtils::instance->CharacterAteFood(*root);
    } else if (grownUp && Character::instance) {
        Character::instance->ChangeLayerState(false);
        Character::instance->PlayAnimation(C::REFUSES_TO_EAT);
        Character::instance->PlayCharacterSound(Clip(&SharedClips::refusesToEat));
    }
}

void FoodTouchFollower::createNewFood() {
    didEat = false;
    if (picture) picture->SetEnabled(true);
    randNo = IsGrownUp() ? engine().random().Range(BABY_PICTURES + 1, ALL_PICTURES + 1)
                         : engine().random().Range(1, BABY_PICTURES + 1);
    if (picture)
        picture->sprite = engine::AssetRegistry::Get().GetSprite("Textures/Foods/" + std::to_string(randNo));
    if (anim) anim->SetTrigger("ShowFood");
    // isMouseClicked starts false and is set below, so the first food appears without the sound.
    if (isMouseClicked && Prefs::GetInt(C::SOUND) == 1 && audioSource)
        audioSource->PlayOneShot(Clip(&SharedClips::foodPopUp));
    isMouseClicked = true;
}

}  // namespace game
