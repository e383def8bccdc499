/*
 * Lists the saved-state files found in a folder and deletes them. Removal works from the list the
 * lookup builds, store first, so both agree on what counts as saved state.
 */
#include "engine/storage/SavedStateFiles.h"

#include <system_error>

namespace engine {
namespace fs = std::filesystem;

std::vector<fs::path> SavedStateFiles::In(const fs::path& folder) {
    std::vector<fs::path> found;
    const std::string store = STORE_FILE;
    std::error_code ec;
    for (const std::string& name : {store, store + "-wal", store + "-shm", store + "-journal"}) {
        // The link itself is checked, not its target, so a dangling link is still listed.
        if (fs::exists(fs::symlink_status(folder / name, ec))) found.push_back(folder / name);
    }
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with(PICTURE_PREFIX) && name.ends_with(PICTURE_SUFFIX) &&
            name.size() > std::string(PICTURE_PREFIX).size() + std::string(PICTURE_SUFFIX).size())
            found.push_back(it->path());
    }
    return found;
}

bool SavedStateFiles::Remove(const fs::path& folder, std::string& error) {
    for (const fs::path& file : In(folder)) {
        std::error_code ec;
        // Not recursive: a folder of that name is not ours to empty; the store moves it aside instead.
        if (fs::is_directory(fs::symlink_status(file, ec))) continue;
        fs::remove(file, ec);
        // Stops at the first failure; files removed before it stay removed.
        if (ec) {
            error = "cannot remove " + file.string() + ": " + ec.message();
            return false;
        }
    }
    return true;
}

}  // namespace engine
