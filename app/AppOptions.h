#pragma once
// Command-line options of the game binary.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct AppOptions {
    bool headless = false;
    bool help = false;
    bool freshData = false;
    bool dev = false;  // the developer keys (never in a player's run)
    std::string dataDir;
    uint64_t seed = 1;
    bool seedGiven = false;
    std::string scene;
    std::string script;
    std::string screenshot;
    int frames = -1;
    int monkey = -1;
    // The window or offscreen surface in pixels (portrait by default); --size WxH.
    int width = 540;
    int height = 960;
};

// Bounds of each side given to --size, in pixels.
constexpr int MIN_SIDE = 64;
constexpr int MAX_SIDE = 8192;

// Parses argv; on a bad option returns nothing and sets error to one line for the player.
std::optional<AppOptions> ParseOptions(const std::vector<std::string>& args, std::string& error);
const char* UsageText();

}  // namespace app
