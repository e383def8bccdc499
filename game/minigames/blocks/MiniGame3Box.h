#pragma once
// One block of the falling-blocks board: the cell it stands in and the picture's place for that cell.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace game {

class MiniGame3Box : public engine::Component {
  public:
    engine::Vector2 _index;            // its cell (x from the left, y from the bottom), whole values
    engine::Vector2 _initialPosition;  // world centre of cell (0, 0) minus half a block
    engine::Vector2 blockSize{1, 1};   // world size of one cell
    float depth = -1.0f;
    float _delay = 1.0f;  // kept with the block; the board does not use it

    engine::Vector2 index() const { return _index; }
    void SetIndex(engine::Vector2 cell) { _index = cell; }
    // Where the picture of cell (x, y) stands.
    engine::Vector3 CellPosition(engine::Vector2 cell) const;
    // Moves the picture to its cell now.
    void PlaceAtIndex();
};

}  // namespace game
