#pragma once
// The colouring book's saved pictures: files "imageduzorez_" + picture + "_" + k + ".png" in a folder
// of their own inside the data folder. Names are only ever built from picture numbers and counters,
// and only files of exactly that form are listed, so nothing else in the data folder is touched.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class DataFolder;
}

namespace game::colouring {

class SavedPictures {
  public:
    static constexpr const char* FOLDER = "ColoringBook";

    explicit SavedPictures(const engine::DataFolder& dataFolder) : dataFolder_(dataFolder) {}
    // The running engine's data folder; empty when the application gave none.
    static std::optional<SavedPictures> OfRunningGame();

    static std::string FileName(int picture, int k);
    // The picture number of a saved file's path (the second-to-last "_" piece), or -1 when the name is
    // not one of ours.
    static int PictureOf(const std::string& path);

    // The first free name for picture n (k = 1, 2, ...), or nothing when the folder cannot be made.
    std::optional<std::filesystem::path> NextFreePath(int picture) const;
    // Writes the PNG bytes under the next free name, through a sibling file renamed at the end; the
    // full path, or nothing (logged) on failure.
    std::optional<std::filesystem::path> Save(int picture, const std::vector<uint8_t>& png) const;
    // Our saved files, newest first (ties by name, so the order is stable).
    std::vector<std::filesystem::path> List() const;
    // Whether path is one of our saved files (in our folder, named as we name them).
    bool Owns(const std::filesystem::path& path) const;

  private:
    std::filesystem::path Folder() const;
    const engine::DataFolder& dataFolder_;
};

}  // namespace game::colouring
