/*
 * Turns a finger drag into rinsing and, on release, into rewards. Update hands the input to the
 * drag helper together with this object, whose handlers start the water, move the head and settle
 * up. The foam state is shared: patches clear isSoapClear when lathered, TouchBegan copies its
 * inverse into rewardEnergy, and TouchEnded recomputes it from the room's patches before deciding
 * what to pay. The grown-up's animator also gets a layer blended in and out by a coroutine.
 */
#include "game/rooms/bathroom/ShowerTouchFollower.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterBaby.h"
#include "game/frame/Constants.h"
#include "game/frame/GrownUp.h"
#include "game/rooms/RoomRewards.h"
#include "game/rooms/bathroom/BathRoom.h"
#include "game/rooms/bathroom/Paste.h"

namespace game {

using C = Constants;

ShowerTouchFollower* ShowerTouchFollower::instance = nullptr;

namespace {
const std::string SPONGE_FLAG = std::string(C::BATHING) + "2";

engine::Animator* PetAnimator(bool grownUp) {
    CharacterController* pet = grownUp ? static_cast<CharacterController*>(Character::instance)
                                       : static_cast<CharacterController*>(CharacterBaby::instance);
    return pet ? pet->anim : nullptr;
}
}  // namespace

void ShowerTouchFollower::Awake() {
    BindInstance(instance);
    // Invoke finds the operation by this name, so the string must match the one in TouchEnded.
    DefineOperation("CloseShowerDelay", [this] { CloseShowerDelay(); });
}

void ShowerTouchFollower::Start() {
    originalPosition = transform().position();
    if (!box) box = gameObject().GetComponent<engine::BoxCollider>();
    if (!audioSource) audioSource = gameObject().GetComponent<engine::AudioSource>();
}

void ShowerTouchFollower::Update() {
    drag_.Follow(input(), box, *this);
}

void ShowerTouchFollower::TouchBegan(engine::Vector2) {
    // The head may still be gliding home from the last release, and that routine would pull it
    // away from the finger.
    if (returning_) StopCoroutine(returning_);
    if (ShowerWater) ShowerWater->Play();
    const bool grownUp = IsGrownUp();
    if (engine::Animator* anim = PetAnimator(grownUp)) anim->SetBool(C::BATHING, true);
    if (grownUp) FadeLayer(true);
    if (RoomRewards::SoundOn() && audioSource) audioSource->Play();
    // Remembers whether soap was left when the drag began; a drag over an already rinsed pet earns
    // nothing on release.
    rewardEnergy = !isSoapClear;
}

void ShowerTouchFollower::Dragged(engine::Vector2 screen) {
    engine::Vector3 at = FingerDrag::WorldAt(screen, transform());
    // With the default limit of 3.6, a finger at height 2 leaves the head at 3.6, while one at 5
    // moves it to 5.
    at.y = std::max(at.y, lowestY);
    transform().SetPosition(at);
    myX = at.x;
    const bool grownUp = IsGrownUp();
    if ((grownUp ? static_cast<void*>(Character::instance) : static_cast<void*>(CharacterBaby::instance)) ==
            nullptr ||
        !BathRoom::instance)
        return;
    // Height plays no part: with the head at x 1.0, a patch at 1.4 is rinsed and one at 1.5 is
    // not, since the comparison is strict.
    for (Paste* patch : BathRoom::instance->mySoap)
        if (std::fabs(patch->transform().position().x - myX) < RINSE_REACH) patch->SetState(false);
}

void ShowerTouchFollower::TouchEnded() {
    const bool grownUp = IsGrownUp();
    if (engine::Animator* anim = PetAnimator(grownUp)) {
        anim->SetBool(C::BATHING, false);
        if (!grownUp) anim->SetBool(SPONGE_FLAG, false);
    }
    if (grownUp) FadeLayer(false);
    if (audioSource) audioSource->Stop();

    BathRoom* room = BathRoom::instance;
    // An empty list would count as clear, so without patches the flag keeps its earlier value.
    if (room && !room->mySoap.empty())
        isSoapClear = std::none_of(room->mySoap.begin(), room->mySoap.end(),
                                   [](const Paste* patch) { return patch->state(); });
    if (isSoapClear) {
        if (room && room->bubbleParticlesVFX) room->bubbleParticlesVFX->Stop();
        if (rewardEnergy) {
            // Read before the energy is added: a stored 94 still pays coins and experience, 95
            // does not. The energy itself is given either way.
            if (RoomRewards::Stored(C::BATHROOM_ENERGY) < PAYING_ENERGY) {
                RoomRewards::Coins(COINS);
                RoomRewards::Experience(RoomRewards::Between(engine().random(), XP_MIN, XP_MAX));
            }
            RoomRewards::EnergyWithGauge(C::BATHROOM_ENERGY, static_cast<float>(RoomRewards::Between(
                                                                 engine().random(), ENERGY_MIN, ENERGY_MAX)));
        }
        // Stands outside the reward check, so letting go over a clean pet with full energy closes
        // the shower too.
        if (RoomRewards::Stored(C::BATHROOM_ENERGY) >= FULL_ENERGY) {
            // Dropping the pending call first means a second release restarts the wait instead of
            // closing twice.
            CancelInvoke();
            Invoke("CloseShowerDelay", CLOSE_DELAY);
        }
    }
    if (ShowerWater) ShowerWater->Stop();
    returning_ = StartCoroutine(FingerDrag::MoveHome(transform(), originalPosition, RETURN_SPEED));
}

void ShowerTouchFollower::CloseShowerDelay() {
    if (BathRoom::instance) BathRoom::instance->OnButton_CloseShower();
}

void ShowerTouchFollower::FadeLayer(bool in) {
    // Two fades at once would overwrite each other's layer weight, so the running one is stopped
    // first.
    if (layerWeight) StopCoroutine(layerWeight);
    layerWeight = StartCoroutine(LayerFade(in));
}

engine::Task ShowerTouchFollower::LayerFade(bool in) {
    isCoroutineRunning = true;
    engine::Animator* anim = PetAnimator(true);
    // One step per fixed update: fading in sets 0.1, 0.2 up to 1.0, fading out 0.9, 0.8 down to 0.
    for (int step = 1; anim && step <= 10; ++step) {
        const float weight =
            in ? BLEND_STEP * static_cast<float>(step) : 1.0f - BLEND_STEP * static_cast<float>(step);
        if (BLEND_LAYER < anim->layerCount()) anim->SetLayerWeight(BLEND_LAYER, weight);
        co_await engine::WaitForFixedUpdate();
        // Looked up again after the wait because the pet may have gone meanwhile; null ends the
        // loop.
        anim = PetAnimator(true);
    }
    isCoroutineRunning = false;
}

}  // namespace game
