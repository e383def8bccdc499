#pragma once
// Draws the frame at the engine's render point: every screen camera's renderables sorted by sorting
// layer and order, then the screen passes (interface canvases) in their order. Also answers
// screenshots, read-backs and render-to-texture requests.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/EngineSystem.h"

namespace engine {

class Renderable;
class Camera;

// An engine system that draws over the world in screen pixels (the interface canvases); the render
// system finds every system implementing it.
class IScreenPass {
  public:
    virtual ~IScreenPass() = default;
    virtual int passOrder() const = 0;
    // The context's view maps screen pixels (origin bottom-left, y up) to the device.
    virtual void DrawScreen(RenderContext& context) = 0;
};

class RenderSystem : public EngineSystem {
  public:
    explicit RenderSystem(Engine& engine);
    ~RenderSystem() override;

    int order() const override { return 1000; }
    void Render() override;

    // The platform's drawing surface; without one nothing is drawn.
    void SetDevice(RenderDevice* device);
    // Whether the render point draws a frame. Headless runs switch it off: nobody looks at those frames,
    // and screenshots draw a fresh one anyway.
    bool drawEveryFrame = true;
    RenderDevice* device() const { return device_; }

    // Draws a whole frame to the screen target (what Render() does).
    void DrawFrame();
    // Draws a fresh frame and copies it into the texture (bottom row first).
    bool CaptureFrame(Texture& into);
    // Draws a fresh frame and writes it as a PNG.
    bool Screenshot(const std::string& path);
    // Draws one camera into its target texture (or the screen target).
    void RenderCamera(const Camera& camera);
    // Reads an area of a render texture back into a texture.
    bool ReadPixels(RenderTexture& source, int x, int y, int width, int height, Texture& into);
    // Draws arbitrary content in pixel space into a render texture (cleared first).
    bool DrawToTexture(RenderTexture& target, Color clear, const std::function<void(RenderContext&)>& draw);

    // --- registries kept by the components themselves ---
    void Register(Renderable& renderable);
    void Unregister(Renderable& renderable);
    void RegisterCamera(Camera& camera);
    void UnregisterCamera(Camera& camera);
    Camera* mainCamera() const;
    const std::vector<Camera*>& cameras() const { return cameras_; }

    // Statistics of the last frame.
    int lastDrawCalls() const { return lastDrawCalls_; }
    int lastRenderableCount() const { return lastRenderableCount_; }

  private:
    void DrawCameraView(const Camera& camera, int targetWidth, int targetHeight);
    void DrawScreenPasses();
    void EnsureContext();

    RenderDevice* device_ = nullptr;
    std::unique_ptr<RenderContext> context_;
    std::vector<Renderable*> renderables_;
    struct DrawItem {
        Renderable* renderable;
        float z;
    };
    std::vector<DrawItem> sorted_;  // reused each frame
    std::vector<Camera*> cameras_;
    std::vector<Camera*> screenCameras_;  // reused each frame
    std::vector<IScreenPass*> passes_;
    uint64_t nextRegistration_ = 1;
    int lastDrawCalls_ = 0;
    int lastRenderableCount_ = 0;
};

}  // namespace engine
