#pragma once
// Keeps static walls exactly along the camera's view edges (left and right, optionally top and bottom),
// so balls and props stay on screen whatever the screen's aspect. The walls are edge colliders on this
// object; they follow screen resizes and camera moves at every physics step.

#include <array>

#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {

class ScreenEdgeWalls : public Component {
  public:
    enum Side { LEFT, RIGHT, BOTTOM, TOP };

    Handle<Camera> camera;  // empty: the main camera
    bool topAndBottom = false;
    float overhang = 1.0f;  // how far each wall reaches past the view's corners
    PhysicsMaterial2D material;

    void Awake() override;
    void Start() override { Refresh(); }
    void FixedUpdate() override { Refresh(); }

    // Places the walls for the camera's current view (nothing without a camera).
    void Refresh();
    // The view the walls were last placed for.
    Rect placedView() const { return placed_; }
    EdgeCollider2D* wall(Side side) const { return walls_[side].get(); }

  private:
    std::array<Handle<EdgeCollider2D>, 4> walls_;
    Rect placed_;
    bool hasPlaced_ = false;
    bool placedTopAndBottom_ = false;
};

}  // namespace engine
