/*
 * Turns a block's cell into the world position of its picture.
 */
#include "game/minigames/blocks/MiniGame3Box.h"

#include "engine/scene/Transform.h"

namespace game {

engine::Vector3 MiniGame3Box::CellPosition(engine::Vector2 cell) const {
    // The half reaches the cell's centre: corner -5.15, size 0.64 and cell 5 give -1.63.
    return {_initialPosition.x + blockSize.x * (0.5f + cell.x),
            _initialPosition.y + blockSize.y * (0.5f + cell.y), depth};
}

void MiniGame3Box::PlaceAtIndex() {
    transform().SetPosition(CellPosition(_index));
}

}  // namespace game
