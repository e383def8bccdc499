/*
 * Lets a finger carry the bathroom's ball, sponge and towel, with Gizmo choosing the behaviour.
 * Update feeds the input to drag_, which reports back through TouchBegan, Dragged and TouchEnded.
 * The ball is taken out of the physics while held and thrown on release with the speed of the last
 * drag step; its bounces make sound and now and then pay a coin. The other props play a sound
 * while held and glide back to where they stood at Start.
 */
#include "game/rooms/bathroom/GizmoTouchFollower.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/characters/CharacterBaby.h"
#include "game/frame/AudioManager.h"
#include "game/frame/Constants.h"
#include "game/frame/GrownUp.h"
#include "game/progression/Wallet.h"
#include "game/rooms/RoomRewards.h"
#include "game/rooms/bathroom/BathRoom.h"
#include "game/rooms/bathroom/ShowerTouchFollower.h"

namespace game {

using C = Constants;

namespace {
const std::string SPONGE_FLAG = std::string(C::BATHING) + "2";

// Runs for the towel as well as the sponge, and does nothing when the pet is grown up.
void SetBabySpongeFlag(bool on) {
    if (IsGrownUp() || !CharacterBaby::instance || !CharacterBaby::instance->anim) return;
    CharacterBaby::instance->anim->SetBool(SPONGE_FLAG, on);
}

engine::Vector3 ScreenAtDepth(engine::Vector2 screen, float depth) {
    return {screen.x, screen.y, depth};
}
}  // namespace

// Home is wherever the prop stands now, so it must be placed before Start. Components already
// assigned by the builder, such as the ball's body, are kept.
void GizmoTouchFollower::Start() {
    trans = &transform();
    originalPosition = trans->position();
    originalRotation = trans->localEulerAngles;
    if (!box) box = gameObject().GetComponent<engine::BoxCollider>();
    if (!_audioSource) _audioSource = gameObject().GetComponent<engine::AudioSource>();
    if (!rigid) rigid = gameObject().GetComponent<engine::Rigidbody2D>();
}

void GizmoTouchFollower::Update() {
    timeSincePlayed += time().deltaTime;
    drag_.Follow(input(), box, *this);
}

// Adds a pull of its own in the fixed step, so the fall doesn't depend on the frame rate. A held
// ball is left out because the finger moves it.
void GizmoTouchFollower::FixedUpdate() {
    if (Gizmo != gizmo::Ball || !rigid || drag_.held()) return;
    const engine::Vector2 v = rigid->velocity();
    rigid->SetVelocity({v.x, v.y - extraGravity * time().fixedDeltaTime});
}

void GizmoTouchFollower::OnCollisionEnter2D(const engine::Collision2D& /*collision*/) {
    // The gap covers the reward too: a ball rattling on the floor neither repeats its sound nor
    // draws for a coin at every contact.
    if (Gizmo != gizmo::Ball || timeSincePlayed <= BALL_SOUND_GAP) return;
    engine::Random& random = engine().random();
    if (RoomRewards::SoundOn() && _audioSource) {
        const float speed = rigid ? rigid->velocity().Length() : 0.0f;
        _audioSource->pitch = random.Range(BALL_MIN_PITCH, BALL_MAX_PITCH);
        _audioSource->volume =
            std::clamp(std::pow(volumeLevel, speed) / 10.0f, BALL_MIN_VOLUME, BALL_MAX_VOLUME);
        if (AudioManager::instance) _audioSource->PlayOneShot(AudioManager::instance->clips.ballHit.get());
    }
    timeSincePlayed = 0;
    // One value of the draw pays a coin and a point of experience, even with the sound off.
    if (RoomRewards::Between(random, 0, BALL_LUCK_DRAWS - 1) != BALL_LUCKY_DRAW) return;
    if (Wallet::instance) Wallet::instance->IncreaseCoins(1, trans);
    RoomRewards::Experience(1);
}

void GizmoTouchFollower::TouchBegan(engine::Vector2 screen) {
    // A prop caught on its way home would otherwise be pulled between the finger and the
    // coroutine.
    if (returning_) StopCoroutine(returning_);
    if (Gizmo == gizmo::Ball) {
        engine::Camera* camera = engine::Camera::main();
        if (!camera) return;
        // The ball's depth is given to both finger points, so their difference has z = 0 and force
        // measures movement across the screen alone.
        gameObjectSreenPoint = camera->WorldToScreenPoint(trans->position());
        mousePreviousLocation = ScreenAtDepth(screen, gameObjectSreenPoint.z);
        // A tap without a drag then drops the ball instead of repeating the previous throw.
        force = {};
        // The finger carries the ball: no falling or bouncing while it is held.
        if (rigid) rigid->SetKinematic(true);
        return;
    }
    SetBabySpongeFlag(true);
    if (RoomRewards::SoundOn() && _audioSource) _audioSource->Play();
}

void GizmoTouchFollower::Dragged(engine::Vector2 screen) {
    const engine::Vector3 world = FingerDrag::WorldAt(screen, *trans);
    if (Gizmo == gizmo::Ball) {
        mouseCurLocation = ScreenAtDepth(screen, gameObjectSreenPoint.z);
        force = mouseCurLocation - mousePreviousLocation;
        mousePreviousLocation = mouseCurLocation;
        trans->SetPosition(world);
        return;
    }
    trans->SetPosition(world);
    if (Gizmo != gizmo::Sponge) return;
    // At world (2, 4) this gives x = -10 and y = 3, and the picture turns by 0.2 * -7 = -1.4
    // degrees from its resting angle.
    rotation = {-2.5f * world.y, 1.5f * world.x, 0};
    // Our props are flat pictures: the turn about x and y shows as a little wobble in the plane.
    trans->localEulerAngles = {0, 0, originalRotation.z + 0.2f * (rotation.x + rotation.y)};
    BathRoom* room = BathRoom::instance;
    // Started only when not already emitting, since this runs again with each drag step.
    if (room && room->bubbleParticlesVFX && !room->bubbleParticlesVFX->isEmitting())
        room->bubbleParticlesVFX->Play();
}

void GizmoTouchFollower::TouchEnded() {
    if (Gizmo == gizmo::Ball) {
        // Scaling the whole vector caps the speed but keeps the direction: with a topSpeed of 25,
        // a force of (30, 40), length 50, would become (15, 20).
        if (force.Length() > topSpeed) force = force * (topSpeed / force.Length());
        if (rigid) {
            // The body must be dynamic again before it gets the throw's velocity.
            rigid->SetKinematic(false);
            rigid->SetVelocity({force.x, force.y});
        }
        // Paid at each release, however short the throw, and to the living room's energy.
        RoomRewards::EnergyWithGauge(
            C::LIVINGROOM_ENERGY,
            static_cast<float>(RoomRewards::Between(engine().random(), BALL_ENERGY_MIN, BALL_ENERGY_MAX)));
        return;
    }
    returning_ = StartCoroutine(ReturnHome());
    if (_audioSource) _audioSource->Stop();
    SetBabySpongeFlag(false);
    // The stars reward drying a pet whose soap is already gone.
    if (Gizmo == gizmo::Towel && ShowerTouchFollower::instance && ShowerTouchFollower::instance->isSoapClear)
        StartCoroutine(ShowStars());
}

engine::Task GizmoTouchFollower::ReturnHome() {
    // On its way home the prop must not lather the pet again.
    if (box) box->SetEnabled(false);
    // The sponge's wobble is undone at once; only the position glides.
    trans->localEulerAngles = originalRotation;
    co_await FingerDrag::MoveHome(*trans, originalPosition, RETURN_SPEED);
    if (box) box->SetEnabled(true);
}

// Runs beside ReturnHome, so the towel may still be moving while it sparkles.
engine::Task GizmoTouchFollower::ShowStars() {
    if (!Stars) co_return;
    Stars->Play();
    co_await engine::WaitForSeconds(STARS_SECONDS);
    Stars->Stop();
}

}  // namespace game
