/*
 * Keeps the rules of the board: which cells a shape covers, whether it may move or turn, and what
 * happens when it settles or a row goes. A falling shape's blocks stay in shapeObjects until
 * Settle passes them to gridObjects, so a move never collides with itself. Settled blocks are
 * recorded twice, by their cells and by a bit mask per row, and both must change together.
 */
#include "game/minigames/blocks/MiniGame3Shape.h"

#include <algorithm>
#include <cmath>

namespace game {

using engine::Vector2;

namespace {
// Cells are floats, so they are rounded before comparing; plain truncation would turn 2.9999 into
// 2.
int Whole(float value) {
    return static_cast<int>(std::lround(value));
}

bool SameCell(Vector2 a, Vector2 b) {
    return Whole(a.x) == Whole(b.x) && Whole(a.y) == Whole(b.y);
}

// An offset of (1, 0), right of the origin, becomes (0, -1), below it.
Vector2 Clockwise(Vector2 cell, Vector2 origin) {
    const Vector2 d{cell.x - origin.x, cell.y - origin.y};
    return {origin.x + d.y, origin.y - d.x};
}

Vector2 Anticlockwise(Vector2 cell, Vector2 origin) {
    const Vector2 d{cell.x - origin.x, cell.y - origin.y};
    return {origin.x - d.y, origin.y + d.x};
}
}  // namespace

const std::array<Vector2, 4>& MiniGame3Shape::Points(int type) {
    static const std::array<std::array<Vector2, 4>, 7> points = {{
        {{{1, 0}, {0, 0}, {0, 1}, {-1, 1}}},   // two offset pairs
        {{{-1, 0}, {0, 0}, {0, 1}, {1, 1}}},   // the same, mirrored
        {{{-1, 0}, {0, 0}, {0, 1}, {-1, 1}}},  // square
        {{{-2, 1}, {-1, 1}, {0, 1}, {1, 1}}},  // bar of four
        {{{0, 0}, {-1, 1}, {0, 1}, {1, 1}}},   // T
        {{{0, 1}, {0, 0}, {1, 0}, {2, 0}}},    // L
        {{{0, 1}, {0, 0}, {-1, 0}, {-2, 0}}},  // mirrored L
    }};
    return points[static_cast<size_t>(std::clamp(type, 1, 7) - 1)];
}

void MiniGame3Shape::DrawNextShape(engine::Random& random) {
    nextShapeColor = random.Range(0, COLOURS);
    // The upper bound is left out of the draw, hence the + 1.
    nextShapeType = random.Range(1, DRAWN_TYPES + 1);
}

bool MiniGame3Shape::IsValid(const Cells& cells) const {
    for (Vector2 cell : cells) {
        // No upper limit on y here; Rotate tests the top itself.
        if (Whole(cell.x) < 0 || Whole(cell.x) >= COLUMNS || Whole(cell.y) < 0) return false;
        for (const MiniGame3Box* settled : gridObjects)
            if (SameCell(settled->index(), cell)) return false;
    }
    return true;
}

MiniGame3Shape::Cells MiniGame3Shape::ShapeCells() const {
    Cells cells;
    for (const MiniGame3Box* block : shapeObjects) cells.push_back(block->index());
    return cells;
}

bool MiniGame3Shape::Move(Vector2 offset) {
    Cells cells = ShapeCells();
    for (Vector2& cell : cells) cell = {cell.x + offset.x, cell.y + offset.y};
    if (cells.empty() || !IsValid(cells)) return false;
    // Cells are written only after all have passed, so a refused move changes nothing.
    for (size_t i = 0; i < cells.size(); ++i) shapeObjects[i]->SetIndex(cells[i]);
    return true;
}

bool MiniGame3Shape::Rotate() {
    if (shapeObjects.size() != 4 || shapeType == 3) return false;
    Cells cells = ShapeCells();
    const bool twoPositions = shapeType == 1 || shapeType == 2 || shapeType == 4;
    // Relies on the blocks keeping the order of Points: entry 2 of the T is (0, 1), the middle of
    // its bar.
    const Vector2 origin = cells[twoPositions ? 1 : 2];
    const bool clockwise = !twoPositions || !isRotated;
    if (twoPositions) isRotated = !isRotated;  // flips on every attempt, refused or not
    for (Vector2& cell : cells) cell = clockwise ? Clockwise(cell, origin) : Anticlockwise(cell, origin);
    for (Vector2 cell : cells)
        if (Whole(cell.x) > COLUMNS - 1 || Whole(cell.y) > TOP_ROW) return false;
    if (!IsValid(cells)) return false;
    for (size_t i = 0; i < cells.size(); ++i) shapeObjects[i]->SetIndex(cells[i]);
    return true;
}

bool MiniGame3Shape::Settle() {
    bool reachedTop = false;
    for (MiniGame3Box* block : shapeObjects) {
        const int x = Whole(block->index().x), y = Whole(block->index().y);
        if (y >= TOP_ROW) reachedTop = true;
        // One bit per column: blocks at x 0 and 3 give 1 + 8 = 9.
        if (y >= 0 && y < ROWS) rowValues[static_cast<size_t>(y)] |= 1 << x;
        gridObjects.push_back(block);
    }
    shapeObjects.clear();
    return reachedTop;
}

std::vector<MiniGame3Box*> MiniGame3Shape::RemoveRow(int row) {
    std::vector<MiniGame3Box*> removed;
    std::erase_if(gridObjects, [&](MiniGame3Box* block) {
        if (Whole(block->index().y) != row) return false;
        removed.push_back(block);
        return true;
    });
    // Removed blocks have left the list, so they keep their old cell while they blink.
    for (MiniGame3Box* block : gridObjects)
        if (Whole(block->index().y) > row) block->SetIndex({block->index().x, block->index().y - 1});
    // Upwards, so each mask is copied before it is overwritten: row 5 takes row 6, then 6 takes 7,
    // and the top becomes empty.
    for (int y = row; y < TOP_ROW; ++y)
        rowValues[static_cast<size_t>(y)] = rowValues[static_cast<size_t>(y + 1)];
    rowValues[TOP_ROW] = 0;
    return removed;
}

}  // namespace game
