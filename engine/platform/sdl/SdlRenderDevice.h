#pragma once
// The render device over an accelerated SDL renderer on a window. Textures are uploaded on first use and
// when their version changes. (Headless runs and windows without a graphics driver draw with the
// engine's SoftwareRenderDevice instead: SDL's software renderer maps texture coordinates of general
// triangles onto one texel less than asked, which loses the last texel column and row.)

#include <memory>
#include <optional>

#include "engine/render/RenderDevice.h"

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Texture;

namespace engine {

class SdlRenderDevice : public RenderDevice {
  public:
    // An accelerated renderer for the window; null after a log line when there is none.
    static std::unique_ptr<SdlRenderDevice> CreateForWindow(SDL_Window* window);
    ~SdlRenderDevice() override;

    int width() const override;
    int height() const override;
    void Clear(Color color) override;
    void DrawGeometry(const Texture* texture, const DeviceVertex* vertices, int vertexCount,
                      const int* indices, int indexCount) override;
    void SetClip(std::optional<Rect> clip) override;
    bool SetTarget(RenderTexture* target) override;
    bool ReadPixels(int x, int y, int width, int height, Texture& into) override;

    void Present();

  private:
    struct State;
    SdlRenderDevice() = default;
    SDL_Texture* Upload(const Texture& texture);
    SDL_Texture* TargetFor(RenderTexture& target);

    std::shared_ptr<State> state_;  // the live renderer; cached textures check it before releasing
    SDL_Window* window_ = nullptr;
    RenderTexture* target_ = nullptr;
    bool clipEmpty_ = false;
};

}  // namespace engine
