/*
 * Locates the asset folder and turns resource paths into file paths below it. The three
 * kind-specific methods go through InFolder, which refuses what IsSafe rejects before joining
 * anything. Their results are relative, so the caller has to put the root in front.
 */
#include "engine/assets/AssetPaths.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;

namespace {
fs::path ExecutableFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // Without a readable /proc link, the working directory stands in for the executable's folder.
    if (ec || exe.empty()) return fs::current_path(ec);
    return exe.parent_path();
}

std::optional<fs::path> InFolder(std::string_view folder, std::string_view resourcePath,
                                 std::string_view extension) {
    if (!AssetPaths::IsSafe(resourcePath)) return std::nullopt;
    std::string file(resourcePath);
    if (fs::path(file).extension() == extension) return fs::path(folder) / file;
    // Appended rather than replaced, so "ui/coin.v2" becomes "ui/coin.v2.png".
    return fs::path(folder) / (file + std::string(extension));
}
}  // namespace

fs::path AssetPaths::FindRoot() {
    if (const char* overridden = std::getenv("LUMI_ASSETS"); overridden && *overridden)
        return fs::path(overridden);
    const fs::path folder = ExecutableFolder();
    const fs::path candidates[] = {folder / "assets", (folder / ".." / "assets").lexically_normal()};
    std::error_code ec;
    for (const fs::path& candidate : candidates)
        if (fs::is_directory(candidate, ec)) return candidate;
    // With neither folder present, the first candidate is still returned, so FindRoot gives a path
    // that may not exist.
    return candidates[0];
}

bool AssetPaths::IsSafe(std::string_view resourcePath) {
    if (resourcePath.empty() || resourcePath.front() == '/') return false;
    size_t start = 0;
    // The <= gives a trailing slash its own empty segment: for "ui/" the second pass starts at 3,
    // the size, and is rejected.
    while (start <= resourcePath.size()) {
        const size_t end = std::min(resourcePath.find('/', start), resourcePath.size());
        const std::string_view segment = resourcePath.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        for (char c : segment)
            if (c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
        start = end + 1;
    }
    return true;
}

std::optional<fs::path> AssetPaths::SpriteFile(std::string_view resourcePath) {
    return InFolder("art", resourcePath, ".png");
}

std::optional<fs::path> AssetPaths::SoundFile(std::string_view resourcePath) {
    return InFolder("sounds", resourcePath, ".wav");
}

std::optional<fs::path> AssetPaths::DataFile(std::string_view resourcePath) {
    return InFolder("data", resourcePath, ".json");
}

fs::path AssetPaths::SpriteSettingsFile(const fs::path& pictureFile) {
    fs::path settings = pictureFile;
    settings.replace_extension(".sprite.json");
    return settings;
}

}  // namespace engine
