#pragma once
// Base of the interface objects that draw something (images, texts): a colour, whether touches can hit
// it, and a tint that selectables use for their pressed and disabled looks.

#include "engine/core/Math.h"
#include "engine/render/Affine2D.h"
#include "engine/render/RenderContext.h"
#include "engine/scene/Component.h"

namespace engine {

class RectTransform;

// What a graphic needs to draw itself.
struct UIDrawArgs {
    Affine2D toScreen;           // its own space to screen pixels
    Rect rect;                   // its rectangle in its own space
    float alpha = 1.0f;          // the product of the canvas groups above it
    float pixelsPerUnit = 1.0f;  // screen pixels per canvas unit (the canvas scale)
};

class Graphic : public Component {
  public:
    Color color = Color::White();
    // False lets touches pass through this graphic.
    bool raycastTarget = true;
    // Multiplies the colour (a selectable's transition sets it).
    Color tint = Color::White();

    RectTransform* rectTransform() const;
    virtual void DrawGraphic(RenderContext& context, const UIDrawArgs& args) = 0;
    // Whether a point of its own space counts as a hit (inside the rectangle by default).
    virtual bool HitTest(Vector2 localPoint, const Rect& rect) const;

  protected:
    Color FinalColor(Color base, float alpha) const {
        return {base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * tint.a * alpha};
    }
};

}  // namespace engine
