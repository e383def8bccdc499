/*
 * Schedules notifications by wall-clock time and shows them through notify-send. The constructor
 * loads the entries still to come, SetNotification adds or replaces one, and Pump shows and
 * removes those that are due. The pending list is the working state, and Save rewrites the whole
 * file after a change made by SetNotification or Pump. Nothing is shown between Pumps, so they set
 * how promptly a notification appears.
 */
#include "engine/platform/services/desktop/DesktopNotificationService.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/services/desktop/AtomicFile.h"

namespace engine {
namespace {
using nlohmann::json;
constexpr int FILE_VERSION = 1;
constexpr std::int64_t SECONDS_PER_MINUTE = 60;
}  // namespace

DesktopNotificationService::DesktopNotificationService(std::filesystem::path file, std::string appName,
                                                       std::shared_ptr<IProcessLauncher> launcher,
                                                       const WallClock* clock)
    : file(std::move(file)),
      appName(std::move(appName)),
      launcher(std::move(launcher)),
      clock(clock ? clock : &systemClock) {
    // Load compares due times with the present, so it has to run after the clock is set.
    Load();
}

std::int64_t DesktopNotificationService::NowSeconds() const {
    // Ticks are counted from an earlier start than Unix time, so the epoch is subtracted before
    // dividing down to whole seconds.
    return (clock->UtcNow().ticks - DateTime::UNIX_EPOCH_TICKS) / DateTime::TICKS_PER_SECOND;
}

void DesktopNotificationService::SetNotification(int id, const std::string& title,
                                                 const std::string& description, int delayInMinutes) {
    // An id has at most one pending entry, so scheduling it again replaces the earlier text and
    // time.
    std::erase_if(pending, [id](const PendingNotification& item) { return item.id == id; });
    // A negative delay counts as 0, due on the next Pump; 90 minutes become 5400 seconds,
    // multiplied in 64 bits.
    std::int64_t delay = std::max(0, delayInMinutes) * SECONDS_PER_MINUTE;
    pending.push_back({id, title, description, NowSeconds() + delay});
    Save();
}

void DesktopNotificationService::Pump(double) {
    launcher->Reap();
    if (pending.empty()) return;
    std::int64_t now = NowSeconds();
    // Entries still to come move to the front and due ones to the back, both in their scheduled
    // order. An entry due exactly now counts as due.
    auto due = std::stable_partition(pending.begin(), pending.end(), [now](const PendingNotification& item) {
        return item.dueUnixSeconds > now;
    });
    if (due != pending.end()) {
        std::for_each(due, pending.end(), [this](const PendingNotification& item) { Show(item); });
        pending.erase(due, pending.end());
        Save();
    }
}

void DesktopNotificationService::Show(const PendingNotification& notification) {
    Log::Info("notification " + std::to_string(notification.id) + ": " + notification.title + " - " +
              notification.description);
    // "--" keeps a title that starts with a dash from being read as an option.
    launcher->Launch(
        {"notify-send", "--app-name=" + appName, "--", notification.title, notification.description});
}

void DesktopNotificationService::Load() {
    std::ifstream in(file, std::ios::binary);
    if (!in) return;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Entries gather in a local list, so a bad one halfway through leaves pending untouched rather
    // than half filled.
    std::vector<PendingNotification> loaded;
    try {
        json root = json::parse(text);
        for (const json& item : root.at("pending")) {
            loaded.push_back({item.at("id").get<int>(), item.at("title").get<std::string>(),
                              item.at("description").get<std::string>(),
                              item.at("dueAt").get<std::int64_t>()});
        }
    } catch (const json::exception& error) {
        Log::Warning("ignoring unreadable notifications file " + file.string() + ": " + error.what());
        return;
    }
    std::int64_t now = NowSeconds();
    // Dropped entries stay in the file until the next Save, and a later Load would drop them
    // again.
    auto stale =
        std::erase_if(loaded, [now](const PendingNotification& item) { return item.dueUnixSeconds <= now; });
    if (stale > 0)
        Log::Info("dropped " + std::to_string(stale) + " notifications that fell due while closed");
    pending = std::move(loaded);
}

void DesktopNotificationService::Save() const {
    json items = json::array();
    for (const auto& item : pending) {
        items.push_back({{"id", item.id},
                         {"title", item.title},
                         {"description", item.description},
                         {"dueAt", item.dueUnixSeconds}});
    }
    json root = {{"version", FILE_VERSION}, {"pending", std::move(items)}};
    // The replace handler swaps invalid UTF-8 for a substitute character, where the default would
    // throw from dump.
    if (!AtomicFile::Write(file, root.dump(2, ' ', false, json::error_handler_t::replace))) {
        Log::Warning("cannot write notifications file " + file.string());
    }
}

}  // namespace engine
