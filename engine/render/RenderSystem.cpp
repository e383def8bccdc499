/*
 * Draws frames from registered cameras and renderables, then the screen passes, through one render
 * context built on demand for the current device. A frame selects the screen target, draws its
 * cameras from lowest to highest depth, each with its own culled and sorted list, and finishes
 * with the passes in pixel space. Drawing into a texture follows the same pattern: select the
 * target, draw, flush, return to the screen. Components are held as plain pointers, so they must
 * unregister before they are destroyed.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderable.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {
// Maps pixels with the origin bottom-left, y up, onto device pixels (origin top-left).
Affine2D PixelView(int height) {
    // With a height of 600, y 0 maps to 600 and y 600 maps to 0.
    return {1, 0, 0, -1, 0, static_cast<float>(height)};
}

bool Overlaps(const Rect& a, const Rect& b) {
    // Touching edges count as overlapping, so bounds of zero width or height inside the view are
    // kept.
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}
}  // namespace

RenderSystem::RenderSystem(Engine& engine) : EngineSystem(engine) {}

RenderSystem::~RenderSystem() {
    // Clears the back pointers so components that outlive the system don't keep a pointer to it.
    for (Renderable* r : renderables_) r->system_ = nullptr;
    for (Camera* c : cameras_) c->system_ = nullptr;
}

void RenderSystem::SetDevice(RenderDevice* device) {
    device_ = device;
    // The context holds a reference to its device, so it is dropped here and EnsureContext builds
    // a new one for the next draw.
    context_.reset();
}

void RenderSystem::EnsureContext() {
    if (!context_ && device_) context_ = std::make_unique<RenderContext>(*device_);
}

void RenderSystem::Render() {
    if (device_ && drawEveryFrame) DrawFrame();
}

void RenderSystem::Register(Renderable& renderable) {
    if (renderable.system_ == this) return;
    renderable.system_ = this;
    // Indices only grow, so a renderable that unregisters and registers again moves behind its
    // equals in the drawing order.
    renderable.registrationIndex_ = nextRegistration_++;
    renderables_.push_back(&renderable);
}

void RenderSystem::Unregister(Renderable& renderable) {
    if (renderable.system_ != this) return;
    renderable.system_ = nullptr;
    std::erase(renderables_, &renderable);
}

void RenderSystem::RegisterCamera(Camera& camera) {
    if (camera.system_ == this) return;
    camera.system_ = this;
    cameras_.push_back(&camera);
}

void RenderSystem::UnregisterCamera(Camera& camera) {
    if (camera.system_ != this) return;
    camera.system_ = nullptr;
    std::erase(cameras_, &camera);
}

// The first registered camera with the tag wins whatever its depth. Otherwise the greatest depth
// wins, and equal depths go to the earlier registered one. Cameras drawing into a texture don't
// count.
Camera* RenderSystem::mainCamera() const {
    Camera* best = nullptr;
    for (Camera* c : cameras_) {
        if (c->targetTexture || !c->isActiveAndEnabled()) continue;
        if (c->gameObject().CompareTag("MainCamera")) return c;
        if (!best || c->depth > best->depth) best = c;
    }
    return best;
}

void RenderSystem::DrawCameraView(const Camera& camera, int targetWidth, int targetHeight) {
    CameraView view = camera.view();
    view.screenWidth = targetWidth;
    view.screenHeight = targetHeight;
    const float ppu = view.pixelsPerUnit();
    const Rect world = view.worldRect();
    if (camera.clearFlags == CameraClear::SolidColor) device_->Clear(camera.backgroundColor);
    // Puts the world rectangle's top-left corner at device (0, 0). With 50 pixels per unit, a left
    // edge of -8 and a top of 4.5, the offsets are 400 and 225, so both map to 0.
    context_->SetView({ppu, 0, 0, -ppu, -world.x * ppu, (world.y + world.height) * ppu});
    context_->SetCamera(&camera);

    sorted_.clear();
    for (Renderable* r : renderables_) {
        if (!r->isActiveAndEnabled() || !camera.Sees(r->gameObject())) continue;
        // A renderable without bounds is never culled.
        if (auto bounds = r->worldBounds(); bounds && !Overlaps(*bounds, world)) continue;
        sorted_.push_back({r, r->transform().position().z});
    }
    // Layer, then order; ties draw the farther object (larger z) first, then the earlier registered.
    std::sort(sorted_.begin(), sorted_.end(), [](const DrawItem& x, const DrawItem& y) {
        const Renderable* a = x.renderable;
        const Renderable* b = y.renderable;
        if (a->sortingLayer != b->sortingLayer) return a->sortingLayer < b->sortingLayer;
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        if (x.z != y.z) return x.z > y.z;
        return a->registrationIndex() < b->registrationIndex();
    });
    for (const DrawItem& item : sorted_) item.renderable->Draw(*context_);
    lastRenderableCount_ += static_cast<int>(sorted_.size());
    // The batch must go out while this camera's target is still selected, since callers may switch
    // it right after.
    context_->Flush();
    context_->SetCamera(nullptr);
}

void RenderSystem::DrawScreenPasses() {
    passes_.clear();
    engine().ForEachSystem([this](EngineSystem& system) {
        if (auto* pass = dynamic_cast<IScreenPass*>(&system)) passes_.push_back(pass);
    });
    // The stable sort keeps passes of equal order in the sequence the engine lists its systems.
    std::stable_sort(passes_.begin(), passes_.end(), [](const IScreenPass* a, const IScreenPass* b) {
        return a->passOrder() < b->passOrder();
    });
    context_->SetView(PixelView(device_->height()));
    for (IScreenPass* pass : passes_) pass->DrawScreen(*context_);
    context_->Flush();
}

void RenderSystem::DrawFrame() {
    if (!device_) return;
    EnsureContext();
    // Comes first because the device's width and height follow the current target.
    device_->SetTarget(nullptr);
    context_->ResetStats();
    lastRenderableCount_ = 0;

    screenCameras_.clear();
    for (Camera* c : cameras_)
        if (!c->targetTexture && c->isActiveAndEnabled()) screenCameras_.push_back(c);
    std::stable_sort(screenCameras_.begin(), screenCameras_.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    // When no camera is there to clear the screen first, a default colour does, so the previous
    // frame doesn't show through.
    if (screenCameras_.empty() || screenCameras_.front()->clearFlags != CameraClear::SolidColor)
        device_->Clear(Color::Hex(0x3A2E4F));
    for (Camera* c : screenCameras_) DrawCameraView(*c, device_->width(), device_->height());
    DrawScreenPasses();
    lastDrawCalls_ = context_->drawCalls();
}

bool RenderSystem::CaptureFrame(Texture& into) {
    if (!device_) return false;
    DrawFrame();
    return device_->ReadPixels(0, 0, device_->width(), device_->height(), into);
}

bool RenderSystem::Screenshot(const std::string& path) {
    // The initial size doesn't matter, as the read-back resizes the texture to the frame.
    auto frame = Texture::Create(1, 1);
    if (!CaptureFrame(*frame)) {
        Log::Error("Screenshot: the frame could not be read back");
        return false;
    }
    if (!frame->SavePNG(path)) {
        Log::Error("Screenshot: cannot write " + path);
        return false;
    }
    Log::Info("Screenshot written to " + path);
    return true;
}

void RenderSystem::RenderCamera(const Camera& camera) {
    if (!device_) return;
    EnsureContext();
    if (camera.targetTexture) {
        // If the target cannot be selected, nothing is drawn, so the camera's picture doesn't land
        // on the screen instead.
        if (!device_->SetTarget(camera.targetTexture.get())) return;
        DrawCameraView(camera, camera.targetTexture->width(), camera.targetTexture->height());
        device_->SetTarget(nullptr);
    } else {
        device_->SetTarget(nullptr);
        DrawCameraView(camera, device_->width(), device_->height());
    }
}

bool RenderSystem::ReadPixels(RenderTexture& source, int x, int y, int width, int height, Texture& into) {
    if (!device_ || !device_->SetTarget(&source)) return false;
    const bool ok = device_->ReadPixels(x, y, width, height, into);
    // Returns to the screen whether or not the read succeeded.
    device_->SetTarget(nullptr);
    return ok;
}

bool RenderSystem::DrawToTexture(RenderTexture& target, Color clear,
                                 const std::function<void(RenderContext&)>& draw) {
    if (!device_) return false;
    EnsureContext();
    if (!device_->SetTarget(&target)) return false;
    device_->Clear(clear);
    context_->SetView(PixelView(target.height()));
    if (draw) draw(*context_);
    // Has to come before the target is switched back, or the remaining geometry would be drawn to
    // the screen. An empty draw function leaves the target just cleared.
    context_->Flush();
    device_->SetTarget(nullptr);
    return true;
}

}  // namespace engine
