#pragma once
// The three reward slots of a level panel (the levels map and the HUD's level-complete panel): the
// furniture and then the wardrobe items a level unlocks, in catalogue order, at most three.

#include <array>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/levels/ILevelRewards.h"

namespace game {

class RewardSlots {
  public:
    static constexpr int SLOT_COUNT = 3;

    // Each text's parent is its slot, shown only when filled.
    std::array<engine::Text*, SLOT_COUNT> textUnlockedItem{};
    std::array<engine::Image*, SLOT_COUNT> imageUnlockedItem{};
    // Pictures of wardrobe rewards by category; any other category shows the outfit picture.
    engine::SpritePtr spriteWardrobeOutfit, spriteWardrobeSkins, spriteWardrobeHats, spriteWardrobeGlasses,
        spriteWardrobeHair, spriteWardrobeFootwear;

    void HideAll() const;
    // Fills the slots with what the level unlocks and shows them; returns how many were filled.
    int Fill(int level, const ILevelRewards& rewards) const;
    const engine::SpritePtr& WardrobePicture(const std::string& category) const;

  private:
    void Show(int slot, const std::string& itemName, engine::SpritePtr picture) const;
};

}  // namespace game
