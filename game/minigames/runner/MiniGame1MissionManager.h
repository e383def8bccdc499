#pragma once
// Three mission slots fed from the scene's mission list in order: progress reports from the run,
// completion with a banner, a new mission at the next refresh, and saving.
#include <array>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "game/minigames/runner/MiniGame1Progress.h"

namespace game {

class MiniGame1LevelManager;
class MiniGame1PowerupManager;
class MiniGame1MissionTemplate;

class MiniGame1MissionManager : public engine::Component {
  public:
    static constexpr float BANNER_TIME = 2.0f;
    static constexpr const char* EMPTY_SLOT = "Completed";

    MiniGame1LevelManager* levelManager = nullptr;
    MiniGame1PowerupManager* powerupManager = nullptr;
    std::array<engine::Text*, 3> missionText{};
    std::array<engine::Text*, 3> missionStatus{};
    std::array<engine::Text*, 3> missionTextPause{};
    std::array<engine::Text*, 3> missionStatusPause{};
    engine::Text* missionNotificationText = nullptr;
    std::vector<MiniGame1MissionTemplate*> missions;
    engine::GameObject* missionController =
        nullptr;  // the banner: shown on "readyToMove", hidden on "readyToBack"
    std::array<int, 3> missionID = {-1, -1, -1};
    std::array<int, 3> missionData = {0, 0, 0};
    std::string data;

    void Update() override;
    void LoadData();
    void SaveData();
    void DistanceEvent(int distance);
    void CoinEvent(int collectedCoins);
    void CollisionEvent(const std::string& collidedWith);
    void CrashEvent(int distance);
    void ShopEvent(const std::string& bought);

  private:
    void ResetMissions();
    int GetNewMission() const;
    void MissionCompleted(int slot);
    void ShowNotification(const std::string& text);
    void UpdateGUITexts();
    template <class Kind, class Call>
    void Report(Call call);
    MiniGame1Progress banner_;
};

}  // namespace game
