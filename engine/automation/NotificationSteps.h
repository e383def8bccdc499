#pragma once
// The script step {"expectNotification": {"id": N, "title": T, "description": D, "delayInMinutes": M}}:
// checks the last notification scheduled with that id (fields left out are not checked).

#include "engine/automation/ScriptRunner.h"
#include "engine/platform/services/fake/FakeNotificationService.h"

namespace engine {

void AddNotificationSteps(ScriptRunner& runner, const FakeNotificationService& notifications);

}  // namespace engine
