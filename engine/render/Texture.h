#pragma once
// An RGBA8 picture kept in memory: pixels can be read and written, and Apply() hands the change to the
// renderer (which re-uploads it before the next draw).
//
// Pixel (0, 0) is the bottom-left corner and rows go up, matching screen and world coordinates.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Color32.h"

namespace engine {

enum class FilterMode { Point, Bilinear };

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

class Texture {
  public:
    Texture(int width, int height, Color32 fill = {});
    Texture(int width, int height, std::vector<Color32> pixels);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    static TexturePtr Create(int width, int height, Color32 fill = {});
    // Decodes a PNG (or any format the platform's image codec reads); null after a log line on failure.
    static TexturePtr LoadFromFile(const std::string& path);
    static TexturePtr LoadPNG(const std::vector<uint8_t>& bytes);

    int width() const { return width_; }
    int height() const { return height_; }
    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;

    // Out-of-range reads return transparent black; out-of-range writes are ignored.
    Color32 GetPixel32(int x, int y) const;
    void SetPixel32(int x, int y, Color32 c);
    Color GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }
    void SetPixel(int x, int y, Color c) { SetPixel32(x, y, Color32::From(c)); }
    // Bilinear read at normalised coordinates (0..1 on both axes).
    Color GetPixelBilinear(float u, float v) const;

    // Row-major, bottom row first. SetPixels32 ignores a vector of the wrong size (and logs).
    const std::vector<Color32>& GetPixels32() const { return pixels_; }
    void SetPixels32(std::vector<Color32> pixels);
    // Direct access for bulk edits (flood fills); call Apply() afterwards.
    std::vector<Color32>& pixels() { return pixels_; }
    void Fill(Color32 c);
    // Changes the size; the contents become transparent.
    void Resize(int width, int height);

    // Marks the pixels as changed so the renderer uploads them again.
    void Apply() { ++version_; }
    uint64_t version() const { return version_; }
    // Stable identity for renderer caches.
    uint64_t id() const { return id_; }

    // PNG bytes of the current pixels (empty on failure).
    std::vector<uint8_t> EncodePNG() const;
    bool SavePNG(const std::string& path) const;

    // The renderer's uploaded copy of these pixels (owned by the device that made it; released with the
    // texture). Only render devices touch it.
    struct DeviceCopy {
        const void* device = nullptr;
        std::shared_ptr<void> handle;
        uint64_t version = 0;
    };
    mutable DeviceCopy deviceCopy;

  private:
    int width_;
    int height_;
    std::vector<Color32> pixels_;
    uint64_t version_ = 1;
    uint64_t id_;
};

}  // namespace engine
