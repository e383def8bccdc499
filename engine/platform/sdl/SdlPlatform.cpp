/*
 * Runs the engine on SDL: picks a render device, turns SDL events into touches, keys and window
 * state changes, and keeps the engine's screen size in step with the device. The constructor
 * settles on software drawing without a window, an accelerated renderer on a window, or software
 * drawing shown through a presenter. Attach dereferences device_, so it may only follow a
 * construction for which ok() is true. After that, PollEvents drains SDL's queue and Present shows
 * the finished frame. The mouse and fingers share one set of touch ids.
 */
#include "engine/platform/sdl/SdlPlatform.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/PlatformBackends.h"
#include "engine/platform/sdl/SdlImageCodec.h"
#include "engine/platform/sdl/SdlKeyMap.h"
#include "engine/platform/sdl/SdlTextRasterizer.h"
#include "engine/render/RenderHooks.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"

namespace engine {

// A failure returns early and leaves device_ null, which is how ok() reports it. The codec and
// text rasterizer are installed before the headless branch because offscreen runs get them too.
SdlPlatform::SdlPlatform(const PlatformOptions& options) : options_(options) {
    InstallSdlImageCodec();
    InstallSdlTextRasterizer(options_.assetDirectories);
    const int w = std::max(options_.windowWidth, 1), h = std::max(options_.windowHeight, 1);
    if (options_.headless) {
        UseSoftware(w, h);
        return;
    }
    // Touches stay touches and the mouse stays finger 0: no synthesised events either way.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("SDL: cannot start video: ") + SDL_GetError());
        return;
    }
    // Set only after the subsystems have started, since the destructor uses it to decide whether
    // to quit them.
    videoStarted_ = true;
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        Log::Error(std::string("SDL: cannot open a window: ") + SDL_GetError());
        return;
    }
    if (auto gpu = SdlRenderDevice::CreateForWindow(window_)) {
        // Borrowed from the device that device_ owns, and taken before the move empties gpu.
        accelerated_ = gpu.get();
        device_ = std::move(gpu);
        return;
    }
    presenter_ = SdlWindowPresenter::Create(window_);
    if (!presenter_) return;
    // The software buffer takes the size the presenter reports, because a high-DPI window can have
    // more pixels than its nominal size.
    int pw = w, ph = h;
    presenter_->OutputSize(pw, ph);
    UseSoftware(pw, ph);
}

void SdlPlatform::UseSoftware(int width, int height) {
    auto cpu = std::make_unique<SoftwareRenderDevice>(width, height);
    software_ = cpu.get();
    device_ = std::move(cpu);
}

SdlPlatform::~SdlPlatform() {
    // The engine may already be gone (it is often destroyed first); one engine lives at a time.
    if (engine_ && Engine::Current() == engine_) {
        // An engine that is still alive must let go of the device and the hooks before the device
        // is freed below, or it would use dangling pointers.
        if (auto* system = engine_->FindSystem<RenderSystem>()) system->SetDevice(nullptr);
        engine_->screenshotHandler = nullptr;
        engine_->worldToScreenPoint = nullptr;
    }
    // The order matters: borrowed pointers first, then the device and presenter that use the
    // window, then the window, and last the SDL subsystems beneath them.
    accelerated_ = nullptr;
    software_ = nullptr;
    device_.reset();
    presenter_.reset();
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();  // the last SDL user releases the rest
    }
}

std::unique_ptr<Platform> CreateSdlPlatform(const PlatformOptions& options) {
    auto platform = std::make_unique<SdlPlatform>(options);
    // A constructor cannot return an error, so a platform without a device is dropped here and its
    // destructor undoes whatever had started.
    if (!platform->ok()) {
        Log::Error(options.headless ? "SDL: no offscreen surface" : "SDL: no window could be opened");
        return nullptr;
    }
    return platform;
}

void SdlPlatform::Attach(Engine& engine) {
    // Borrowed, not owned. SyncScreen does nothing until this is set, so the engine first receives
    // the screen size at the end of this method.
    engine_ = &engine;
    InstallRenderHooks(engine, *device_);
    engine.System<RenderSystem>().drawEveryFrame = !options_.headless;
    SyncScreen();
}

void SdlPlatform::SyncScreen() {
    if (engine_) engine_->screen() = screen();
}

ScreenInfo SdlPlatform::screen() const {
    ScreenInfo info;
    info.width = device_ ? device_->width() : options_.windowWidth;
    info.height = device_ ? device_->height() : options_.windowHeight;
    info.dpi = options_.headlessDpi;
    if (window_) {
        float ddpi = 0;
        const int display = SDL_GetWindowDisplayIndex(window_);
        // With a window, the display's own value replaces headlessDpi. It falls back to 96 when
        // the display is unknown, the query fails or the value is zero.
        info.dpi = display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0
                       ? ddpi
                       : 96.0f;
    }
    return info;
}

// Turns window units with y down into device pixels with y up. For a 540 x 960 window on a 1080 x
// 1920 device both scales are 2, so (100, 60) becomes (200, 1920 - 120) = (200, 1800).
Vector2 SdlPlatform::WindowToScreen(float x, float y) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    const float sx = static_cast<float>(device_->width()) / static_cast<float>(std::max(ww, 1));
    const float sy = static_cast<float>(device_->height()) / static_cast<float>(std::max(wh, 1));
    return {x * sx, static_cast<float>(device_->height()) - y * sy};
}

