#pragma once
// The levels map: blocks of ten level markers along a winding trail, climbing from level 0 at the
// bottom; the markers show which levels are done, the current one and the locked ones.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace game {

class LevelsRoom;

class UILevels : public engine::Component {
  public:
    static constexpr int LEVELS_PER_BLOCK = 10;
    static constexpr int MIN_BLOCKS = 2;
    static constexpr int POINTS_FOR_MORE_BLOCKS = 2000;  // from here one block per 1000 points, plus one
    static constexpr float BLOCK_HEIGHT = 1700.0f;

    engine::RectTransform* content = nullptr;  // the scroll content, anchored at its bottom edge
    engine::ScrollRect* scroll = nullptr;
    engine::Prefab blockTemplate = MarkerBlock();
    float blockHeight = BLOCK_HEIGHT;
    int numberOfLevel = 0;             // the next number to write
    LevelsRoom* levelsRoom = nullptr;  // opens a marker's rewards

    void Start() override;

    static int BlockCount(int points);
    // A block of ten markers (each a button with a number text and a padlock) and the trail dots between
    // them.
    static engine::Prefab MarkerBlock(float blockHeight = BLOCK_HEIGHT);
    // Centre of marker i of a block, from the block's centre.
    static engine::Vector2 MarkerPosition(int indexInBlock, float blockHeight);

  private:
    void DressMarker(engine::GameObject& marker, int level, int currentLevel);
};

}  // namespace game
