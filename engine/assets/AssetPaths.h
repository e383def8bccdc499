#pragma once
// Where the asset folder is and how resource paths ("Clothes/Hats/None") map to files inside it.

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

class AssetPaths {
  public:
    // The asset folder of this run: $LUMI_ASSETS when set, else <executable's folder>/assets, else
    // <executable's folder>/../assets (the tests binary sits one level below the build's assets).
    static std::filesystem::path FindRoot();

    // True for a relative path that stays inside the asset folder: not empty, no leading '/', no '..'
    // or '.' segment, no empty segment, no backslash and no control character.
    static bool IsSafe(std::string_view resourcePath);

    // Files relative to the asset folder; none for an unsafe resource path. A path that already names
    // the file's extension keeps it ("ui/coin.png"); otherwise the kind's extension is added.
    static std::optional<std::filesystem::path> SpriteFile(std::string_view resourcePath);  // art/<path>.png
    static std::optional<std::filesystem::path> SoundFile(
        std::string_view resourcePath);                                                   // sounds/<path>.wav
    static std::optional<std::filesystem::path> DataFile(std::string_view resourcePath);  // data/<path>.json

    // The sprite's optional settings file beside its picture: art/ui/panel.png -> art/ui/panel.sprite.json.
    static std::filesystem::path SpriteSettingsFile(const std::filesystem::path& pictureFile);
};

}  // namespace engine
