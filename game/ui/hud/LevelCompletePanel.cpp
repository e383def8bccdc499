/*
 * Plays the opening of the level-complete panel each time it is enabled: the card pops in, then
 * the slots follow at fixed intervals, each beat using up one of the allowed unlock sounds.
 */
#include "game/ui/hud/LevelCompletePanel.h"

#include "engine/motion/Tween.h"
#include "engine/storage/Prefs.h"
#include "game/frame/AudioManager.h"
#include "game/frame/Constants.h"

namespace game {

namespace {
void PopIn(engine::Transform& target) {
    // An older pop still running would go on writing the scale that is reset here.
    engine::Tween::KillTweensOf(target);
    target.localScale = {0, 0, 1};
    engine::Tween::Scale(target, 1.0f, LevelCompletePanel::POP_SECONDS)->SetEase(engine::Ease::OutBack);
}
}  // namespace

void LevelCompletePanel::OnEnable() {
    StopCoroutine("Open");
    StartCoroutine(OpenAnimation(), "Open");
}

engine::Task LevelCompletePanel::OpenAnimation() {
    if (card) PopIn(*card);
    // All slots shrink to nothing first, so none is visible before its own beat.
    for (engine::Transform* slot : slots)
        if (slot) slot->localScale = {0, 0, 1};
    co_await engine::WaitForSeconds(FIRST_SLOT_DELAY);
    for (engine::Transform* slot : slots) {
        if (slot) PopIn(*slot);
        PlaySound();  // one beat per slot; the counter keeps empty slots silent
        co_await engine::WaitForSeconds(SLOT_INTERVAL);
    }
}

void LevelCompletePanel::PlaySound() {
    // The count drops on every beat, heard or not: starting at 2, the first two beats sound and
    // the third is silent.
    const bool left = maxTimesSoundSouldPlay-- > 0;
    if (left && AudioManager::instance)
        AudioManager::PlayEffect(audioSource, AudioManager::instance->clips.unlockItem);
}

}  // namespace game
