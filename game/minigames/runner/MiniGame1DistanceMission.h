/*
 * Tests the distance it is given, plus the coins and power-up use where the type asks for them,
 * against requiredDistance. The limit itself does not count: the distance has to exceed it.
 */
#pragma once
// Travel further than requiredDistance: in one run, over several, without a coin or without a power-up.
#include "game/minigames/runner/MiniGame1MissionTemplate.h"

namespace game {

class MiniGame1DistanceMission : public MiniGame1MissionTemplate {
  public:
    enum class MissionType { InOneRun, InMultipleRun, NoCoin, NoPowerup };

    int requiredDistance = 0;
    MissionType missionType = MissionType::InOneRun;
    int storedValue = 0;
    int receivedValue = 0;

    using MiniGame1MissionTemplate::UpdateMission;
    void UpdateMission(int distance, int collectedCoins, bool powerupUsed) override {
        receivedValue = distance;
        bool done = false;
        switch (missionType) {
            case MissionType::InOneRun:
                done = distance > requiredDistance;
                break;
            case MissionType::InMultipleRun:
                // With 500 required and 300 stored, 200 more is not enough but 201 is.
                done = storedValue + distance > requiredDistance;
                break;
            case MissionType::NoCoin:
                done = collectedCoins == 0 && distance > requiredDistance;
                break;
            case MissionType::NoPowerup:
                done = !powerupUsed && distance > requiredDistance;
                break;
        }
        // Only ever raised here, so a coin picked up after a NoCoin goal was passed does not take
        // the completion back.
        if (done) isCompleted = true;
    }
    void SetStoredValue(int savedValue) override { storedValue = savedValue; }
    // Only the multi-run type has a total to carry forward; the others report 0.
    int MissionData() const override {
        return missionType == MissionType::InMultipleRun ? storedValue + receivedValue : 0;
    }
    std::string MissionStatus() const override {
        return Progress(storedValue + receivedValue, requiredDistance);
    }
};

}  // namespace game
