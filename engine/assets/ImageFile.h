#pragma once
// Reads a picture file and decodes it to RGBA pixels through the platform's image codec. Safe to call
// from a background thread as long as the installed codec is (SDL2_image's is).

#include <filesystem>
#include <string>

#include "engine/render/ImageCodec.h"

namespace engine {

class ImageFile {
  public:
    // Pictures larger than this are refused rather than read into memory.
    static constexpr uintmax_t MAX_FILE_BYTES = uintmax_t{64} << 20;

    // False with the reason when the file cannot be read or decoded.
    static bool Decode(const std::filesystem::path& file, ImageData& out, std::string& error);
};

}  // namespace engine
