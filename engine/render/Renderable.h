#pragma once
// Base of every component the render system draws in the world (sprites, rigs, particles).
// Enabled renderables on active objects register themselves with the render system, which draws them
// through the main camera ordered by sorting layer, then sorting order, then registration order.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class RenderContext;

class Renderable : public Component {
  public:
    ~Renderable() override;

    int sortingLayer = 0;  // the layer's value (see SortingLayers)
    int sortingOrder = 0;
    void SetSortingLayer(std::string_view name);

    // Draws in world units; the context is already set to the camera's view.
    virtual void Draw(RenderContext& context) = 0;
    // World bounds for skipping what the camera cannot see; none = always drawn.
    virtual std::optional<Rect> worldBounds() const { return std::nullopt; }

    void OnEnable() override;
    void OnDisable() override;

    // Position in the registration order (ties between equal layer and order keep this order).
    uint64_t registrationIndex() const { return registrationIndex_; }

  private:
    friend class RenderSystem;
    class RenderSystem* system_ = nullptr;  // where this renderable is registered
    uint64_t registrationIndex_ = 0;
};

}  // namespace engine
