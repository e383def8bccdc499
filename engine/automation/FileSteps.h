#pragma once
// The script step expectFile, on files under the data folder (paths relative to it; absolute paths and
// ".." are refused, and so is a path that leaves the folder through a link):
//   {"expectFile": "prefs.db"}                         the file or folder exists
//   {"expectFile": {"path": "prefs.db", "exists": false}}  it does not
//   {"expectFile": {"path": "backups", "files": 2}}    the folder holds exactly 2 files (not counting
//   folders)

#include <filesystem>

#include "engine/automation/ScriptRunner.h"

namespace engine {

void AddFileSteps(ScriptRunner& runner, std::filesystem::path dataFolder);

}  // namespace engine
