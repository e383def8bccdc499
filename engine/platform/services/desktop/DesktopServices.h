#pragma once
#include <filesystem>

#include "engine/platform/services/Services.h"
#include "engine/platform/services/Settings.h"

namespace engine {

// The desktop backends of every outside service; notifications are kept in the data folder.
Services MakeDesktopServices(const Settings& settings, const std::filesystem::path& dataDir);

}  // namespace engine
