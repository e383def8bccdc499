#pragma once
// The files of the game's own saved state in a data folder, so a fresh start removes those and nothing
// else the folder holds.
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class SavedStateFiles {
  public:
    static constexpr const char* STORE_FILE = "prefs.db";
    // Saved colouring pictures: "imageduzorez_" + picture + "_" + k + ".png".
    static constexpr const char* PICTURE_PREFIX = "imageduzorez_";
    static constexpr const char* PICTURE_SUFFIX = ".png";

    // The store, its log companions and the saved pictures found in the folder (not the moved-aside
    // copies of damaged stores, which are kept for the player).
    static std::vector<std::filesystem::path> In(const std::filesystem::path& folder);
    // Removes them; false with the reason in error when one could not be removed.
    static bool Remove(const std::filesystem::path& folder, std::string& error);
};

}  // namespace engine
