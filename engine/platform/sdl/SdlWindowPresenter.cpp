/*
 * Shows the software device's frames in a window through one streaming texture. Create makes the
 * renderer that the other methods rely on. Present uploads the pixels, keeps the texture from
 * frame to frame and replaces it when the device's size changes.
 */
#include "engine/platform/sdl/SdlWindowPresenter.h"

#include <SDL.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/render/SoftwareRenderDevice.h"

namespace engine {

std::unique_ptr<SdlWindowPresenter> SdlWindowPresenter::Create(SDL_Window* window) {
    std::unique_ptr<SdlWindowPresenter> presenter(new SdlWindowPresenter());
    presenter->renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!presenter->renderer_) {
        Log::Error(std::string("SDL: the window has no renderer at all: ") + SDL_GetError());
        return nullptr;
    }
    return presenter;
}

SdlWindowPresenter::~SdlWindowPresenter() {
    // The texture goes first, because destroying the renderer also frees its textures and would
    // leave frame_ dangling.
    if (frame_) SDL_DestroyTexture(frame_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
}

void SdlWindowPresenter::OutputSize(int& width, int& height) const {
    width = height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
}

void SdlWindowPresenter::Present(const SoftwareRenderDevice& device) {
    const int w = device.screenWidth(), h = device.screenHeight();
    if (!frame_ || frameWidth_ != w || frameHeight_ != h) {
        if (frame_) SDL_DestroyTexture(frame_);
        // RGBA32 takes four bytes a pixel, hence the row pitch below: 800 pixels make 3200 bytes.
        frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h);
        frameWidth_ = w;
        frameHeight_ = h;
        // With frame_ null, the next Present tries again even at the same size.
        if (!frame_) return;
    }
    // A straight copy: axis-aligned blits are exact in SDL's software renderer.
    SDL_UpdateTexture(frame_, nullptr, device.screenPixels().data(), w * 4);
    SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

}  // namespace engine
