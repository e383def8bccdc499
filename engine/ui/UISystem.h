#pragma once
// The interface's engine system: lays out the canvases, routes touches to widgets as pointer events
// (topmost widget first; the raw touches stay untouched for everyone else), answers "is this point over
// the interface" for Input, and draws the canvases over the world in their sorting order.

#include <vector>

#include "engine/core/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/EngineSystem.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;

class UISystem : public EngineSystem, public IScreenPass {
  public:
    explicit UISystem(Engine& engine);
    ~UISystem() override;

    int order() const override { return -100; }
    void AfterInput() override;
    int passOrder() const override { return 0; }
    void DrawScreen(RenderContext& context) override;

    void RegisterCanvas(Canvas& canvas);
    void UnregisterCanvas(Canvas& canvas);

    // The topmost graphic's object under a screen point that touches can hit, or null.
    GameObject* Raycast(Vector2 screen);
    // The object a tap at this point would click (the nearest click handler at or above the hit).
    GameObject* ClickTargetAt(Vector2 screen);
    // Sizes, anchors, layout groups and fitters; runs before events and before drawing.
    void UpdateLayout();
    // Movement in pixels before a press turns into a drag (10 px at 160 dpi, more on denser screens).
    float dragThreshold() const;
    // The event data of a finger that is down, or null.
    const PointerEventData* pointer(int pointerId) const;

  private:
    struct Layer {
        Canvas* canvas;
        int order;
        uint64_t index;
    };
    struct Visit;  // walk state (matrix, alpha, raycast blocking, clip)
    void CollectLayers();
    void Walk(GameObject& object, const Visit& parent, bool layerRoot, Canvas& layerCanvas,
              RenderContext* draw, const Vector2* probe, GameObject*& hit);
    Visit LayerStart(Canvas& canvas) const;
    void LayoutTree(GameObject& object);
    void ProcessTouch(const Touch& touch);
    void Release(PointerEventData& data, bool canceled);
    void UpdateHover(PointerEventData& data, GameObject* now);
    PointerEventData& PointerFor(int id);

    std::vector<Canvas*> canvases_;
    std::vector<Layer> layers_;  // reused
    std::vector<PointerEventData> pointers_;
    std::vector<GameObject*> resized_;  // reused by the layout pass
    uint64_t nextIndex_ = 1;
};

}  // namespace engine
