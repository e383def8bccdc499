/*
 * Draws triangles, clears and reads back pixels through an accelerated SDL renderer, aimed at the
 * window or at a RenderTexture. Each texture carries its own cached SDL copy, tagged with this
 * device's State and a version, so pixels are uploaded only when the copy is missing, has the
 * wrong size or is out of date. Where custom blending works, colours are premultiplied by alpha on
 * the way in and converted back when read. The copies hold only a weak reference to State, which
 * lets a texture outlive the device.
 */
#include "engine/platform/sdl/SdlRenderDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

// The renderer and scratch buffers; shared so uploaded textures know whether it still exists.
struct SdlRenderDevice::State {
    SDL_Renderer* renderer = nullptr;
    // Pictures are uploaded premultiplied by alpha, so filtering never darkens their edges (as the
    // software device draws them); BLEND is the fallback where custom blending is missing.
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    bool premultiplied = false;
    // Both vectors are scratch space kept to save allocations. rows serves uploads and read-backs
    // alike, so its contents mean nothing after a call returns.
    std::vector<SDL_Vertex> vertices;
    std::vector<Color32> rows;
    ~State() {
        if (renderer) SDL_DestroyRenderer(renderer);
    }
};

namespace {
// One uploaded texture; destroyed with its Texture unless its renderer is already gone.
struct UploadedTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    // Expires together with the State. SDL frees a renderer's textures along with the renderer, so
    // destroying one afterwards would free it twice.
    std::weak_ptr<void> owner;
    ~UploadedTexture() {
        if (texture && !owner.expired()) SDL_DestroyTexture(texture);
    }
};

SDL_ScaleMode ScaleModeOf(FilterMode mode) {
    return mode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
}

// Returns the cached SDL texture when it belongs to this renderer and has the wanted size.
UploadedTexture* Cached(Texture::DeviceCopy& copy, const void* state, int width, int height) {
    if (copy.device != state || !copy.handle) return nullptr;
    // The cast relies on the device check above: copies tagged with this State come from
    // MakeUploaded.
    auto* up = static_cast<UploadedTexture*>(copy.handle.get());
    if (up->width != width || up->height != height) return nullptr;
    return up;
}

