#pragma once
// An interface picture: a sprite (or a plain colour), optionally 9-sliced for rounded panels, tiled,
// or partly filled (gauges: horizontal, vertical, or radial from a chosen edge).

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Where a fill starts. Horizontal: Left or Right; vertical: Bottom or Top; radial: any of the four.
enum class FillOrigin { Bottom, Right, Top, Left };

class Image : public Graphic {
  public:
    Image() = default;
    explicit Image(SpritePtr s) : sprite(std::move(s)) {}

    SpritePtr sprite;
    // Shown instead of sprite while set, leaving sprite as assigned.
    SpritePtr overrideSprite;
    ImageType type = ImageType::Simple;
    // Horizontal and vertical fills of a sprite with borders keep its round ends (the panel is cut, not
    // squeezed); radial fills show the plain picture.
    FillMethod fillMethod = FillMethod::Radial360;
    FillOrigin fillOrigin = FillOrigin::Top;
    bool fillClockwise = true;
    float fillAmount = 1.0f;
    bool preserveAspect = false;
    // Scales how many canvas units a sliced border pixel takes (higher = thinner borders).
    float pixelsPerUnitMultiplier = 1.0f;
    // Touches hit only where the sprite's alpha is at least this (0 = the whole rectangle).
    float alphaHitTestMinimumThreshold = 0.0f;

    const SpritePtr& activeSprite() const { return overrideSprite ? overrideSprite : sprite; }
    // Sizes the rectangle to the sprite's pixels (100 pixels per unit = 1 canvas unit per pixel).
    void SetNativeSize();

    void DrawGraphic(RenderContext& context, const UIDrawArgs& args) override;
    bool HitTest(Vector2 localPoint, const Rect& rect) const override;

  private:
    Rect DrawnRect(const Rect& rect) const;
    float BorderScale() const;
    void DrawFilled(RenderContext& context, const Sprite* sprite, Rect rect, const Affine2D& m,
                    Color color) const;
    void DrawRadial(RenderContext& context, const Texture* texture, Rect uv, Rect rect, const Affine2D& m,
                    Color color) const;
};

}  // namespace engine
