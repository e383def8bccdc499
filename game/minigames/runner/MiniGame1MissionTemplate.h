#pragma once
// A mission of the runner: each kind answers the one progress report that fits it.
#include <string>

#include "engine/scene/Component.h"

namespace game {

class MiniGame1MissionTemplate : public engine::Component {
  public:
    std::string description;
    bool isCompleted = false;

    virtual void UpdateMission(int distance, int collectedCoins, bool powerupUsed);
    virtual void UpdateMission(int missionValue);
    virtual void UpdateMission(const std::string& missionValue);
    virtual void SetCompletition(bool toValue) { isCompleted = toValue; }
    virtual bool IsCompleted() const { return isCompleted; }
    virtual void SetStoredValue(int /*savedValue*/) {}
    virtual int MissionData() const { return 0; }
    virtual std::string MissionDescription() const { return description; }
    virtual std::string MissionStatus() const { return {}; }

  protected:
    void Unsupported(const char* update) const;
    // "n/required", the whole requirement once completed.
    std::string Progress(int value, int required) const;
};

}  // namespace game
