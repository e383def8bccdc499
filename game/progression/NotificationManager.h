#pragma once
// Schedules the local notifications that call the player back, through the platform's notification
// service; as a component it keeps the screen awake while the game runs.

#include <string>

#include "engine/scene/Component.h"

namespace game {

class NotificationManager : public engine::Component {
  public:
    void Start() override;

    // Shows the notification after delayInMinutes, also while the game is not running. Does nothing
    // without an engine or a notification service.
    static void SetNotification(int id, const std::string& title, const std::string& description,
                                int delayInMinutes);
    // The application's product name, the title of every notification ("" without a device service).
    static std::string ProductName();
};

}  // namespace game
