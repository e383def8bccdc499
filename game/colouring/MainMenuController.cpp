/*
 * Runs the main menu's buttons: scene changes, free drawing, sound switches and the exit. Entering
 * a book scene grants energy and plays the hint before the change, while the exit does neither.
 * The sound switches change the shared audio manager and then redraw both icons from its volumes,
 * so the menu keeps no mute state of its own.
 */
#include "game/colouring/MainMenuController.h"

#include "engine/scene/Engine.h"

#include "game/colouring/ColoringBookAudioManager.h"
#include "game/colouring/MyUtils.h"
#include "game/colouring/Persistent.h"
#include "game/frame/Constants.h"
#include "game/progression/EnergyHandler.h"

namespace game::colouring {

void MainMenuController::Start() {
    persistent = Persistent::instance;
    // The scene's loading overlay is added after the menu is built.
    if (!LoadingRaycaster) LoadingRaycaster = engine().FindObjectOfType<LoadingOverlay>(true);
    RefreshSoundIcons();
}

void MainMenuController::RefreshSoundIcons() {
    // A saved volume that differs from the start volume counts as muted and shows the off sprite.
    // Without an audio manager the icons stay as they are.
    const auto* sounds = ColoringBookAudioManager::instance;
    if (!sounds) return;
    if (musicBtn)
        musicBtn->sprite =
            sounds->savedBackgroundVol != sounds->startBackgroundVol ? musicOffSprite : musicOnSprite;
    if (sfxBtn) sfxBtn->sprite = sounds->savedSfxVol != sounds->startSfxVol ? sfxOffSprite : sfxOnSprite;
}

void MainMenuController::AddEntryEnergy() {
    if (EnergyHandler::instance)
        EnergyHandler::instance->AddEnergy(Constants::LIVINGROOM_ENERGY, ENTRY_ENERGY);
}

void MainMenuController::LoadScene(const std::string& sceneName) {
    AddEntryEnergy();
    ColoringBookAudioManager::PlayHint();
    MyUtils::ChangeScene(sceneName);
}

void MainMenuController::CreateOwn() {
    AddEntryEnergy();
    ColoringBookAudioManager::PlayHint();
    // Picture 0 is the blank page, so this skips the picture chooser.
    if (persistent) persistent->SetSelectedImageAndPaint(0);
}

void MainMenuController::ToggleMusic() {
    if (auto* sounds = ColoringBookAudioManager::instance) sounds->ToggleBackgroundMute();
    RefreshSoundIcons();
}

void MainMenuController::ToggleSfx() {
    if (auto* sounds = ColoringBookAudioManager::instance) sounds->ToggleSfxMute();
    RefreshSoundIcons();
}

void MainMenuController::ToggleSoundPanel() {
    if (SoundPanelAnimator)
        SoundPanelAnimator->SetBool(SOUND_PANEL_FLAG, !SoundPanelAnimator->GetBool(SOUND_PANEL_FLAG));
}

void MainMenuController::OnButton_Exit() {
    // async is set only when the overlay does the loading, so this stops a second press from
    // starting another load.
    if (async) return;  // one load is enough
    if (LoadingRaycaster)
        async = LoadingRaycaster->Load(Constants::LIVINGROOM);
    else
        MyUtils::ChangeScene(Constants::LIVINGROOM);
}

}  // namespace game::colouring
