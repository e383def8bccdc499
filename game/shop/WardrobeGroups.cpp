/*
 * Looks a name up in the group and costume tables by linear search; "None" is not in the costume
 * table, so it does not count as a costume.
 */
#include "game/shop/WardrobeGroups.h"

#include <algorithm>

namespace game {

namespace {
template <size_t N>
bool Contains(const std::array<const char*, N>& names, std::string_view name) {
    // With a string_view on one side, == compares the characters and not the pointers.
    return std::any_of(names.begin(), names.end(), [name](const char* entry) { return name == entry; });
}
}  // namespace

bool WardrobeGroups::IsGroup(std::string_view name) {
    return Contains(ALL, name);
}

bool WardrobeGroups::IsCostume(std::string_view name) {
    return Contains(COSTUMES, name);
}

}  // namespace game
