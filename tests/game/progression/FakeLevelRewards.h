#pragma once
// A catalogue of level rewards that a test fills row by row.

#include <vector>

#include "game/progression/levels/ILevelRewards.h"

namespace test {

class FakeLevelRewards : public game::ILevelRewards {
  public:
    std::vector<game::FurnitureRewardRow> furniture;
    std::vector<game::WardrobeRewardRow> wardrobe;
    std::vector<game::FurnitureRewardRow> FurnitureRows() const override { return furniture; }
    std::vector<game::WardrobeRewardRow> WardrobeRows() const override { return wardrobe; }
};

}  // namespace test
