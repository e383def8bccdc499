#pragma once
// The game's three item catalogues (food, furniture, wardrobe), read once per run from the data
// assets and read-only afterwards.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/shop/InventoryFoodList.h"
#include "game/shop/InventoryItemList.h"
#include "game/shop/InventoryWardrobeList.h"

namespace engine {
class AssetRegistry;
}

namespace game {

struct CatalogueLoad;

struct Catalogues {
    InventoryFoodList food;
    InventoryItemList furniture;
    InventoryWardrobeList wardrobe;

    // The game's catalogues, loaded from the asset registry on first use. Every broken rule is logged
    // as an error, and a catalogue with errors reads as empty (the other two still load), so a bad
    // file never stops the game.
    static const Catalogues& Get();

    // Reads and checks the three files InventoryFoodList.json, InventoryItemList.json and
    // InventoryWardrobeList.json of a folder; nothing is logged.
    static CatalogueLoad Load(const std::filesystem::path& folder);
    // The same from an asset registry's data assets.
    static CatalogueLoad Load(const engine::AssetRegistry& assets);

    // Reads one document by data path into out, or gives the reason it cannot.
    using DocumentReader =
        std::function<bool(std::string_view dataPath, nlohmann::json& out, std::string& error)>;
    static CatalogueLoad Load(const DocumentReader& read);
};

// What loading found: the catalogues (a catalogue with errors is left empty) and every broken rule,
// each naming the file and, where it applies, the row.
struct CatalogueLoad {
    Catalogues catalogues;
    std::vector<std::string> errors;
    bool ok() const { return errors.empty(); }
};

}  // namespace game
