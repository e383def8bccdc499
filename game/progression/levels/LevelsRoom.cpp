/*
 * Shows what a level of the map unlocks and leads back to the room. Opening a level clears the
 * slots, refills them from the engine's reward lists, and compares the level with the saved points
 * to set the cover. Closing the map picks its target from the saved scene name, with the living
 * room as the fallback.
 */
#include "game/progression/levels/LevelsRoom.h"

#include "engine/motion/Tween.h"
#include "engine/scene/Engine.h"
#include "engine/storage/Prefs.h"
#include "game/frame/AudioManager.h"
#include "game/frame/Constants.h"
#include "game/progression/XpLevel.h"

namespace game {

using engine::Prefs;

namespace {
constexpr float POP_FROM = 0.6f;
constexpr float POP_SECONDS = 0.25f;
}  // namespace

void LevelsRoom::Start() {
    if (panelLevelRewards) panelLevelRewards->SetActive(false);
}

void LevelsRoom::PlayClick() {
    AudioManager::PlayButtonClick(audioSource);
}

void LevelsRoom::OnButton_OpenLevelRewards(int level) {
    PlayClick();
    // Fill only shows slots and hides none, so after a level with three rewards a level with one
    // would still show two old ones.
    slots.HideAll();
    if (level == XpLevel::MAX_LEVEL || level <= LAST_LEVEL_WITHOUT_REWARDS) return;
    if (textLevel) textLevel->SetText(std::to_string(level));
    slots.Fill(level, ILevelRewards::Of(engine()));  // the map's panel has no caption: the pictures say it
    // With 450 saved points LevelOf gives 4, so the cover is on for level 4 and above and off for
    // level 3 and below.
    if (imageFade) imageFade->SetActive(level >= XpLevel::LevelOf(XpLevel::Points()));
    if (!panelLevelRewards) return;
    panelLevelRewards->SetActive(true);
    if (rewardsCard) {
        // Reopening within the 0.25 s of the pop would otherwise leave two tweens working on the
        // same scale.
        engine::Tween::KillTweensOf(*rewardsCard);
        rewardsCard->localScale = {POP_FROM, POP_FROM, 1};
        engine::Tween::Scale(*rewardsCard, 1.0f, POP_SECONDS)->SetEase(engine::Ease::OutBack);
    }
}

void LevelsRoom::OnButton_CloseRewardsPanel() {
    PlayClick();
    if (panelLevelRewards) panelLevelRewards->SetActive(false);
}

std::string LevelsRoom::ReturnScene() const {
    if (!Prefs::HasKey(Constants::PREVIOUS_LOADED_SCENE)) return Constants::LIVINGROOM;
    std::string scene = Prefs::GetString(Constants::PREVIOUS_LOADED_SCENE);
    // A name no scene answers to (an edited store) would leave the player stuck on the map.
    if (!engine().scenes().IsRegistered(scene)) return Constants::LIVINGROOM;
    return scene;
}

void LevelsRoom::OnButton_CloseLevelsRoom() {
    PlayClick();
    engine().scenes().LoadScene(ReturnScene());
}

}  // namespace game
