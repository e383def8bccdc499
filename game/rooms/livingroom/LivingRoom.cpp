/*
 * Runs the living room's buttons and the baby's two toys, the bubbles and the rattle. A toy starts
 * only if RoomActivity doesn't refuse it and the baby is idle; it then runs as a coroutine that
 * times the animation and sound and calls PayToy near its end. Each toy has its own lock against a
 * second start: bubbleCoroutine for the bubbles, the button's interactable flag for the rattle.
 * The other handlers toggle the furniture window or pass the press on to the wardrobe, the HUD or
 * a scene load.
 */
#include "game/rooms/livingroom/LivingRoom.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Engine.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "game/characters/CharacterBaby.h"
#include "game/frame/AudioManager.h"
#include "game/frame/Constants.h"
#include "game/frame/GrownUp.h"
#include "game/frame/LoadingOverlay.h"
#include "game/rooms/RoomActivity.h"
#include "game/rooms/RoomFurniture.h"
#include "game/ui/UIButtonHandler.h"

namespace game {

using engine::Prefs;
using C = Constants;

namespace {

// The baby on screen and resting, the only state its toys start from.
bool BabyIdle() {
    const CharacterBaby* baby = CharacterBaby::instance;
    return baby && baby->gameObject().activeInHierarchy() && baby->IsIdle();
}

void SetInteractable(engine::GameObject* object, bool interactable) {
    if (auto* button = object ? object->GetComponent<engine::Button>() : nullptr)
        button->interactable = interactable;
}

}  // namespace

void LivingRoom::Start() {
    RoomController::Start();
    ShowStageButtons();
    RoomActivity::BindFurnitureButton(*this, [this] { OnButton_FurnitureButton(); });
    // The callback is static and holds this room, so OnDestroy has to clear it; a later call would
    // otherwise reach a destroyed object.
    CharacterBaby::onBubblesTouched = [this] { OnButton_Bubbles(); };
    RoomFurniture::Wire(*this);
}

void LivingRoom::OnDestroy() {
    CharacterBaby::onBubblesTouched = nullptr;
}

void LivingRoom::ShowStageButtons() {
    const bool grownUp = IsGrownUp();
    RoomActivity::SetActive(buttonRattle, !grownUp);
    RoomActivity::SetActive(buttonWardrobe, grownUp);
}

void LivingRoom::OnButton_Bubbles() {
    if (RoomActivity::LevelPanelsShowing(*this)) return;
    if (RoomActivity::Refused(*this, C::LIVINGROOM_ENERGY)) return;
    // The handle is set while Bubbles runs, so further touches neither start a second run nor pay
    // twice.
    if (BabyIdle() && !bubbleCoroutine) bubbleCoroutine = StartCoroutine(Bubbles());
}

engine::Task LivingRoom::Bubbles() {
    auto* particles = bubblesParticle ? bubblesParticle->GetComponent<engine::ParticleSystem>() : nullptr;
    co_await engine::WaitForSeconds(0.5);
    if (particles) particles->Play();
    co_await engine::WaitForSeconds(0.5);
    if (Prefs::GetInt(C::SOUND) == 1 && AudioManager::instance && bubblesParticle)
        if (auto* source = bubblesParticle->GetComponent<engine::AudioSource>())
            source->PlayOneShot(AudioManager::instance->clips.bubblesPop);
    co_await engine::WaitForSeconds(0.5);
    // The baby joins in 1.5 seconds after the start. The instance is read again here because the
    // baby may have gone during the waits.
    if (CharacterBaby::instance) CharacterBaby::instance->PlayAnimation(C::BALLONS);
    co_await engine::WaitForSeconds(1.0);
    RoomActivity::PayToy(*this, C::LIVINGROOM_ENERGY);
    if (particles) particles->Stop();
    // Clearing the handle is the last step, as it lets the next touch start the bubbles again.
    bubbleCoroutine = {};
}

void LivingRoom::OnButton_Rattle() {
    if (RoomActivity::Refused(*this, C::LIVINGROOM_ENERGY)) return;
    const auto* button = buttonRattle ? buttonRattle->GetComponent<engine::Button>() : nullptr;
    if (button && !button->interactable) return;  // the rattle is still playing
    if (BabyIdle()) StartCoroutine(Rattle());
}

engine::Task LivingRoom::Rattle() {
    // Disabled before the first wait, so the lock covers the whole run: 0.1 seconds plus the
    // length of the clip.
    SetInteractable(buttonRattle, false);
    co_await engine::WaitForSeconds(0.1);
    // Stays in use when the baby, the audio manager or the clip is absent, so the wait still has a
    // length and the button comes back.
    double length = RATTLE_FALLBACK_LENGTH;
    if (CharacterBaby* baby = CharacterBaby::instance) {
        baby->PlayAnimation(C::RATTLE);
        if (AudioManager::instance) {
            const auto& clip = AudioManager::instance->clips.rattle.get();
            if (clip) length = clip->length();
            baby->PlayCharacterSound(clip);
        }
    }
    co_await engine::WaitForSeconds(length);
    RoomActivity::PayToy(*this, C::LIVINGROOM_ENERGY);
    SetInteractable(buttonRattle, true);
}

void LivingRoom::OnButton_FurnitureButton() {
    // Read before the toggle at the end changes it. It also serves as the new visibility: if the
    // window is open it is about to close, so true brings the buttons back.
    const bool closing = RoomActivity::FurnitureWindowOpen(*this);
    for (engine::GameObject* button : {buttonPuzzle, buttonMiniGames, buttonColoringBook})
        RoomActivity::SetActive(button, closing);
    if (closing) {
        // Only one of the rattle and the wardrobe belongs to the pet's stage, so they can't simply
        // both be shown again.
        ShowStageButtons();
    } else {
        RoomActivity::SetActive(buttonRattle, false);
        RoomActivity::SetActive(buttonWardrobe, false);
    }
    RoomActivity::ToggleFurnitureWindow(*this);
}

void LivingRoom::OnButton_Puzzle() {
    if (UIButtonHandler* hud = RoomActivity::Hud(*this)) hud->OnButton_LoadLevel(C::PUZZLE);
}

void LivingRoom::OnButton_Wardrobe() {
    RoomActivity::OpenWardrobe(*this);
}

void LivingRoom::OnButton_MiniGames() {
    LoadInBackground(C::MINIGAMES);
}

void LivingRoom::OnButton_ColoringBook() {
    LoadInBackground(C::COLORING_BOOK_MAIN_MENU);
}

void LivingRoom::LoadInBackground(const char* scene) {
    UIButtonHandler* hud = RoomActivity::Hud(*this);
    if (!hud) return;
    hud->PlayButtonSound();
    // The check comes after the sound, so a press during a load is still heard but starts nothing.
    if (hud->LoadingRaycaster && hud->LoadingRaycaster->loading()) return;  // one load at a time
    if (hud->LoadingRaycaster)
        hud->LoadingRaycaster->Load(scene);
    else
        engine().scenes().LoadScene(scene);
}

}  // namespace game
