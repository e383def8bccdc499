/*
 * Finds the reward lists provided to the engine and otherwise hands out one shared empty list, so
 * callers get a valid reference and need no null test.
 */
#include "game/progression/levels/ILevelRewards.h"

namespace game {

namespace {
class NoLevelRewards final : public ILevelRewards {
  public:
    std::vector<FurnitureRewardRow> FurnitureRows() const override { return {}; }
    std::vector<WardrobeRewardRow> WardrobeRows() const override { return {}; }
};
}  // namespace

const ILevelRewards& ILevelRewards::Of(const engine::Engine& engine) {
    static const NoLevelRewards none;
    const ILevelRewards* provided = engine.Service<ILevelRewards>();
    return provided ? *provided : none;
}

}  // namespace game
