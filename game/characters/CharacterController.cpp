/*
 * Holds what both pets share: it turns the first finger's touch into a tap or swipe on a named
 * zone and plays the matching animation and sound. A pet's Start() calls StartCommon(), which sets
 * the animator, audio source, scene name and pet kind that the other methods read. Update() then
 * refreshes the touch gate, casts a ray from the camera and hands the zone's name to the subclass,
 * whose reactions come back through React(). Performances and falls are finished separately by
 * HoldAnimation(), a coroutine started by the "AnimationHold" operation.
 */
#include "game/characters/CharacterController.h"

#include <algorithm>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Input.h"
#include "engine/physics/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/UISystem.h"
#include "game/characters/PetVoice.h"
#include "game/frame/AudioManager.h"
#include "game/frame/Constants.h"
#include "game/frame/GrownUp.h"
#include "game/frame/RoomHud.h"
#include "game/frame/Rooms.h"
#include "game/frame/TouchGate.h"
#include "game/progression/Wallet.h"

namespace game {

using C = CharacterController;

// Each row holds a pointer to a member, not to an object, so one static table serves both pets and
// is read through this->*field. The array size must equal the number of rows, because a spare
// entry would point to no field.
const std::array<C::NamedField, 20> C::INSTRUMENTS = {{
    {"bluesharp", &C::bluesharp},
    {"drum", &C::drum},
    {"drumStick1", &C::drumStick1},
    {"drumStick2", &C::drumStick2},
    {"flute", &C::flute},
    {"gudalo", &C::gudalo},
    {"guitar", &C::guitar},
    {"harmonica", &C::harmonica},
    {"harp", &C::harp},
    {"mixer", &C::mixer},
    {"piano", &C::piano},
    {"saxophone", &C::saxophone},
    {"shaker", &C::shaker},
    {"synthesizer", &C::synthesizer},
    {"trumpet", &C::trumpet},
    {"ukulele", &C::ukulele},
    {"violin", &C::violin},
    {"xylophone", &C::xylophone},
    {"xylophoneStick1", &C::xylophoneStick1},
    {"xylophoneStick2", &C::xylophoneStick2},
}};

const std::array<C::NamedField, 8> C::PROPS = {{
    {"bubblesStick", &C::bubblesStick},
    {"brush", &C::brush},
    {"rope", &C::rope},
    {"ropeHandleLeft", &C::ropeHandleLeft},
    {"ropeHandleRight", &C::ropeHandleRight},
    {"gloveLeft", &C::gloveLeft},
    {"gloveRight", &C::gloveRight},
    {"punchingBag", &C::punchingBag},
}};

// These are compared with the animator's state names exactly, including case. A state listed here
// gets its instruments put away and its applause from HoldAnimation().
const std::array<std::string_view, 18> C::PERFORMANCES = {
    "BluesHarp", "Dance1",      "SalsaDance", "Drum1",   "Drum2",  "Flute",
    "Guitar",    "Harmonica",   "Harp",       "Mixer",   "Piano",  "Saxophone",
    "Shaker",    "Synthesizer", "Trumpet",    "Ukulele", "Violin", "Xylophone",
};

bool CharacterController::IsPerformance(std::string_view stateName) {
    return std::find(PERFORMANCES.begin(), PERFORMANCES.end(), stateName) != PERFORMANCES.end();
}

// Returns false when the other pet is the current one, and the caller must then stop its own
// set-up. An animator or audio source that was already assigned is kept.
bool CharacterController::StartCommon(bool servesGrownUp) {
    if (!anim) anim = gameObject().GetComponentInChildren<engine::Animator>();
    if (!audioSource) audioSource = gameObject().GetComponent<engine::AudioSource>();
    sceneName = engine().scenes().activeSceneName();
    DefineOperation("AnimationHold", [this] { StartCoroutine(HoldAnimation()); });
    pet = servesGrownUp ? TouchGate::Pet::GrownUp : TouchGate::Pet::Baby;
    if (IsGrownUp() != servesGrownUp) {
        gameObject().SetActive(false);
        return false;
    }
    // Outside the bedroom a sleeping character is in bed.
    if (engine::Prefs::GetInt(Constants::IS_SLEEPING) != 0 && !Rooms::Has(sceneName, &Room::petSleepsHere))
        gameObject().SetActive(false);
    // A sleeping pet gets this far too: its object is switched off, but the result is still true
    // and the caller finishes its Start().
    HideInstruments();
    HideProps();
    return true;
}

void CharacterController::HideInstruments() {
    for (const NamedField& instrument : INSTRUMENTS)
        if (engine::GameObject* object = this->*instrument.field) object->SetActive(false);
}

void CharacterController::HideProps() {
    for (const NamedField& prop : PROPS) {
        engine::GameObject* object = this->*prop.field;
        // The punching bag belongs to the room where the flag is set, so there it stays visible
        // while the other props are hidden.
        if (!object || (prop.field == &C::punchingBag && Rooms::Has(sceneName, &Room::punchingBag))) continue;
        object->SetActive(false);
    }
}

bool CharacterController::IsIdle() const {
    if (!anim) return false;
    const std::string state = anim->CurrentStateName(0);
    // Talking counts as idle only while PetVoice is reading out for this very pet, so a touch can
    // still get a reaction in the middle of a reading.
    return state == Constants::IDLE || (state == Constants::TALK && PetVoice::ReadingOut(this));
}

void CharacterController::PlayAnimation(const std::string& animation) {
    if (animation != Constants::TALK && animation != Constants::IDLE) PetVoice::LetGo(this);
    if (anim) anim->SetTrigger(animation);
}

bool CharacterController::ZoneBlocked(const std::string& zone) const {
    return TouchGate::Blocked(TouchGate::ZoneOf(zone), pet);
}

bool CharacterController::StartedOverInterface(const engine::Touch& touch) {
    if (!touch.beganOverUI) return false;
    auto* ui = engine().FindSystem<engine::UISystem>();
    // Tests the point where the finger went down, not where it is now, so a touch that began on a
    // button cannot slide onto the pet and count. Without a UISystem the touch is treated as
    // belonging to the interface.
    return !ui || !TouchGate::LetsThrough(ui->Raycast(touch.startPosition));
}

void CharacterController::Update() {
    // Chest and cheek reactions close the gate for the rest of their frame only.
    canHitCharacter = !TouchGate::Blocked(TouchGate::Zone::Touch, pet);
    const auto& in = input();
    if (!canHitCharacter || in.touchCount() == 0) return;
    // Called before the interface check, so pressing a button also counts as attention for the
    // pet. Only the first finger goes on to the zones.
    OnScreenTouched();
    const engine::Touch& touch = in.GetTouch(0);
    if (StartedOverInterface(touch)) return;
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            // RayHitsZone() leaves its result in the hit member, whose object may be read only
            // after the call has returned true.
            if (RayHitsZone(touch.position)) OnZoneTapped(hit.gameObject()->name);
            break;
        case engine::TouchPhase::Moved:
            if (RayHitsZone(touch.position)) OnZoneSwiped(hit.gameObject()->name);
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled:
            canHitCharacter = true;
            break;
        default:
            break;
    }
}

