/*
 * Compares a crash distance with one or both limits and marks the mission completed on a match; a
 * later miss does not undo it.
 */
#pragma once
// Crash before, between or after given distances.
#include "game/minigames/runner/MiniGame1MissionTemplate.h"

namespace game {

class MiniGame1CrashMission : public MiniGame1MissionTemplate {
  public:
    enum class MissionType { CrashBefore, CrashBetween, CrashAfter };

    MissionType missionType = MissionType::CrashBefore;
    int minDistance = 0;
    int maxDistance = 0;

    using MiniGame1MissionTemplate::UpdateMission;
    // With limits 100 and 200, CrashBefore accepts up to 99, CrashBetween 100 to 200 inclusive,
    // and CrashAfter 201 onwards.
    void UpdateMission(int d) override {
        switch (missionType) {
            case MissionType::CrashBefore:
                if (d < minDistance) isCompleted = true;
                break;
            case MissionType::CrashBetween:
                if (d >= minDistance && d <= maxDistance) isCompleted = true;
                break;
            case MissionType::CrashAfter:
                if (d > maxDistance) isCompleted = true;
                break;
        }
    }
};

}  // namespace game
