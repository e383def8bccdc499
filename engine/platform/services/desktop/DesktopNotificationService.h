#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/WallClock.h"
#include "engine/platform/services/desktop/IProcessLauncher.h"
#include "engine/services/INotificationService.h"

namespace engine {

// A notification waiting for its moment, as kept in the notifications file.
struct PendingNotification {
    int id = 0;
    std::string title;
    std::string description;
    std::int64_t dueUnixSeconds = 0;  // UTC, so a change of time zone moves nothing
    bool operator==(const PendingNotification&) const = default;
};

// Keeps scheduled notifications in a file of the data folder and shows them with notify-send when due.
class DesktopNotificationService final : public INotificationService {
  public:
    // Reads the pending notifications of an earlier run; those that fell due while the game was closed
    // are dropped, since the player is back by now. The clock (the machine's when null) must outlive this.
    DesktopNotificationService(std::filesystem::path file, std::string appName,
                               std::shared_ptr<IProcessLauncher> launcher, const WallClock* clock = nullptr);
    DesktopNotificationService(const DesktopNotificationService&) = delete;
    DesktopNotificationService& operator=(const DesktopNotificationService&) = delete;

    void SetNotification(int id, const std::string& title, const std::string& description,
                         int delayInMinutes) override;
    void Pump(double unscaledDeltaSeconds) override;
    const std::vector<PendingNotification>& Pending() const { return pending; }

  private:
    std::int64_t NowSeconds() const;
    void Load();
    void Save() const;
    void Show(const PendingNotification& notification);

    std::filesystem::path file;
    std::string appName;
    std::shared_ptr<IProcessLauncher> launcher;
    SystemWallClock systemClock;
    const WallClock* clock;
    std::vector<PendingNotification> pending;
};

}  // namespace engine
