/*
 * Loads a whole file into memory, hands the bytes to the installed image codec and checks the
 * picture that comes back before giving it to the caller. Each failure fills error and returns
 * false. The caller's out is assigned only at the very end, so a failed call leaves the picture it
 * held as it was.
 */
#include "engine/assets/ImageFile.h"

#include <fstream>
#include <system_error>
#include <vector>

namespace engine {

bool ImageFile::Decode(const std::filesystem::path& file, ImageData& out, std::string& error) {
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) {
        error = "cannot read " + file.string() + ": " + ec.message();
        return false;
    }
    if (size > MAX_FILE_BYTES) {
        error = file.string() + " is too large (" + std::to_string(size) + " bytes)";
        return false;
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    std::ifstream in(file, std::ios::binary);
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        error = "cannot read " + file.string();
        return false;
    }
    const ImageCodec& codec = GetImageCodec();
    if (!codec.decode) {
        error = "no image codec is installed to decode " + file.string();
        return false;
    }
    ImageData image;
    const bool decoded = !bytes.empty() && codec.decode(bytes.data(), bytes.size(), image);
    // The sides are tested for being positive before the casts, since a negative int would become
    // a huge size_t. A 4 by 3 picture must carry exactly 12 pixels.
    if (!decoded || image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height)) {
        error = "cannot decode " + file.string();
        return false;
    }
    out = std::move(image);
    return true;
}

}  // namespace engine
