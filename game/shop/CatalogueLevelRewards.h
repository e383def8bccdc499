#pragma once
// What each level unlocks, read from the furniture and wardrobe catalogues, for the level panels.
// The game hands it to the engine: engine.Provide<ILevelRewards>(&CatalogueLevelRewards::Shared()).

#include <vector>

#include "game/progression/levels/ILevelRewards.h"
#include "game/shop/Catalogues.h"

namespace game {

class CatalogueLevelRewards final : public ILevelRewards {
  public:
    // Reads the given catalogues, which must outlive it.
    explicit CatalogueLevelRewards(const Catalogues& catalogues) : catalogues_(catalogues) {}

    // The rewards of the game's catalogues (Catalogues::Get()).
    static CatalogueLevelRewards& Shared();

    std::vector<FurnitureRewardRow> FurnitureRows() const override;
    std::vector<WardrobeRewardRow> WardrobeRows() const override;

  private:
    const Catalogues& catalogues_;
};

}  // namespace game
