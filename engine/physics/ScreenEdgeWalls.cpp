/*
 * Creates four edge colliders in Awake and lays them along the camera's view in Refresh. Refresh
 * returns early while the view and the top-and-bottom choice are unchanged, so overhang and
 * material are read only when the walls are placed again.
 */
#include "engine/physics/ScreenEdgeWalls.h"

#include "engine/scene/GameObject.h"

namespace engine {

void ScreenEdgeWalls::Awake() {
    for (auto& wall : walls_) {
        EdgeCollider2D& edge = gameObject().AddComponent<EdgeCollider2D>();
        edge.points.clear();  // no wall until the view is known
        wall = &edge;
    }
    Refresh();
}

void ScreenEdgeWalls::Refresh() {
    Camera* view = camera ? camera.get() : Camera::main();
    if (!view) return;
    const Rect r = view->worldRect();
    if (hasPlaced_ && r == placed_ && placedTopAndBottom_ == topAndBottom) return;
    placed_ = r;
    hasPlaced_ = true;
    placedTopAndBottom_ = topAndBottom;

    const float left = r.x, right = r.x + r.width, bottom = r.y, top = r.y + r.height;
    const float o = overhang;
    // A view from (-5, -3) to (5, 3) with overhang 1 puts the left wall from (-5, -4) to (-5, 4).
    // The rows follow the order of Side.
    const std::array<std::array<Vector2, 2>, 4> ends{{{Vector2{left, bottom - o}, Vector2{left, top + o}},
                                                      {Vector2{right, bottom - o}, Vector2{right, top + o}},
                                                      {Vector2{left - o, bottom}, Vector2{right + o, bottom}},
                                                      {Vector2{left - o, top}, Vector2{right + o, top}}}};
    const Transform& t = transform();
    for (int side = LEFT; side <= TOP; ++side) {
        EdgeCollider2D* edge = walls_[static_cast<size_t>(side)].get();
        if (!edge) continue;
        edge->material = material;
        edge->points.clear();
        // The points are already cleared, so switching top and bottom off leaves those two
        // colliders without a line.
        if (side >= BOTTOM && !topAndBottom) continue;
        for (Vector2 p : ends[static_cast<size_t>(side)])
            edge->points.push_back(t.InverseTransformPoint(p).XY());
    }
}

}  // namespace engine
