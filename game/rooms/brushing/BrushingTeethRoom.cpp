/*
 * Plays the brushing scene as one timed coroutine that Start launches once the opening circle and
 * the pet's animation are triggered. Energy and experience are paid before the first wait, coins
 * after the brushing. The waits add up to 13.25 s, and then the bathroom loads.
 */
#include "game/rooms/brushing/BrushingTeethRoom.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Prefs.h"
#include "game/characters/Character.h"
#include "game/frame/Constants.h"
#include "game/rooms/RoomRewards.h"
#include "game/rooms/TransitionCircle.h"

namespace game {

using C = Constants;

BrushingTeethRoom* BrushingTeethRoom::instance = nullptr;

void BrushingTeethRoom::Awake() {
    BindInstance(instance);
}

void BrushingTeethRoom::Start() {
    if (!audioSource) audioSource = gameObject().GetComponent<engine::AudioSource>();
    if (transitionCircle) transitionCircle->SetTrigger(TransitionCircle::START_ON);
    if (Character::instance) Character::instance->PlayAnimation(BRUSHING_ANIMATION);
    StartCoroutine(Sequence());
}

engine::Task BrushingTeethRoom::Sequence() {
    RoomRewards::Energy(C::BATHROOM_ENERGY,
                        static_cast<float>(RoomRewards::Between(engine().random(), ENERGY_MIN, ENERGY_MAX)));
    RoomRewards::Experience(RoomRewards::Between(engine().random(), XP_MIN, XP_MAX));
    co_await engine::WaitForSeconds(BEFORE_SOUND);
    if (RoomRewards::SoundOn() && audioSource) audioSource->Play();
    co_await engine::WaitForSeconds(BRUSHING_SECONDS);
    // Reached 10.4 s in, after waits of 1.85 and 8.55 s.
    RoomRewards::Coins(RoomRewards::Between(engine().random(), COINS_MIN, COINS_MAX), false);
    co_await engine::WaitForSeconds(AFTER_COINS);
    if (transitionCircle) transitionCircle->SetTrigger(TransitionCircle::ON);
    // Gives the circle time to close, so the scene change happens behind it.
    co_await engine::WaitForSeconds(CLOSING_SECONDS);
    // Written before the load so that the next scene can already read it.
    engine::Prefs::SetInt(C::STARTWITHTRANSITION, 1);
    engine().scenes().LoadScene(C::BATHROOM);
}

}  // namespace game
