#pragma once
// An interface layer over the world in screen space. A root canvas scales a 1080 x 1920 reference layout
// to the screen (blending width and height matching); a nested canvas can draw on its own sorting order.

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/render/Affine2D.h"
#include "engine/scene/Component.h"

namespace engine {

class UISystem;

class Canvas : public Component {
  public:
    Vector2 referenceResolution{1080.0f, 1920.0f};
    // 0 matches the width, 1 the height; between blends them logarithmically.
    float matchWidthOrHeight = 0.5f;
    // Root canvases always sort; a nested canvas sorts on its own only with overrideSorting.
    bool overrideSorting = false;
    int sortingOrder = 0;

    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // Size of a root canvas in canvas units (the screen divided by the scale factor).
    Vector2 canvasSize() const;
    // Whether this canvas draws as its own layer (root, or nested with overrideSorting).
    bool sortsOnItsOwn() const { return overrideSorting || isRootCanvas(); }
    // Root canvases map their space (origin at the screen centre) to screen pixels.
    Affine2D RootToScreen() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    ~Canvas() override;

    // Order in which canvases became enabled, the tie-break between equal sorting orders.
    uint64_t registrationIndex() const { return registrationIndex_; }

  private:
    friend class UISystem;
    UISystem* system_ = nullptr;
    uint64_t registrationIndex_ = 0;
};

}  // namespace engine