std::shared_ptr<UploadedTexture> MakeUploaded(SDL_Renderer* renderer, SDL_BlendMode blend,
                                              const std::shared_ptr<void>& owner, int access, int width,
                                              int height) {
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, width, height);
    if (!t) {
        Log::Once("sdl-texture-create", LogLevel::Error,
                  std::string("SDL: cannot create a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, blend);
    auto up = std::make_shared<UploadedTexture>();
    up->texture = t;
    up->width = width;
    up->height = height;
    up->owner = owner;
    return up;
}
}  // namespace

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::CreateForWindow(SDL_Window* window) {
    // The constructor is private, so std::make_unique cannot call it.
    std::unique_ptr<SdlRenderDevice> device(new SdlRenderDevice());
    device->window_ = window;
    auto state = std::make_shared<State>();
    state->renderer = SDL_CreateRenderer(
        window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC);
    if (!state->renderer) {
        Log::Warning(std::string("SDL: no accelerated renderer: ") + SDL_GetError());
        return nullptr;
    }
    // The result is source + destination * (1 - source alpha), for colour and alpha alike. The
    // source is not multiplied by alpha again: white at alpha 128 arrives as 128, and over black
    // it stays 128.
    const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    // Setting the mode doubles as the support test. A renderer that refuses it gets plain BLEND,
    // and the flag then turns off premultiplying everywhere else.
    state->premultiplied = SDL_SetRenderDrawBlendMode(state->renderer, premultiplied) == 0;
    state->blend = state->premultiplied ? premultiplied : SDL_BLENDMODE_BLEND;
    if (!state->premultiplied) SDL_SetRenderDrawBlendMode(state->renderer, SDL_BLENDMODE_BLEND);
    device->state_ = std::move(state);
    return device;
}

SdlRenderDevice::~SdlRenderDevice() {
    state_.reset();  // destroys the renderer (and with it every texture it made)
}

int SdlRenderDevice::width() const {
    // While a render texture is the target its size is the drawing size, and ReadPixels relies on
    // this to flip rows.
    if (target_) return target_->width();
    int w = 0, h = 0;
    if (state_) SDL_GetRendererOutputSize(state_->renderer, &w, &h);
    return w;
}

int SdlRenderDevice::height() const {
    if (target_) return target_->height();
    int w = 0, h = 0;
    if (state_) SDL_GetRendererOutputSize(state_->renderer, &w, &h);
    return h;
}

void SdlRenderDevice::Clear(Color color) {
    if (!state_) return;
    // The clear overwrites pixels with blending off, so its colour must already be in the form
    // that drawn pixels have.
    const Color32 c = state_->premultiplied ? Premultiplied(Color32::From(color)) : Color32::From(color);
    SDL_Renderer* r = state_->renderer;
    // Clearing ignores the clip rectangle, as a camera's clear does.
    SDL_Rect clip;
    const SDL_bool clipped = SDL_RenderIsClipEnabled(r);
    if (clipped) SDL_RenderGetClipRect(r, &clip);
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
    SDL_RenderClear(r);
    SDL_SetRenderDrawBlendMode(r, state_->blend);
    if (clipped) SDL_RenderSetClipRect(r, &clip);
}

SDL_Texture* SdlRenderDevice::Upload(const Texture& texture) {
    // SDL cannot create an empty texture; the null result makes DrawGeometry skip the draw.
    if (texture.width() <= 0 || texture.height() <= 0) return nullptr;
    Texture::DeviceCopy& copy = texture.deviceCopy;
    UploadedTexture* up = Cached(copy, state_.get(), texture.width(), texture.height());
    if (!up) {
        auto made = MakeUploaded(state_->renderer, state_->blend, state_, SDL_TEXTUREACCESS_STATIC,
                                 texture.width(), texture.height());
        if (!made) return nullptr;
        up = made.get();
        copy.device = state_.get();
        copy.handle = std::move(made);
        // The new SDL texture has no pixels yet, and version 0 makes the comparison below upload
        // them for a texture whose own version is not 0.
        copy.version = 0;
    }
    if (copy.version != texture.version()) {
        // Rows are uploaded in memory order (bottom row first); vertex v follows the same order.
        const std::vector<Color32>& source = texture.GetPixels32();
        const Color32* pixels = source.data();
        // Premultiplying goes through the scratch buffer so the texture's own pixels stay
        // unchanged. A pixel of (200, 100, 0) at alpha 128 goes up as about (100, 50, 0).
        if (state_->premultiplied) {
            state_->rows.resize(source.size());
            std::transform(source.begin(), source.end(), state_->rows.begin(), Premultiplied);
            pixels = state_->rows.data();
        }
        SDL_UpdateTexture(up->texture, nullptr, pixels, texture.width() * 4);
        copy.version = texture.version();
    }
    // Set on every call, so a change of filterMode shows without a new upload.
    SDL_SetTextureScaleMode(up->texture, ScaleModeOf(texture.filterMode));
    return up->texture;
}

void SdlRenderDevice::DrawGeometry(const Texture* texture, const DeviceVertex* vertices, int vertexCount,
                                   const int* indices, int indexCount) {
    if (!state_ || clipEmpty_ || vertexCount <= 0 || indexCount <= 0) return;
    SDL_Texture* t = texture ? Upload(*texture) : nullptr;
    // A null texture means plain vertex colours, but a texture that could not be uploaded skips
    // the draw instead of showing untextured shapes.
    if (texture && !t) return;
    auto& out = state_->vertices;
    out.resize(static_cast<size_t>(vertexCount));
    for (int i = 0; i < vertexCount; ++i) {
        const DeviceVertex& v = vertices[i];
        // SDL multiplies vertex colour by texel. With both premultiplied the product is too:
        // alphas of 0.5 and 0.5 scale the colour by 0.25, the same as the resulting alpha.
        const Color32 c = state_->premultiplied ? Premultiplied(v.color) : v.color;
        out[static_cast<size_t>(i)] = {{v.x, v.y}, {c.r, c.g, c.b, c.a}, {v.u, v.v}};
    }
    SDL_RenderGeometry(state_->renderer, t, out.data(), vertexCount, indices, indexCount);
}

void SdlRenderDevice::SetClip(std::optional<Rect> clip) {
    if (!state_) return;
    clipEmpty_ = false;
    if (!clip) {
        SDL_RenderSetClipRect(state_->renderer, nullptr);
        return;
    }
    // Fractions are cut off, so a width of 10.7 becomes 10 and one of 0.6 becomes 0, which counts
    // as empty.
    const SDL_Rect r{static_cast<int>(clip->x), static_cast<int>(clip->y), static_cast<int>(clip->width),
                     static_cast<int>(clip->height)};
    clipEmpty_ = r.w <= 0 || r.h <= 0;  // SDL would read an empty rectangle as "no clipping"
    // An empty clip leaves SDL's rectangle alone; DrawGeometry tests clipEmpty_ and draws nothing.
    if (!clipEmpty_) SDL_RenderSetClipRect(state_->renderer, &r);
}

SDL_Texture* SdlRenderDevice::TargetFor(RenderTexture& target) {
    // No version is compared here because the contents come from drawing, not from uploads. A
    // changed size gives a new SDL texture without the earlier contents.
    Texture::DeviceCopy& copy = target.deviceCopy;
    UploadedTexture* up = Cached(copy, state_.get(), target.width(), target.height());
    if (!up) {
        auto made = MakeUploaded(state_->renderer, state_->blend, state_, SDL_TEXTUREACCESS_TARGET,
                                 target.width(), target.height());
        if (!made) return nullptr;
        up = made.get();
        copy.device = state_.get();
        copy.handle = std::move(made);
    }
    SDL_SetTextureScaleMode(up->texture, ScaleModeOf(target.filterMode));
    return up->texture;
}

bool SdlRenderDevice::SetTarget(RenderTexture* target) {
    if (!state_) return false;
    SDL_Texture* t = nullptr;
    if (target) {
        t = TargetFor(*target);
        if (!t) return false;
    }
    // SDL is asked as well because a resized RenderTexture keeps its address but gets a new SDL
    // texture, which must be bound again.
    if (target == target_ && SDL_GetRenderTarget(state_->renderer) == t) return true;
    // A clip does not carry over to another target, so callers set it again after a switch. If the
    // switch then fails, target_ stays the same but the clip is already gone.
    SDL_RenderSetClipRect(state_->renderer, nullptr);
    clipEmpty_ = false;
    if (SDL_SetRenderTarget(state_->renderer, t) != 0) {
        Log::Once("sdl-target", LogLevel::Error,
                  std::string("SDL: cannot render to a texture: ") + SDL_GetError());
        return false;
    }
    target_ = target;
    return true;
}

bool SdlRenderDevice::ReadPixels(int x, int y, int width, int height, Texture& into) {
    if (!state_ || width <= 0 || height <= 0) return false;
    // Taken from the current target, so the flip fits whatever is being read. With a full height
    // of 960, y 100 and height 60, SDL's top row is 960 - 100 - 60 = 800.
    const int fullHeight = this->height();
    // SDL counts rows from the top; callers count from the bottom.
    const SDL_Rect area{x, fullHeight - y - height, width, height};
    auto& rows = state_->rows;
    rows.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    if (SDL_RenderReadPixels(state_->renderer, &area, SDL_PIXELFORMAT_RGBA32, rows.data(), width * 4) != 0) {
        Log::Once("sdl-read", LogLevel::Error,
                  std::string("SDL: cannot read pixels back: ") + SDL_GetError());
        return false;
    }
    // Resized only after the read succeeded, so a failure leaves the caller's texture untouched.
    if (into.width() != width || into.height() != height) into.Resize(width, height);
    auto& pixels = into.pixels();
    const size_t rowBytes = static_cast<size_t>(width) * sizeof(Color32);
    for (int row = 0; row < height; ++row)
        std::memcpy(pixels.data() + static_cast<size_t>(height - 1 - row) * static_cast<size_t>(width),
                    rows.data() + static_cast<size_t>(row) * static_cast<size_t>(width), rowBytes);
    // The caller gets ordinary colours back. At low alpha they are approximate, since
    // premultiplying to 8 bits has already lost detail.
    if (state_->premultiplied) std::transform(pixels.begin(), pixels.end(), pixels.begin(), Unpremultiplied);
    into.Apply();
    return true;
}

void SdlRenderDevice::Present() {
    if (state_ && window_) SDL_RenderPresent(state_->renderer);
}

}  // namespace engine
