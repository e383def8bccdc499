#pragma once
#include <filesystem>

#include "engine/core/WallClock.h"
#include "engine/services/Services.h"
#include "engine/services/Settings.h"

namespace engine {

// The desktop backends of every outside service; notifications are kept in the data folder and timed by
// the clock (the machine's when null), which must outlive the services.
Services MakeDesktopServices(const Settings& settings, const std::filesystem::path& dataDir,
                             const WallClock* clock = nullptr);

}  // namespace engine
