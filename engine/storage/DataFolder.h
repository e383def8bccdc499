#pragma once
// The application's persistent data folder (the store and the player's own files live there), handed
// to the game as an engine service. File names from the game are checked to stay inside it.

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

class DataFolder {
  public:
    explicit DataFolder(std::filesystem::path root) : root_(std::move(root)) {}

    const std::filesystem::path& root() const { return root_; }
    // root / folder / fileName when both are single plain names (no separators, no "." or "..", not
    // empty); folder may be empty for the root itself. Nothing is created.
    std::optional<std::filesystem::path> FileIn(std::string_view folder, std::string_view fileName) const;
    // Creates root / folder when missing; false (after a log line) when that fails or the name is unsafe.
    std::optional<std::filesystem::path> EnsureFolder(std::string_view folder) const;

    // A single plain file or folder name.
    static bool IsPlainName(std::string_view name);

  private:
    std::filesystem::path root_;
};

}  // namespace engine
