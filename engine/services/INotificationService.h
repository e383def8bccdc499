#pragma once
#include <string>

#include "engine/services/IService.h"

namespace engine {

// Local notifications that call the player back after a delay, also while the game is not running.
class INotificationService : public IService {
  public:
    // Schedules one notification; a pending one with the same id is replaced.
    virtual void SetNotification(int id, const std::string& title, const std::string& description,
                                 int delayInMinutes) = 0;
};

}  // namespace engine
