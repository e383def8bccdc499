#pragma once
// The steps a headless game run adds to the runner: notifications, ads, links (all on the recording
// fakes) and files under the data folder.

#include <filesystem>

#include "engine/automation/ScriptRunner.h"
#include "engine/platform/services/fake/FakeServices.h"

namespace engine {

void AddHeadlessSteps(ScriptRunner& runner, const FakeServices& fakes,
                      const std::filesystem::path& dataFolder);

}  // namespace engine
