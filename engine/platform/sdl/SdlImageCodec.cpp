/*
 * Converts between encoded picture bytes and ImageData, whose pixels are packed RGBA, using SDL
 * surfaces as the halfway form. Decoding and encoding both reverse the row order, so a picture
 * that goes through both comes out the right way up. The two functions are handed to the engine as
 * a pair, and callers reach them without touching SDL.
 */
#include "engine/platform/sdl/SdlImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/ImageCodec.h"

namespace engine {
namespace {
bool Decode(const uint8_t* bytes, size_t size, ImageData& out) {
    // The stream reads straight from the caller's bytes without copying them, so they must stay
    // alive until loading is done. SDL gives a null stream for a size of zero.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes, static_cast<int>(size));
    if (!rw) return false;
    // The 1 makes SDL_image close the stream whether decoding works or not, so no path below
    // closes it.
    SDL_Surface* loaded = IMG_Load_RW(rw, 1);
    if (!loaded) {
        Log::Warning(std::string("Image decode failed: ") + IMG_GetError());
        return false;
    }
    // Palette, grey and RGB pictures all become four bytes per pixel in R, G, B, A memory order
    // here, which the row copy relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return false;
    out.width = rgba->w;
    out.height = rgba->h;
    out.pixels.resize(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h));
    // Rows are copied one by one because the surface pitch may be larger than width * 4. With a
    // height of 3, surface row 0 lands in output row 2.
    SDL_LockSurface(rgba);
    // Files store the top row first; textures keep the bottom row first.
    for (int row = 0; row < rgba->h; ++row)
        std::memcpy(out.pixels.data() + static_cast<size_t>(rgba->h - 1 - row) * static_cast<size_t>(rgba->w),
                    static_cast<const uint8_t*>(rgba->pixels) +
                        static_cast<size_t>(row) * static_cast<size_t>(rgba->pitch),
                    static_cast<size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

// An SDL stream that appends everything written to it to a byte vector.
SDL_RWops* VectorWriter(std::vector<uint8_t>& into) {
    // The stream only borrows the vector, so the vector must outlive it.
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &into;
    rw->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::vector<uint8_t>*>(self->hidden.unknown.data1)->size());
    };
    // The stream can only append, so a seek moves nothing: seeks from the current position or the
    // end report the size so far, and RW_SEEK_SET fails.
    rw->seek = [](SDL_RWops* self, Sint64, int whence) -> Sint64 {
        auto* v = static_cast<std::vector<uint8_t>*>(self->hidden.unknown.data1);
        return whence == RW_SEEK_CUR || whence == RW_SEEK_END ? static_cast<Sint64>(v->size()) : -1;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        auto* v = static_cast<std::vector<uint8_t>*>(self->hidden.unknown.data1);
        const auto* bytes = static_cast<const uint8_t*>(data);
        v->insert(v->end(), bytes, bytes + size * count);
        return count;
    };
    rw->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return rw;
}

bool EncodePng(const ImageData& image, std::vector<uint8_t>& png) {
    // The pixel count must match the dimensions exactly, or the row copies below would read
    // outside image.pixels.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height))
        return false;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    SDL_LockSurface(surface);
    for (int row = 0; row < image.height; ++row)
        std::memcpy(static_cast<uint8_t*>(surface->pixels) +
                        static_cast<size_t>(row) * static_cast<size_t>(surface->pitch),
                    image.pixels.data() +
                        static_cast<size_t>(image.height - 1 - row) * static_cast<size_t>(image.width),
                    static_cast<size_t>(image.width) * 4);
    SDL_UnlockSurface(surface);
    // Cleared only once the surface exists, so the early returns above leave the caller's bytes as
    // they were.
    png.clear();
    SDL_RWops* rw = VectorWriter(png);
    const bool ok = rw && IMG_SavePNG_RW(surface, rw, 1) == 0;
    SDL_FreeSurface(surface);
    if (!ok) Log::Error(std::string("PNG encode failed: ") + IMG_GetError());
    return ok;
}
}  // namespace

void InstallSdlImageCodec() {
    IMG_Init(IMG_INIT_PNG);
    SetImageCodec({Decode, EncodePng});
}

}  // namespace engine
