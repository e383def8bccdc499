#pragma once
// The drawing surface the platform provides (an SDL renderer on a window, or the software device).
// Vertex positions arrive in device pixels, origin top-left, y down.

#include <optional>

#include "engine/core/Math.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

namespace engine {

struct DeviceVertex {
    float x, y;  // device pixels, origin top-left
    Color32 color;
    float u, v;  // as Texture stores rows: v = 0 at the first row in memory (the bottom row)
};

class RenderDevice {
  public:
    virtual ~RenderDevice() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual void Clear(Color color) = 0;
    // Triangles with an optional texture (null = solid colour); the device uploads a texture the first
    // time it sees it and again whenever its version changes.
    virtual void DrawGeometry(const Texture* texture, const DeviceVertex* vertices, int vertexCount,
                              const int* indices, int indexCount) = 0;
    // Clip rectangle in device pixels (x, y from the top-left) or none.
    virtual void SetClip(std::optional<Rect> clip) = 0;
    // Redirects drawing into an offscreen target (null = back to the screen); width() and height()
    // follow the current target.
    virtual bool SetTarget(RenderTexture* target) = 0;
    // Copies an area of the current target (x, y from the bottom-left, in pixels) into the texture,
    // which is resized to the area; false when the device cannot read back.
    virtual bool ReadPixels(int x, int y, int width, int height, Texture& into) = 0;
};

}  // namespace engine
