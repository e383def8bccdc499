/*
 * Completes once the coin count passes requiredCoins; reaching it is not enough. With 100 required
 * and 60 stored, 40 more leave it open and 41 complete it.
 */
#pragma once
// Collect more than requiredCoins coins, in one run or over several.
#include "game/minigames/runner/MiniGame1MissionTemplate.h"

namespace game {

class MiniGame1CoinMission : public MiniGame1MissionTemplate {
  public:
    int requiredCoins = 0;
    bool inOneRune = false;
    int storedValue = 0;
    int receivedValue = 0;

    using MiniGame1MissionTemplate::UpdateMission;
    void UpdateMission(int missionValue) override {
        // Overwritten, not added to, so missionValue has to be the run's count so far rather than
        // an increase.
        receivedValue = missionValue;
        const int total = inOneRune ? missionValue : storedValue + missionValue;
        if (total > requiredCoins) isCompleted = true;
    }
    void SetStoredValue(int savedValue) override { storedValue = savedValue; }
    int MissionData() const override { return inOneRune ? 0 : storedValue + receivedValue; }
    std::string MissionStatus() const override {
        return Progress(storedValue + receivedValue, requiredCoins);
    }
};

}  // namespace game
