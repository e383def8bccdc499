#pragma once
// The shelf both shops show an item on, the wardrobe's clothes and the furniture window's variants: the
// item's title in blue, or "Reach Level N" in red with the padlock while the player is below its level;
// and which of its three looks the buy button takes.

#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

struct ShopShelf {
    ShopShelf() = delete;

    static constexpr const char* CURRENT = "CURRENT";
    static constexpr const char* SELECT = "SELECT";
    static constexpr const char* REACH_LEVEL = "Reach Level ";

    // What the buy button shows: the item in use "CURRENT", a free or bought one "SELECT" (both without the
    // coin), one still to buy its price beside the coin.
    struct Face {
        engine::SpritePtr picture;
        std::string text;
        bool coin = false;
    };
    static Face FaceOf(bool inUse, int price, bool bought, const engine::SpritePtr& selectedSprite,
                       const engine::SpritePtr& selectSprite, const engine::SpritePtr& buySprite);

    // Shows the item's title (or the level it needs) and the padlock with its level; returns whether the
    // item is locked for the player. The texts are the first ones under title and imageLock.
    // The first text on or under an object (inactive ones too), null when there is none.
    static engine::Text* TextIn(engine::GameObject* object);
    static bool ShowTitle(engine::GameObject* title, engine::GameObject* imageLock,
                          const std::string& itemTitle, int requiredLevel, int playerLevel);
};

}  // namespace game
