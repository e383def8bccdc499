#pragma once
// The falling shape and the settled blocks of the falling-blocks board: the seven shapes, moving and
// turning them inside the 12 x 23 grid, and the row bookkeeping. A plain object the board owns.
#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "game/minigames/blocks/MiniGame3Box.h"

namespace game {

class MiniGame3Shape {
  public:
    static constexpr int COLUMNS = 12;
    static constexpr int ROWS = 23;
    static constexpr int TOP_ROW = ROWS - 1;
    static constexpr int FULL_ROW = (1 << COLUMNS) - 1;  // 4095
    static constexpr int COLOURS = 6;
    static constexpr int DRAWN_TYPES = 6;  // the seventh shape exists but is never drawn
    using Cells = std::vector<engine::Vector2>;

    std::vector<MiniGame3Box*> shapeObjects;  // the falling shape's four blocks, in point order
    std::vector<MiniGame3Box*> gridObjects;   // every settled block
    std::array<int, ROWS> rowValues{};        // bit x set: column x of that row holds a settled block
    int shapeType = 0;
    int shapeColor = 0;
    int nextShapeType = 1;
    int nextShapeColor = 0;
    bool isRotated = false;  // two-position shapes turn back the other way
    MiniGame3Box* box = nullptr;

    // The points of a shape type (1 to 7) relative to the spawn cell, in point order.
    static const std::array<engine::Vector2, 4>& Points(int type);
    void DrawNextShape(engine::Random& random);
    // Inside the columns, at or above row 0 (no upper limit here) and off every settled block.
    bool IsValid(const Cells& cells) const;
    Cells ShapeCells() const;
    // Moves the falling shape by a whole-cell offset when it fits; false leaves it.
    bool Move(engine::Vector2 offset);
    // One turning attempt by the shape's rule; false (and no change) when the turned cells do not fit.
    bool Rotate();
    // The falling shape's blocks join the settled ones and set their row bits; true when one of them
    // reached the top row.
    bool Settle();
    // Takes a completed row out: its blocks (returned) leave the settled list, the blocks and row
    // values above move one row down and the top row empties.
    std::vector<MiniGame3Box*> RemoveRow(int row);
    bool IsFull(int row) const { return rowValues[static_cast<size_t>(row)] == FULL_ROW; }
};

}  // namespace game
