/*
 * Answers whether a name, used as a save key, would collide with a key the game already uses. The
 * fixed keys and the key families are each built once on first use from the constants, the room
 * energies and the furniture scenes. Clash() compares the name with the fixed keys first and then
 * tries each family's pattern through Matches().
 */
#include "game/shop/SavedStateKeys.h"

#include <algorithm>
#include <cctype>

#include "game/frame/Constants.h"
#include "game/frame/Rooms.h"
#include "game/progression/EnergyHandler.h"
#include "game/shop/FurnitureSlots.h"

namespace game {

namespace {

using C = Constants;

constexpr const char* MINI_GAMES[] = {C::MINI_GAME_1, C::MINI_GAME_2, C::MINI_GAME_3, C::MINI_GAME_4,
                                      C::MINI_GAME_5};
constexpr const char* MAIN_SUFFIX = "_main";

// The comparison is case-sensitive, and the middle must hold at least one character.
bool Matches(const SavedStateKeys::Family& family, std::string_view name) {
    const size_t ends = family.prefix.size() + family.suffix.size();
    // Checking the length first keeps prefix and suffix from sharing characters and makes the
    // substr below valid. The bare name "unlocked" has 8 characters against ends of 8, so it does
    // not match.
    if (name.size() <= ends || !name.starts_with(family.prefix) || !name.ends_with(family.suffix))
        return false;
    if (!family.digitsBetween) return true;
    // For "prefsadcounter12minigame" the ends take 14 + 8 = 22 of 24 characters, which leaves "12"
    // as the middle.
    const std::string_view middle = name.substr(family.prefix.size(), name.size() - ends);
    // The cast matters because isdigit has undefined behaviour for negative char values, which
    // bytes of accented letters can be.
    return std::all_of(middle.begin(), middle.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

}  // namespace

const std::vector<std::string>& SavedStateKeys::Fixed() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> list = {C::FIRST_START, C::IS_SLEEPING, C::SOUND, C::MUSIC, C::COINS,
                                         C::XP_LEVEL, C::LAST_LOAD_SCENE, C::PREVIOUS_LOADED_SCENE,
                                         C::STARTWITHTRANSITION, C::ENTERED_TOILET, C::TOUR_COINS_ASIDE,
                                         // The toilet's hint-finger count and the colouring book's volumes.
                                         "destroyedFinger", "backgroundVol", "sfxVol"};
        // Each energy occupies two keys, its value and the same name with the time suffix, so an
        // energy added to the room table is covered here without an edit.
        for (const std::string& energy : Rooms::Energies()) {
            list.push_back(energy);
            list.push_back(energy + EnergyHandler::TIME_SUFFIX);
        }
        return list;
    }();
    return keys;
}

const std::vector<SavedStateKeys::Family>& SavedStateKeys::Families() {
    static const std::vector<Family> families = [] {
        std::vector<Family> list = {
            // Bought rooms, potions and activities.
            {"", "unlocked", false, "<item>unlocked"},
            {"Wardrobe_", MAIN_SUFFIX, false, "Wardrobe_<group>_main"},
            {C::PUZZLE_UNLOCKED, "", true, std::string(C::PUZZLE_UNLOCKED) + "<N>"},
            {C::PUZZLE_SOLVED, "", true, std::string(C::PUZZLE_SOLVED) + "<N>"},
            {"prefsadcounter", "minigame", true, "prefsadcounter<N>minigame"},
        };
        for (const std::string& scene : FurnitureSlots::RoomScenes())
            list.push_back({scene + "_", MAIN_SUFFIX, false, scene + "_<slot>_main"});
        // Each mini-game keeps its own settings and scores under keys that start with its scene name.
        for (const char* game : MINI_GAMES)
            list.push_back({game, "", false, std::string(game) + "<setting>"});
        return list;
    }();
    return families;
}

// The first hit wins, so a name that fits several families is reported under the one listed
// earliest. An empty result means that neither list claims the name.
std::optional<std::string> SavedStateKeys::Clash(std::string_view name) {
    for (const std::string& key : Fixed())
        if (name == key) return key;
    for (const Family& family : Families())
        if (Matches(family, name)) return family.label;
    return std::nullopt;
}

}  // namespace game
