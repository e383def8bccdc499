#pragma once
// Writing a whole file so that a crash never leaves a half-written one under its name: the bytes go
// to a sibling file first, which is then renamed over the final name.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

// False (after a log line, with no file left behind) when the write or the rename fails.
bool WriteFileAtomically(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);
// The whole file, or nothing when it cannot be read.
bool ReadWholeFile(const std::filesystem::path& path, std::vector<uint8_t>& bytes);

}  // namespace engine
