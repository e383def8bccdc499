/*
 * Turns a bite count into a stage, the stage into a sprite path, and puts that sprite on the table
 * item's picture.
 */
#include "game/rooms/kitchen/FoodBiteStage.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

namespace {
constexpr int STAGES = 3;
}  // namespace

BiteStage StageAfterBites(int bites, int unitsLeft) {
    if (bites <= 0) return BiteStage::Whole;
    if (unitsLeft <= 1) return BiteStage::AlmostGone;
    // The remainder is used as the enum value, so the order Whole, Bitten, AlmostGone matters:
    // bite 4 with 5 units left gives 4 % 3 = 1, Bitten, and bite 3 gives 0, a fresh whole food.
    return static_cast<BiteStage>(bites % STAGES);
}

std::string StageSprite(const std::string& spriteFood, BiteStage stage) {
    if (stage == BiteStage::Whole) return spriteFood;
    const char* folder = stage == BiteStage::Bitten ? "Bitten/" : "AlmostGone/";
    const size_t slash = spriteFood.rfind('/');
    const size_t at = slash == std::string::npos ? 0 : slash + 1;
    return spriteFood.substr(0, at) + folder + spriteFood.substr(at);
}

void ShowBiteStage(engine::GameObject& item, const std::string& spriteFood, BiteStage stage) {
    const auto& children = item.transform().children();
    if (children.size() < 2) return;
    if (auto* picture = children[1]->gameObject().GetComponent<engine::SpriteRenderer>())
        picture->sprite = engine::AssetRegistry::Get().GetSprite(StageSprite(spriteFood, stage));
}

}  // namespace game
