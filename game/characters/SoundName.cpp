/*
 * Compares the bare file name of a clip with a sound name, letter by letter without case.
 */
#include "game/characters/SoundName.h"

#include <algorithm>
#include <cctype>

namespace game {

bool IsSoundNamed(std::string_view clipName, std::string_view soundName) {
    const auto slash = clipName.find_last_of('/');
    if (slash != std::string_view::npos) clipName.remove_prefix(slash + 1);
    // Cuts at the first dot: "shared/Sleep.loop.wav" becomes "Sleep".
    const auto dot = clipName.find('.');
    if (dot != std::string_view::npos) clipName = clipName.substr(0, dot);
    // Names of different length never match, so a mere prefix fails.
    return std::equal(
        clipName.begin(), clipName.end(), soundName.begin(), soundName.end(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
}

}  // namespace game
