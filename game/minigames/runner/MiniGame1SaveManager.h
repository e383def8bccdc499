#pragma once
// The runner's own progress, kept for the whole run of the app and mirrored in the saved state: its
// coins, best distance, power-up stocks, switches, submarine and missions.
#include <array>
#include <string>

namespace game {

class MiniGame1SaveManager {
  public:
    static constexpr const char* COINS = "MiniGame1Coin ammount";
    static constexpr const char* BEST_DISTANCE = "MiniGame1Best Distance";
    static constexpr const char* EXTRA_SPEED = "MiniGame1Extra Speed";
    static constexpr const char* SHIELD = "MiniGame1Shield";
    static constexpr const char* SONIC_WAVE = "MiniGame1Sonic Wave";
    static constexpr const char* REVIVE = "MiniGame1Revive";
    static constexpr const char* SOUND = "MiniGame1SoundEnabled";
    static constexpr const char* MUSIC = "MiniGame1MusicEnabled";
    static constexpr const char* SKIN = "MiniGame1Skin ID";
    static constexpr const char* SKIN_2_UNLOCKED = "MiniGame1Skin 2 Unlocked";
    static constexpr const char* MISSIONS = "MiniGame1Missions";
    static constexpr std::array<const char*, 3> MISSION_SLOTS = {"MiniGame1Mission1", "MiniGame1Mission2",
                                                                 "MiniGame1Mission3"};
    static constexpr std::array<const char*, 3> MISSION_DATA = {
        "MiniGame1Mission1Data", "MiniGame1Mission2Data", "MiniGame1Mission3Data"};

    static inline int coinAmmount = 0;
    static inline int bestDistance = 0;
    static inline int extraSpeed = 0;
    static inline int shield = 0;
    static inline int sonicWave = 0;
    static inline int revive = 0;
    static inline int soundEnabled = 1;
    static inline int musicEnabled = 1;
    static inline int currentSkinID = 0;
    static inline int skin2Unlocked = 0;
    static inline std::array<int, 3> missionID = {-1, -1, -1};
    static inline std::array<int, 3> missionData = {0, 0, 0};
    static inline std::string missionDataString;

    static void LoadData();
    static void SaveData();
    static void LoadMissionData();
    static void SaveMissionData();
    static void ResetMissions();
    // Back to a fresh install's values (the statics outlive scenes; tests start from here).
    static void Forget();
};

}  // namespace game
