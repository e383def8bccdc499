/*
 * Loads the three catalogues through one DocumentReader, so files in a folder and registry assets
 * go through the same checks. Errors from all three gather in one list, and a catalogue that added
 * to it is emptied while the others are kept. Get logs that list, whereas the Load overloads hand
 * it to their caller.
 */
#include "game/shop/Catalogues.h"

#include "engine/core/JsonText.h"

#include <fstream>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Log.h"

namespace game {

namespace {

// Reads one catalogue; one with errors is replaced by an empty one.
template <class List>
List ReadCatalogue(const Catalogues::DocumentReader& read, std::vector<std::string>& errors) {
    const std::string file = std::string(List::DATA_PATH) + ".json";
    nlohmann::json document;
    std::string error;
    if (!read(List::DATA_PATH, document, error)) {
        errors.push_back(file + ": " + error);
        return {};
    }
    // The list may already hold errors of earlier catalogues, so only growth counts: if food left
    // 2, furniture is kept when the count is still 2 after its read.
    const size_t before = errors.size();
    List list = List::Read(document, errors);
    return errors.size() == before ? list : List{};
}

}  // namespace

CatalogueLoad Catalogues::Load(const DocumentReader& read) {
    CatalogueLoad load;
    load.catalogues.food = ReadCatalogue<InventoryFoodList>(read, load.errors);
    load.catalogues.furniture = ReadCatalogue<InventoryItemList>(read, load.errors);
    load.catalogues.wardrobe = ReadCatalogue<InventoryWardrobeList>(read, load.errors);
    return load;
}

CatalogueLoad Catalogues::Load(const std::filesystem::path& folder) {
    // The reader is called only before Load returns, so capturing folder by reference is enough.
    return Load([&folder](std::string_view dataPath, nlohmann::json& out, std::string& error) {
        const std::filesystem::path file = folder / (std::string(dataPath) + ".json");
        // The caller names the file.
        auto parsed = engine::JsonText::ParseFile(file.string(), error, false);
        if (!parsed) return false;
        out = std::move(*parsed);
        return true;
    });
}

CatalogueLoad Catalogues::Load(const engine::AssetRegistry& assets) {
    return Load([&assets](std::string_view dataPath, nlohmann::json& out, std::string& error) {
        return assets.TryLoadJson(dataPath, out, error);
    });
}

const Catalogues& Catalogues::Get() {
    static const Catalogues shared = [] {
        CatalogueLoad load = Load(engine::AssetRegistry::Get());
        for (const std::string& error : load.errors) engine::Log::Error(error);
        // load.catalogues is a member, so without the move it would be copied.
        return std::move(load.catalogues);
    }();
    return shared;
}

}  // namespace game
