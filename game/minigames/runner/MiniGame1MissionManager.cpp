/*
 * Keeps three mission slots in step with the save data and the screens. A slot holds an index into
 * missions, or -1 when empty, and data holds one character per mission, '1' once completed. Events
 * from the run go through Report to the slot missions of the matching kind, and a completion is
 * marked, announced and saved at once. The finished mission stays in its slot until the next
 * LoadData, which must also have run before the first event so that data matches the mission list.
 */
#include "game/minigames/runner/MiniGame1MissionManager.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/runner/MiniGame1CoinMission.h"
#include "game/minigames/runner/MiniGame1CollisionMission.h"
#include "game/minigames/runner/MiniGame1CrashMission.h"
#include "game/minigames/runner/MiniGame1DistanceMission.h"
#include "game/minigames/runner/MiniGame1LevelManager.h"
#include "game/minigames/runner/MiniGame1MusicHandler.h"
#include "game/minigames/runner/MiniGame1PowerupManager.h"
#include "game/minigames/runner/MiniGame1SaveManager.h"
#include "game/minigames/runner/MiniGame1ShopMission.h"

namespace game {

void MiniGame1MissionManager::LoadData() {
    missionID = MiniGame1SaveManager::missionID;
    missionData = MiniGame1SaveManager::missionData;
    data = MiniGame1SaveManager::missionDataString;
    // A saved string longer than the list no longer fits it, so all progress starts over. A
    // shorter one is padded as not completed: "101" with five missions becomes "10100".
    if (data.size() > missions.size())
        ResetMissions();
    else if (data.size() < missions.size())
        data.append(missions.size() - data.size(), '0');
    // The marks must be set before the slots are checked, since IsCompleted decides which slots
    // get a new mission.
    for (size_t i = 0; i < missions.size(); ++i) missions[i]->SetCompletition(data[i] == '1');
    for (size_t slot = 0; slot < 3; ++slot) {
        const int id = missionID[slot];
        if (id < 0 || id >= static_cast<int>(missions.size()) ||
            missions[static_cast<size_t>(id)]->IsCompleted()) {
            // Emptying the slot first keeps its old id from counting as taken in GetNewMission.
            // With data "1000" and slots 0, 1, 2, mission 0 is done and its slot gets mission 3.
            missionID[slot] = -1;
            missionID[slot] = GetNewMission();
            missionData[slot] = 0;
        }
    }
    // Runs after the slots are refilled, so a newly given mission starts from 0 and a kept one
    // goes on from its saved value.
    for (size_t slot = 0; slot < 3; ++slot)
        if (missionID[slot] >= 0 && !missions[static_cast<size_t>(missionID[slot])]->IsCompleted())
            missions[static_cast<size_t>(missionID[slot])]->SetStoredValue(missionData[slot]);
    MiniGame1SaveManager::missionID = missionID;
    MiniGame1SaveManager::missionData = missionData;
    MiniGame1SaveManager::missionDataString = data;
    MiniGame1SaveManager::SaveMissionData();
    UpdateGUITexts();
}

void MiniGame1MissionManager::ResetMissions() {
    data.assign(missions.size(), '0');
    // Empty slots make LoadData refill all three, with missions 0, 1 and 2 if the list is long
    // enough. LoadData also does the actual saving.
    missionID = {-1, -1, -1};
    missionData = {0, 0, 0};
    MiniGame1SaveManager::missionID = missionID;
    MiniGame1SaveManager::missionData = missionData;
    MiniGame1SaveManager::missionDataString = data;
}

// Returns the first mission in list order that is neither completed nor in a slot, so no mission
// is given twice. The result is -1 when none is left, and the slot stays empty.
int MiniGame1MissionManager::GetNewMission() const {
    for (size_t i = 0; i < missions.size(); ++i) {
        const int id = static_cast<int>(i);
        if (data[i] == '0' && std::find(missionID.begin(), missionID.end(), id) == missionID.end()) return id;
    }
    return -1;
}

void MiniGame1MissionManager::SaveData() {
    // Progress is read from the live missions; an empty slot is saved as 0.
    std::array<int, 3> values = {0, 0, 0};
    for (size_t slot = 0; slot < 3; ++slot)
        if (missionID[slot] >= 0 && missionID[slot] < static_cast<int>(missions.size()))
            values[slot] = missions[static_cast<size_t>(missionID[slot])]->MissionData();
    missionData = values;
    MiniGame1SaveManager::missionID = missionID;
    MiniGame1SaveManager::missionData = values;
    MiniGame1SaveManager::missionDataString = data;
    MiniGame1SaveManager::SaveMissionData();
}

template <class Kind, class Call>
void MiniGame1MissionManager::Report(Call call) {
    for (size_t slot = 0; slot < 3; ++slot) {
        const int id = missionID[slot];
        if (id < 0 || id >= static_cast<int>(missions.size())) continue;
        // The cast picks out missions of the kind the event is for. Others are skipped, which
        // keeps them from logging an unsupported update.
        auto* mission = dynamic_cast<Kind*>(missions[static_cast<size_t>(id)]);
        // A completed mission stays in its slot for a while, and skipping it here keeps it from
        // being announced again.
        if (!mission || mission->IsCompleted()) continue;
        call(*mission);
        if (mission->IsCompleted()) MissionCompleted(static_cast<int>(slot));
    }
}

void MiniGame1MissionManager::DistanceEvent(int distance) {
    // Without these managers the report counts as no coins and no powerup used.
    const int coins = levelManager ? levelManager->CollectedCoins() : 0;
    const bool used = powerupManager && powerupManager->PowerupUsed();
    Report<MiniGame1DistanceMission>([&](auto& m) { m.UpdateMission(distance, coins, used); });
}

void MiniGame1MissionManager::CoinEvent(int collectedCoins) {
    Report<MiniGame1CoinMission>([&](auto& m) { m.UpdateMission(collectedCoins); });
}

void MiniGame1MissionManager::CollisionEvent(const std::string& collidedWith) {
    Report<MiniGame1CollisionMission>([&](auto& m) { m.UpdateMission(collidedWith); });
}

void MiniGame1MissionManager::CrashEvent(int distance) {
    Report<MiniGame1CrashMission>([&](auto& m) { m.UpdateMission(distance); });
}

void MiniGame1MissionManager::ShopEvent(const std::string& bought) {
    Report<MiniGame1ShopMission>([&](auto& m) { m.UpdateMission(bought); });
}

void MiniGame1MissionManager::MissionCompleted(int slot) {
    const int id = missionID[static_cast<size_t>(slot)];
    ShowNotification(missions[static_cast<size_t>(id)]->MissionDescription());
    // The mark has to be set before SaveData, which writes this string. The slot index was already
    // checked in Report.
    data[static_cast<size_t>(id)] = '1';
    SaveData();
}

// There is one banner, so a second completion while it is showing replaces the text.
void MiniGame1MissionManager::ShowNotification(const std::string& text) {
    if (auto* music = MiniGame1MusicHandler::instance) music->PlayMissionCompleteSound();
    if (missionNotificationText) missionNotificationText->SetText(text);
    if (missionController) missionController->SetActive(true);
    banner_.Start();
}

void MiniGame1MissionManager::Update() {
    if (banner_.Pass(time().deltaTime, 1.0f / BANNER_TIME, false) && missionController)
        missionController->SetActive(false);
}

void MiniGame1MissionManager::UpdateGUITexts() {
    for (size_t slot = 0; slot < 3; ++slot) {
        const int id = missionID[slot];
        // An empty slot shows this text with a blank status.
        std::string text = EMPTY_SLOT;
        std::string status;
        if (id >= 0 && id < static_cast<int>(missions.size())) {
            text = missions[static_cast<size_t>(id)]->MissionDescription();
            status = missions[static_cast<size_t>(id)]->MissionStatus();
        }
        // The same texts go to the play and pause screens; labels that are not set are skipped.
        for (engine::Text* t : {missionText[slot], missionTextPause[slot]})
            if (t) t->SetText(text);
        for (engine::Text* t : {missionStatus[slot], missionStatusPause[slot]})
            if (t) t->SetText(status);
    }
}

}  // namespace game
