#pragma once
#include <filesystem>
#include <string_view>

namespace engine {

// Replaces a file's contents all at once, so a crash leaves either the old file or the new one.
class AtomicFile {
  public:
    // Writes a temporary file beside the target, flushes it to disk and renames it over the target.
    static bool Write(const std::filesystem::path& file, std::string_view contents);
};

}  // namespace engine
