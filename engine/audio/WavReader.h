#pragma once
// Decodes RIFF/WAVE sound files (integer PCM of 8 to 32 bits or 32/64-bit float) into clips.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

class WavReader {
  public:
    // Sound files larger than this are refused rather than read into memory.
    static constexpr uintmax_t MAX_FILE_BYTES = uintmax_t{1} << 30;

    // The clip is named after the file's stem; null after one log line when the file is unreadable.
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& path);
    // Decodes bytes already in memory; null with the reason in error when they are not a sound we play.
    static std::shared_ptr<AudioClip> Decode(std::span<const std::byte> bytes, std::string name,
                                             std::string& error);
};

}  // namespace engine
