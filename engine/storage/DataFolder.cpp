/*
 * Turns folder and file names into paths under one root, refusing names that could lead elsewhere
 * before a path is built or a folder created.
 */
#include "engine/storage/DataFolder.h"

#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

bool DataFolder::IsPlainName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // Both slash styles are refused on every platform, and the colon too, since on Windows "C:x"
    // names a drive.
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0' || c == ':') return false;
    return true;
}

std::optional<std::filesystem::path> DataFolder::FileIn(std::string_view folder,
                                                        std::string_view fileName) const {
    if (!IsPlainName(fileName) || (!folder.empty() && !IsPlainName(folder))) return std::nullopt;
    std::filesystem::path path = root_;
    if (!folder.empty()) path /= std::string(folder);
    return path / std::string(fileName);
}

std::optional<std::filesystem::path> DataFolder::EnsureFolder(std::string_view folder) const {
    if (!folder.empty() && !IsPlainName(folder)) return std::nullopt;
    std::filesystem::path path = folder.empty() ? root_ : root_ / std::string(folder);
    std::error_code ec;
    // A folder that already exists is not an error here, so repeated calls succeed and return the
    // same path.
    std::filesystem::create_directories(path, ec);
    if (ec) {
        Log::Warning("cannot create the folder " + path.string() + ": " + ec.message());
        return std::nullopt;
    }
    return path;
}

}  // namespace engine
