/*
 * Copies the runner's static values to and from Prefs, with general progress and missions handled
 * apart. A marker key tells whether a group was saved before; without it, loading writes the
 * values in memory as the first save. Loading replaces the statics, so it must come before a
 * SaveData that should keep stored progress.
 */
#include "game/minigames/runner/MiniGame1SaveManager.h"

#include "engine/storage/Prefs.h"

namespace game {

using engine::Prefs;

void MiniGame1SaveManager::LoadData() {
    if (Prefs::HasKey(COINS)) {
        coinAmmount = Prefs::GetInt(COINS, 0);
        bestDistance = Prefs::GetInt(BEST_DISTANCE, 0);
        extraSpeed = Prefs::GetInt(EXTRA_SPEED, 0);
        shield = Prefs::GetInt(SHIELD, 0);
        sonicWave = Prefs::GetInt(SONIC_WAVE, 0);
        revive = Prefs::GetInt(REVIVE, 0);
        soundEnabled = Prefs::GetInt(SOUND, 1);
        musicEnabled = Prefs::GetInt(MUSIC, 1);
    } else {
        SaveData();
    }
    // The skin has its own check, so a save with coins but no skin keeps its coins and gains the
    // skin keys.
    if (!Prefs::HasKey(SKIN)) {
        Prefs::SetInt(SKIN, currentSkinID);
        Prefs::SetInt(SKIN_2_UNLOCKED, skin2Unlocked);
    } else {
        // Any stored value other than 1 becomes 0, which keeps the id to the two skins.
        currentSkinID = Prefs::GetInt(SKIN, 0) == 1 ? 1 : 0;
        skin2Unlocked = Prefs::GetInt(SKIN_2_UNLOCKED, 0);
    }
}

void MiniGame1SaveManager::SaveData() {
    Prefs::SetInt(COINS, coinAmmount);
    Prefs::SetInt(BEST_DISTANCE, bestDistance);
    Prefs::SetInt(EXTRA_SPEED, extraSpeed);
    Prefs::SetInt(SHIELD, shield);
    Prefs::SetInt(SONIC_WAVE, sonicWave);
    Prefs::SetInt(REVIVE, revive);
    Prefs::SetInt(SOUND, soundEnabled);
    Prefs::SetInt(MUSIC, musicEnabled);
    Prefs::SetInt(SKIN, currentSkinID);
    Prefs::SetInt(SKIN_2_UNLOCKED, skin2Unlocked);
}

void MiniGame1SaveManager::LoadMissionData() {
    // Cleared before the check so that a first save stores -1 and 0, not leftovers in memory.
    missionID = {-1, -1, -1};
    missionData = {0, 0, 0};
    if (!Prefs::HasKey(MISSIONS)) {
        SaveMissionData();
        return;
    }
    missionDataString = Prefs::GetString(MISSIONS, "");
    for (size_t i = 0; i < 3; ++i) {
        missionID[i] = Prefs::GetInt(MISSION_SLOTS[i], -1);
        missionData[i] = Prefs::GetInt(MISSION_DATA[i], 0);
    }
}

void MiniGame1SaveManager::SaveMissionData() {
    for (size_t i = 0; i < 3; ++i) {
        Prefs::SetInt(MISSION_SLOTS[i], missionID[i]);
        Prefs::SetInt(MISSION_DATA[i], missionData[i]);
    }
    Prefs::SetString(MISSIONS, missionDataString);
}

void MiniGame1SaveManager::ResetMissions() {
    missionID = {-1, -1, -1};
    missionData = {0, 0, 0};
    missionDataString.clear();
    SaveMissionData();
}

void MiniGame1SaveManager::Forget() {
    // Only memory changes here, unlike ResetMissions: Prefs keep their values until a save, and
    // loading brings them back.
    coinAmmount = bestDistance = extraSpeed = shield = sonicWave = revive = 0;
    soundEnabled = musicEnabled = 1;
    currentSkinID = skin2Unlocked = 0;
    missionID = {-1, -1, -1};
    missionData = {0, 0, 0};
    missionDataString.clear();
}

}  // namespace game
