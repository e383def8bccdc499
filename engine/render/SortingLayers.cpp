/*
 * Keeps one shared table from layer name to draw value, filled with the built-in layers on first
 * use, changed by Define and read by ValueOf.
 */
#include "engine/render/SortingLayers.h"

#include <map>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::map<std::string, int, std::less<>>& Table() {
    static std::map<std::string, int, std::less<>> table{
        {"Background", -100}, {"Default", 0}, {"Foreground", 100}, {"Effects", 200}};
    return table;
}
}  // namespace

int SortingLayers::ValueOf(std::string_view name) {
    auto& table = Table();
    auto it = table.find(name);
    if (it != table.end()) return it->second;
    Log::Once(std::string("sorting-layer-") + std::string(name), LogLevel::Warning,
              "Unknown sorting layer '" + std::string(name) + "', using Default");
    return 0;
}

void SortingLayers::Define(std::string name, int value) {
    // An existing name is overwritten, but renderables store the number, so those set earlier keep
    // their old value.
    Table()[std::move(name)] = value;
}

}  // namespace engine