bool CharacterController::RayHitsZone(engine::Vector2 screen) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    // Clears the previous result so that a miss cannot leave an earlier zone's object behind.
    hit = {};
    return engine::Physics3D::Raycast(camera->ScreenPointToRay(screen), hit, TOUCH_RAY_LENGTH, layerMask) &&
           hit.gameObject();
}

void CharacterController::OnZoneSwiped(const std::string& zone) {
    // A swipe over a cheek slaps the head the other way; one slap per touch.
    const bool left = zone == "LeftCheek";
    if (!left && zone != "RightCheek") return;
    if (left) tutorial = true;
    canHitCharacter = false;
    if (IsIdle()) React(left ? Constants::SLAP_RIGHT : Constants::SLAP_LEFT, &SharedClips::slap);
}

void CharacterController::CountHeadTap(const char* punch, SoundRole punchSound, const char* fall,
                                       SoundRole fallSound) {
    if (!IsIdle()) return;
    // Taps one to three give the punch; the fourth makes 4 % 4 equal 0, so the pet falls and the
    // count starts again. Taps on a busy pet return above and are not counted.
    if (++consecutiveHits % 4 != 0) {
        React(punch, punchSound);
        return;
    }
    consecutiveHits = 0;
    React(fall, fallSound);
}

void CharacterController::React(const char* animation, SoundRole sound) {
    // The animation has to come first: the grown-up's PlayAnimation() stops the current sound,
    // which would cut off a reaction sound started before it.
    PlayAnimation(animation);
    PlayCharacterSound(SharedClip(sound));
}

