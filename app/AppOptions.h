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
    std::string dataDir;
    uint64_t seed = 1;
    bool seedGiven = false;
    std::string scene;
    std::string script;
    std::string screenshot;
    int frames = -1;
    int monkey = -1;
    int width = 0;  // screen size in pixels (--size); 0 keeps the platform's own
    int height = 0;
};

// Parses argv; on a bad option returns nothing and sets error to one line for the player.
std::optional<AppOptions> ParseOptions(const std::vector<std::string>& args, std::string& error);
const char* UsageText();

}  // namespace app
