// The game's one-way stack: no folder of game/ includes one above it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>

namespace {

namespace fs = std::filesystem;

// The layer of a game folder (its first folder under game/), lowest first.
int LayerOf(const std::string& folder) {
    static const std::map<std::string, int> LAYERS = {
        {"frame", 0}, {"progression", 1}, {"shop", 2},   {"characters", 2}, {"services", 2}, {"ui", 3},
        {"rooms", 4}, {"minigames", 4},   {"puzzle", 4}, {"colouring", 4},  {"scenes", 5},   {"", 6},
    };
    auto it = LAYERS.find(folder);
    return it == LAYERS.end() ? -1 : it->second;
}

std::string FolderOf(const fs::path& relative) {
    auto it = relative.begin();
    const std::string first = it->string();
    return ++it == relative.end() ? std::string() : first;  // a file right under game/ is registration
}

}  // namespace

TEST(GameStack, NoFolderIncludesOneAboveIt) {
    // tests/data sits two folders below the source root.
    const fs::path game = fs::path(LUMI_TEST_DATA_DIR).parent_path().parent_path() / "game";
    ASSERT_TRUE(fs::is_directory(game)) << game;
    const std::regex include(R"(^\s*#\s*include\s+"game/([^"]+)\")");
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(game)) {
        if (!entry.is_regular_file()) continue;
        const fs::path relative = fs::relative(entry.path(), game);
        const int own = LayerOf(FolderOf(relative));
        ASSERT_GE(own, 0) << "a folder missing from the stack: " << relative;
        ++files;
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch match;
            if (!std::regex_search(line, match, include)) continue;
            const int target = LayerOf(FolderOf(fs::path(match[1].str())));
            EXPECT_LE(target, own) << relative.string() << ":" << number << " includes game/" << match[1];
        }
    }
    EXPECT_GT(files, 0);
}
