#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/services/INotificationService.h"
#include "engine/platform/services/desktop/IProcessLauncher.h"

namespace engine {

// A notification waiting for its moment, as kept in the notifications file.
struct PendingNotification {
    int id = 0;
    std::string title;
    std::string description;
    std::int64_t dueUnixSeconds = 0;
    bool operator==(const PendingNotification&) const = default;
};

// Keeps scheduled notifications in a file of the data folder and shows them with notify-send when due.
class DesktopNotificationService final : public INotificationService {
public:
    using WallClock = std::function<std::chrono::system_clock::time_point()>;

    // Reads the pending notifications of an earlier run; those that fell due while the game was closed
    // are dropped, since the player is back by now.
    DesktopNotificationService(std::filesystem::path file, std::string appName,
                               std::shared_ptr<IProcessLauncher> launcher, WallClock clock = {});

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
    WallClock clock;
    std::vector<PendingNotification> pending;
};

}  // namespace engine
