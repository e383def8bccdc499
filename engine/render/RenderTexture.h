#pragma once
// An offscreen picture a camera renders into; its pixels come back to memory only on request
// (ReadPixels), so drawing into it every frame stays cheap.

#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

class RenderTexture;
using RenderTexturePtr = std::shared_ptr<RenderTexture>;

class RenderTexture {
  public:
    RenderTexture(int width, int height) : width_(width), height_(height) {}
    static RenderTexturePtr Create(int width, int height) {
        return std::make_shared<RenderTexture>(width, height);
    }
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    FilterMode filterMode = FilterMode::Bilinear;

    // The device's target (created on first use, kept with its contents between renders).
    Texture::DeviceCopy deviceCopy;

  private:
    int width_;
    int height_;
};

}  // namespace engine