// Returns the slot already holding this finger, or with claim set takes the lowest free one. If
// slots 0 and 1 are in use, a new finger gets 2; when all ten are taken it gets -1 and its touch
// is dropped.
int SdlPlatform::FingerSlot(long long sdlFinger, bool claim) {
    for (int i = 0; i < MAX_FINGERS; ++i)
        if (fingerUsed_[static_cast<size_t>(i)] && fingers_[static_cast<size_t>(i)] == sdlFinger) return i;
    if (!claim) return -1;
    for (int i = 0; i < MAX_FINGERS; ++i) {
        if (fingerUsed_[static_cast<size_t>(i)] || (i == 0 && mouseDown_)) continue;
        fingerUsed_[static_cast<size_t>(i)] = true;
        fingers_[static_cast<size_t>(i)] = sdlFinger;
        return i;
    }
    return -1;
}

void SdlPlatform::ReleaseFinger(long long sdlFinger) {
    const int slot = FingerSlot(sdlFinger, false);
    // Clearing the flag is enough: the old id stays in fingers_, but lookups test fingerUsed_
    // first and cannot match it.
    if (slot >= 0) fingerUsed_[static_cast<size_t>(slot)] = false;
}

void SdlPlatform::HandleEvent(const SDL_Event& e, Input& input, PlatformEvents& out) {
    switch (e.type) {
        case SDL_QUIT:
            out.quitRequested = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            // minimized_ lasts between polls, so one change announced by both an app event and a
            // window event is reported once.
            if (!minimized_) out.minimized = minimized_ = true;
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            if (minimized_) {
                out.restored = true;
                minimized_ = false;
            }
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !minimized_) {
                out.minimized = minimized_ = true;
            } else if ((e.window.event == SDL_WINDOWEVENT_RESTORED ||
                        e.window.event == SDL_WINDOWEVENT_SHOWN ||
                        e.window.event == SDL_WINDOWEVENT_MAXIMIZED) &&
                       minimized_) {
                out.restored = true;
                minimized_ = false;
            } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                // The software buffer has to be resized by hand, while the accelerated device asks
                // SDL for its size at each query. A zero output size is skipped and the buffer
                // keeps its last size.
                if (software_ && presenter_) {
                    int pw = 0, ph = 0;
                    presenter_->OutputSize(pw, ph);
                    if (pw > 0 && ph > 0) software_->Resize(pw, ph);
                }
                SyncScreen();
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || mouseDown_)
                break;
            if (fingerUsed_[0]) break;  // a finger holds id 0 already
            mouseDown_ = true;
            input.QueueTouch(0, TouchPhase::Began,
                             WindowToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            // The mouse acts as a touch only while its left button is held, so hovering queues
            // nothing.
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
            input.QueueTouch(0, TouchPhase::Moved,
                             WindowToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_)
                break;
            mouseDown_ = false;
            input.QueueTouch(0, TouchPhase::Ended,
                             WindowToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const bool down = e.type == SDL_FINGERDOWN;
            // Only a finger going down may claim a slot. Motion or release of a finger that never
            // got one finds -1 and is ignored.
            const int slot = FingerSlot(static_cast<long long>(e.tfinger.fingerId), down);
            if (slot < 0) break;
            // Finger positions are normalised to the window, y down.
            const Vector2 p{e.tfinger.x * static_cast<float>(device_->width()),
                            (1.0f - e.tfinger.y) * static_cast<float>(device_->height())};
            const TouchPhase phase = down                     ? TouchPhase::Began
                                     : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                              : TouchPhase::Moved;
            input.QueueTouch(slot, phase, p);
            // The slot is freed after Ended is queued, so the next finger down can reuse the id.
            if (e.type == SDL_FINGERUP) ReleaseFinger(static_cast<long long>(e.tfinger.fingerId));
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat is dropped, so a held key gives one press and one release.
            if (e.key.repeat) break;
            const Key key = KeyFromSdl(e.key.keysym.sym);
            if (key == Key::Unknown) break;
            input.QueueKey(key, e.type == SDL_KEYDOWN);
            if (key == Key::F11 && e.type == SDL_KEYDOWN) ToggleFullscreen();
            break;
        }
        default:
            break;
    }
}

PlatformEvents SdlPlatform::PollEvents(Input& input) {
    PlatformEvents out;
    if (!videoStarted_) return out;  // headless: input comes from the automation runner
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e, input, out);
    return out;
}

void SdlPlatform::Present() {
    // accelerated_ and software_ are never both set, so at most one branch runs; headless has no
    // presenter and shows nothing.
    if (accelerated_) accelerated_->Present();
    if (software_ && presenter_) presenter_->Present(*software_);
}

void SdlPlatform::SetLandscape(bool landscape) {
    // The longer of the two configured sides goes across for landscape and down for portrait, so
    // options of 540 x 960 give 960 x 540 in landscape.
    const int longSide = std::max(options_.windowWidth, options_.windowHeight);
    const int shortSide = std::min(options_.windowWidth, options_.windowHeight);
    const int w = landscape ? longSide : shortSide, h = landscape ? shortSide : longSide;
    if (window_) {
        if (!fullscreen_) SDL_SetWindowSize(window_, w, h);
    } else if (software_) {
        software_->Resize(w, h);
    }
    SyncScreen();
}

void SdlPlatform::ToggleFullscreen() {
    if (!window_) return;
    fullscreen_ = !fullscreen_;
    // Desktop fullscreen keeps the display's video mode. A software buffer gets its new size
    // later, when the size change event is handled.
    SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SyncScreen();
}

void SdlPlatform::WaitForEvent(int milliseconds) {
    // The null event leaves whatever arrived in SDL's queue, so the next PollEvents still sees it.
    if (videoStarted_) SDL_WaitEventTimeout(nullptr, milliseconds);
}

}  // namespace engine
