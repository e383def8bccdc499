/*
 * Compares the last notification scheduled under an id with the fields that the script names. The
 * id is required; title, description and delay are checked in that order, and the first difference
 * ends the step. A mismatch is returned as text, and an empty string means the step passed.
 */
#include "engine/automation/NotificationSteps.h"

#include <climits>

#include "engine/automation/StepArguments.h"

namespace engine {

void AddNotificationSteps(ScriptRunner& runner, const FakeNotificationService& notifications) {
    runner.AddStep("expectNotification", [&notifications](const nlohmann::json& arg) -> std::string {
        // Shared by the id and the delay; the full int range is allowed, so negative numbers are
        // accepted.
        const auto whole = [](const nlohmann::json& v) {
            return step::WholeNumber(v, "expectNotification", INT_MIN, INT_MAX);
        };
        const int id = whole(step::Field(arg, "id", "expectNotification"));
        auto call = notifications.LastFor(id);
        if (!call) return "a notification with id " + std::to_string(id) + ", found none";
        auto quoted = [](const std::string& s) { return "\"" + s + "\""; };
        // Built before the checks so that a mismatch in one field still shows the whole
        // notification, such as: id 3 "Hi" "Come back" in 60 minutes.
        const std::string found = "id " + std::to_string(call->id) + " " + quoted(call->title) + " " +
                                  quoted(call->description) + " in " + std::to_string(call->delayInMinutes) +
                                  " minutes";
        // Texts must match exactly, including case and spaces.
        if (arg.contains("title") && arg["title"].get<std::string>() != call->title)
            return "notification " + std::to_string(id) + " titled " +
                   quoted(arg["title"].get<std::string>()) + ", found " + found;
        if (arg.contains("description") && arg["description"].get<std::string>() != call->description)
            return "notification " + std::to_string(id) + " saying " +
                   quoted(arg["description"].get<std::string>()) + ", found " + found;
        if (arg.contains("delayInMinutes") && whole(arg["delayInMinutes"]) != call->delayInMinutes)
            return "notification " + std::to_string(id) + " in " +
                   std::to_string(whole(arg["delayInMinutes"])) + " minutes, found " + found;
        return {};
    });
}

}  // namespace engine
