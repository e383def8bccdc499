#pragma once
// Shows the frames of the engine's software device in a window that has no accelerated renderer.

#include <memory>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SoftwareRenderDevice;

class SdlWindowPresenter {
  public:
    // Null after a log line when the window cannot get even a software renderer.
    static std::unique_ptr<SdlWindowPresenter> Create(SDL_Window* window);
    ~SdlWindowPresenter();
    SdlWindowPresenter(const SdlWindowPresenter&) = delete;
    SdlWindowPresenter& operator=(const SdlWindowPresenter&) = delete;

    // The window's size in pixels (the software device's size).
    void OutputSize(int& width, int& height) const;
    void Present(const SoftwareRenderDevice& device);

  private:
    SdlWindowPresenter() = default;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* frame_ = nullptr;
    int frameWidth_ = 0;
    int frameHeight_ = 0;
};

}  // namespace engine
