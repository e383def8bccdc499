#pragma once
// Sorting a designer's sprite list by name, in ordinal string order.

#include <algorithm>
#include <vector>

#include "engine/render/Sprite.h"

namespace game::colouring {

inline void SortByName(std::vector<engine::SpritePtr>& sprites) {
    std::stable_sort(sprites.begin(), sprites.end(),
                     [](const engine::SpritePtr& a, const engine::SpritePtr& b) {
                         return (a ? a->name : std::string()) < (b ? b->name : std::string());
                     });
}

}  // namespace game::colouring
