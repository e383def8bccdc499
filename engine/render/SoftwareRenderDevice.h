#pragma once
// A render device that draws on the CPU into a pixel buffer: headless runs, screenshots, tests, and
// windows without a graphics driver. Triangles are filled with exact texel mapping (point or bilinear),
// vertex colour modulation and straight-alpha blending, as the accelerated renderer draws them.

#include <optional>
#include <vector>

#include "engine/render/RenderDevice.h"

namespace engine {

class SoftwareRenderDevice : public RenderDevice {
  public:
    SoftwareRenderDevice(int width, int height);
    SoftwareRenderDevice(const SoftwareRenderDevice&) = delete;
    SoftwareRenderDevice& operator=(const SoftwareRenderDevice&) = delete;

    int width() const override { return current_->width; }
    int height() const override { return current_->height; }
    void Clear(Color color) override;
    void DrawGeometry(const Texture* texture, const DeviceVertex* vertices, int vertexCount,
                      const int* indices, int indexCount) override;
    void SetClip(std::optional<Rect> clip) override;
    bool SetTarget(RenderTexture* target) override;
    bool ReadPixels(int x, int y, int width, int height, Texture& into) override;

    // A new screen size (the contents are cleared).
    void Resize(int width, int height);
    // The screen's pixels, top row first (what a window shows).
    const std::vector<Color32>& screenPixels() const { return screen_.pixels; }
    int screenWidth() const { return screen_.width; }
    int screenHeight() const { return screen_.height; }

    struct Surface {
        int width = 0;
        int height = 0;
        std::vector<Color32> pixels;  // top row first
    };

  private:
    // Returns this device's copy of the texture's pixels, refreshed when the texture was applied.
    const void* Upload(const Texture& texture);
    void FillTriangle(const void* uploaded, bool point, const DeviceVertex& a, const DeviceVertex& b,
                      const DeviceVertex& c);

    Surface screen_;
    Surface* current_ = &screen_;
    // The clip rectangle in whole pixels: x0, y0 inclusive, x1, y1 exclusive.
    int clipX0_ = 0, clipY0_ = 0, clipX1_ = 0, clipY1_ = 0;
    void ResetClip();
};

}  // namespace engine
