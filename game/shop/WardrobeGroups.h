#pragma once
// The wardrobe's eight item groups and the item names the wardrobe and the characters rely on.

#include <array>
#include <string_view>

#include "game/frame/Constants.h"

namespace game {

struct WardrobeGroups {
    WardrobeGroups() = delete;

    // The baby's nappy designs; the other groups are the grown-up's wardrobe categories.
    static constexpr const char* PAMPERS = "Pampers";
    static constexpr std::array<const char*, 8> ALL = {
        Constants::OUTFIT, Constants::SKINS,    Constants::GLASSES,  Constants::HATS,
        Constants::HAIR,   Constants::FOOTWEAR, Constants::COSTUMES, PAMPERS};

    // Row 0 of hats and costumes, and a row of glasses and footwear: wearing nothing of that group.
    static constexpr const char* NONE = "None";
    // Row 0 of hair: the hairstyle a new game wears and a hat falls back to.
    static constexpr const char* DEFAULT_HAIR = "Brown Bob Hairstyle";

    static constexpr const char* FAIRY_COSTUME = "Fairy Costume";
    static constexpr const char* PIRATE_COSTUME = "Pirate Costume";
    static constexpr const char* SKELETON_COSTUME = "Skeleton Costume";
    static constexpr const char* DIVA = "Diva";
    static constexpr const char* PRINCESS = "Princess";
    // The costumes the grown-up knows how to wear; the costume rows besides "None" are exactly these.
    static constexpr std::array<const char*, 5> COSTUMES = {FAIRY_COSTUME, PIRATE_COSTUME, SKELETON_COSTUME,
                                                            DIVA, PRINCESS};

    static bool IsGroup(std::string_view name);
    static bool IsCostume(std::string_view name);
};

}  // namespace game
