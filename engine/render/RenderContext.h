#pragma once
// What a Renderable may call while the render system draws it: sprite and texture quads, simple
// filled shapes, raw triangles and rectangular clipping. Coordinates are in the current space: world
// units for world renderables, canvas pixels (origin bottom-left, y up) for interface widgets.
// Consecutive draws with the same texture are batched; buffers are reused between frames.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Affine2D.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"

namespace engine {

class Camera;

struct Vertex {
    Vector2 position;  // in the current space (converted to device pixels when submitted)
    Color color;
    Vector2 uv;  // 0..1, v = 0 at the texture's bottom row
};

class RenderContext {
  public:
    explicit RenderContext(RenderDevice& device);

    // --- sprites and textures ---
    // Draws a sprite with its pivot at the transform's origin, one world unit per pixelsPerUnit pixels.
    void DrawSprite(const Sprite& sprite, const Affine2D& transform, Color color = Color::White(),
                    bool flipX = false, bool flipY = false);
    void DrawSprite(const Sprite& sprite, Vector2 position, float rotationDegrees, Vector2 scale,
                    Color color = Color::White(), bool flipX = false, bool flipY = false);
    // Maps the normalised rectangle uv (x, y, width, height) of a texture onto localRect, then transforms it.
    void DrawTexture(const Texture* texture, Rect uv, Rect localRect, const Affine2D& transform,
                     Color color = Color::White());
    // Like DrawTexture, but uv counts in repeats of `region` (a normalised part of the texture, the whole
    // texture by default) and may extend past 0..1: the region repeats (scrolling backgrounds).
    void DrawTextureRepeated(const Texture& texture, Rect uv, Rect localRect, const Affine2D& transform,
                             Color color = Color::White(), Rect region = {0, 0, 1, 1});

    // --- simple shapes (particles, placeholders, gauges) ---
    void DrawRect(Rect rect, Color color, const Affine2D& transform = Affine2D::Identity());
    void DrawCircle(Vector2 center, float radius, Color color,
                    const Affine2D& transform = Affine2D::Identity());
    void DrawRoundedRect(Rect rect, float radius, Color color,
                         const Affine2D& transform = Affine2D::Identity());

    // --- raw geometry; indices refer to this call's vertices; texture may be null (solid colour) ---
    void DrawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount);

    // --- clipping to a rectangle in the current space (axis-aligned on screen); nests by intersection ---
    void PushClipRect(Rect rect);
    void PopClipRect();

    // --- the current space ---
    // Maps the current space to device pixels (top-left origin, y down).
    const Affine2D& view() const { return view_; }
    void SetView(const Affine2D& view);
    // Device pixels per unit of the current space (for choosing curve detail).
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // The camera of the world pass (null while drawing interface canvases).
    const Camera* camera() const { return camera_; }
    void SetCamera(const Camera* camera) { camera_ = camera; }
    int deviceWidth() const;
    int deviceHeight() const;

    // Sends batched geometry to the device.
    void Flush();
    // Drawing statistics since the last ResetStats (tests and benchmarks).
    int drawCalls() const { return drawCalls_; }
    void ResetStats() { drawCalls_ = 0; }

  private:
    void Push(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
              int indexCount);
    void PushQuad(const Texture* texture, const Vector2 corners[4], const Vector2 uvs[4], Color color);
    void ApplyClip();
    // A smooth white disc texture of at least this radius in device pixels (shared by circles and
    // rounded rectangles, so their edges are anti-aliased and they batch together).
    const Texture& DiscFor(float radiusPixels);

    RenderDevice& device_;
    Affine2D view_;
    float pixelsPerUnit_ = 1.0f;
    const Camera* camera_ = nullptr;
    const Texture* batchTexture_ = nullptr;
    std::vector<DeviceVertex> batchVertices_;
    std::vector<int> batchIndices_;
    TexturePtr discs_[3];
    struct DeviceRect {
        int x, y, w, h;
    };
    std::vector<DeviceRect> clips_;
    int drawCalls_ = 0;
};

}  // namespace engine
