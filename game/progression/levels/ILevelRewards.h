#pragma once
// What a level unlocks, as the furniture and wardrobe catalogues list it. The catalogues provide it to
// the engine (engine.Provide<ILevelRewards>(&catalogues)); without them no level lists a reward.

#include <string>
#include <vector>

#include "engine/scene/Engine.h"

namespace game {

// A furniture variant and the level that unlocks it.
struct FurnitureRewardRow {
    std::string itemName;
    std::string sceneName;         // the room it belongs to
    std::string objectParentName;  // the furniture object it is a variant of
    int requiredLevelToUnlock = 0;

    // The template whose picture shows the variant.
    std::string PicturePath() const {
        return "Textures/Furnitures/" + sceneName + "/" + objectParentName + "/Prefabs/" + itemName;
    }
};

// A wardrobe item and the level that unlocks it.
struct WardrobeRewardRow {
    std::string itemName;
    std::string wardrobeType;  // its wardrobe category
    int requiredLevelToUnlock = 0;
};

class ILevelRewards {
  public:
    virtual ~ILevelRewards() = default;
    // Every row in catalogue order (the order the level panels list them in).
    virtual std::vector<FurnitureRewardRow> FurnitureRows() const = 0;
    virtual std::vector<WardrobeRewardRow> WardrobeRows() const = 0;

    // The catalogues provided to the engine, or an empty list.
    static const ILevelRewards& Of(const engine::Engine& engine);
};

}  // namespace game
