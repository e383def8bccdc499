#pragma once
// Matches a clip's name ("shared/sleep", "Sleep") against a sound name, ignoring folder and case.

#include <string_view>

namespace game {

bool IsSoundNamed(std::string_view clipName, std::string_view soundName);

}  // namespace game
