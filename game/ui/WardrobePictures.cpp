/*
 * Looks up six wardrobe sprites in the shared asset registry and stores them in the caller's
 * RewardSlots, overwriting what those six fields held and leaving its other fields alone.
 */
#include "game/ui/WardrobePictures.h"

#include "engine/assets/AssetRegistry.h"

namespace game {

void SetWardrobePictures(RewardSlots& slots) {
    auto& assets = engine::AssetRegistry::Get();
    slots.spriteWardrobeOutfit = assets.GetSprite("ui/wardrobe/outfit");
    slots.spriteWardrobeSkins = assets.GetSprite("ui/wardrobe/skins");
    slots.spriteWardrobeHats = assets.GetSprite("ui/wardrobe/hats");
    slots.spriteWardrobeGlasses = assets.GetSprite("ui/wardrobe/glasses");
    slots.spriteWardrobeHair = assets.GetSprite("ui/wardrobe/hair");
    slots.spriteWardrobeFootwear = assets.GetSprite("ui/wardrobe/footwear");
}

}  // namespace game