std::shared_ptr<engine::AudioClip> CharacterController::SharedClip(SoundRole role) {
    // The role is a pointer to a member of the shared clips, so callers choose a sound without
    // reaching the AudioManager themselves. Without a manager the result is null, which
    // PlayCharacterSound() ignores.
    return AudioManager::instance ? (AudioManager::instance->clips.*role).get() : nullptr;
}

void CharacterController::PlayCharacterSound(std::shared_ptr<engine::AudioClip> clip, float delay) {
    // The sound setting is read when the sound is asked for, not again after the delay.
    if (engine::Prefs::GetInt(Constants::SOUND) != 1 || !clip) return;
    StartCoroutine(PlaySoundAfter(std::move(clip), delay));
}

void CharacterController::StopCharacterSound() {
    if (!audioSource) return;
    audioSource->Stop();
    audioSource->loop = false;
}

// The clip is taken by value because the coroutine outlives the call that started it; a reference
// could dangle once the wait is over.
engine::Task CharacterController::PlaySoundAfter(std::shared_ptr<engine::AudioClip> clip, float delay) {
    if (delay > 0) co_await engine::WaitForSeconds(delay);
    if (!audioSource) co_return;
    audioSource->clip = clip;
    // Set for each clip, so a looping sleep sound does not pass its loop on to the next one.
    audioSource->loop = LoopsSound(clip->name());
    audioSource->Play();
}

void CharacterController::On_Fart() {
    // A pet switched off in this scene (the other stage, or asleep in bed) has nobody to break wind.
    if (!gameObject().activeInHierarchy()) return;
    // Needs both an open gate and an idle pet, so repeated calls during the animation do not add
    // more clouds.
    if (TouchGate::Blocked(TouchGate::Zone::Fart, pet) || !IsIdle()) return;
    PlayAnimation(Constants::FART);
    PlayCharacterSound(SharedClip(&SharedClips::fart));
    if (!particleFart || !fartTransform) return;
    // The cloud stays where it was let out while the pet moves on.
    engine::GameObject& cloud = engine().Instantiate(particleFart, nullptr, "particleFart");
    cloud.transform().SetPosition(fartTransform->position());
    cloud.transform().SetRotationZ(fartTransform->rotationZ());
}

engine::Task CharacterController::HoldAnimation() {
    co_await engine::WaitForSeconds(HOLD_DELAY);
    if (!anim) co_return;
    // The state is read once, after the first wait, and decides the whole ending; a change of
    // animation later on is not noticed here.
    const engine::AnimatorStateInfo state = anim->GetCurrentStateInfo(0);
    if (IsPerformance(state.name)) {
        // The instruments go away PERFORMANCE_OUTRO seconds before the state's length has been
        // waited out. The lower limit of 0 keeps a state shorter than that from giving a negative
        // wait.
        co_await engine::WaitForSeconds(std::max(0.0f, state.length - PERFORMANCE_OUTRO));
        HideInstruments();
        co_await engine::WaitForSeconds(APPLAUSE_DELAY);
        FinishPerformance();
    } else if (state.name == Constants::HITFALL) {
        co_await engine::WaitForSeconds(HEAD_STARS_DELAY);
        PlayCharacterSound(SharedClip(&SharedClips::headStars));
        if (headStars)
            if (auto* stars = headStars->GetComponent<engine::ParticleSystem>()) stars->Play();
    }
}

void CharacterController::FinishPerformance() {
    PlayCharacterSound(SharedClip(&SharedClips::applause));
    // The energy is checked before it is raised below, so the performance that lifts it over the
    // limit still earns its coins.
    if (engine::Prefs::GetFloat(Constants::STAGEROOM_ENERGY) < PAYING_STAGE_ENERGY && Wallet::instance)
        Wallet::instance->IncreaseCoins(PERFORMANCE_COINS, coinStartPosition);
    if (RoomHud::attached())
        RoomHud::AddEnergy(Constants::STAGEROOM_ENERGY,
                           static_cast<float>(engine().random().Range(STAGE_ENERGY_MIN, STAGE_ENERGY_END)));
    if (AudioManager::instance) AudioManager::instance->PlaySound();
}

}  // namespace game
