/*
 * Turns WAV files into clips of float samples. Load reads a whole file into memory and passes it
 * to Decode, which walks the RIFF chunks, has ParseFormat check the format chunk, and converts the
 * data chunk value by value with Sample. Decode reports failure as a null clip plus an error text,
 * and Load adds the path and logs it. Sample and the frame arithmetic do no checks of their own:
 * they rely on ParseFormat having accepted the format.
 */
#include "engine/audio/WavReader.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr uint16_t FORMAT_PCM = 1;
constexpr uint16_t FORMAT_FLOAT = 3;
constexpr uint16_t FORMAT_EXTENSIBLE = 0xFFFE;
constexpr int MAX_RATE = 768000;

// WAV numbers are little-endian, and building them from bytes works on any host: 0x44 0xAC gives
// 0xAC44, or 44100. The caller makes sure the bytes are there, as for U32 and Tag.
uint16_t U16(const std::byte* p) {
    return static_cast<uint16_t>(std::to_integer<uint16_t>(p[0]) | std::to_integer<uint16_t>(p[1]) << 8);
}

uint32_t U32(const std::byte* p) {
    return U16(p) | static_cast<uint32_t>(U16(p + 2)) << 16;
}

bool Tag(const std::byte* p, const char* tag) {
    return std::memcmp(p, tag, 4) == 0;
}

struct Format {
    uint16_t tag = 0;
    int channels = 0;
    int rate = 0;
    int bits = 0;
    int blockAlign = 0;
};

std::optional<Format> ParseFormat(std::span<const std::byte> chunk, std::string& error) {
    if (chunk.size() < 16) {
        error = "format chunk too short";
        return std::nullopt;
    }
    Format f;
    f.tag = U16(&chunk[0]);
    f.channels = U16(&chunk[2]);
    // Limited while still unsigned, since a huge rate could turn negative as an int. One above
    // MAX_RATE is enough to fail the range check below.
    f.rate = static_cast<int>(std::min<uint32_t>(U32(&chunk[4]), MAX_RATE + 1));
    f.blockAlign = U16(&chunk[12]);
    f.bits = U16(&chunk[14]);
    // The extensible header names the real sample format in the first two bytes of its sub-format.
    if (f.tag == FORMAT_EXTENSIBLE && chunk.size() >= 40) f.tag = U16(&chunk[24]);
    const bool pcm = f.tag == FORMAT_PCM && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
    const bool real = f.tag == FORMAT_FLOAT && (f.bits == 32 || f.bits == 64);
    if (!pcm && !real) {
        error = "unsupported sample format " + std::to_string(f.tag) + " with " + std::to_string(f.bits) +
                " bits";
        return std::nullopt;
    }
    if (f.channels < 1 || f.channels > AudioClip::MAX_CHANNELS || f.rate < 1 || f.rate > MAX_RATE) {
        error = std::to_string(f.channels) + " channels at " + std::to_string(f.rate) + " Hz";
        return std::nullopt;
    }
    // 16-bit stereo must have blocks of 2 * 16 / 8 = 4 bytes. With at least one channel and 8
    // bits, a matching size is never 0, so Decode can divide by it.
    if (f.blockAlign != f.channels * f.bits / 8) {
        error = "block size " + std::to_string(f.blockAlign) + " does not match the sample format";
        return std::nullopt;
    }
    return f;
}

// Integer formats are divided by half their range, so they land in -1 up to just below 1; float
// formats keep their values.
float Sample(const std::byte* p, const Format& f) {
    switch (f.bits) {
        case 8:
            // 8-bit samples are unsigned with silence at 128: 0 becomes -1 and 255 about 0.992.
            return (std::to_integer<int>(p[0]) - 128) / 128.0f;
        case 16:
            return static_cast<int16_t>(U16(p)) / 32768.0f;
        case 24: {
            int32_t v = U16(p) | std::to_integer<int32_t>(p[2]) << 16;
            // Extends the sign of the 24-bit value: 0xFFFFFF is 16777215, less 16777216 gives -1.
            if (v & 0x800000) v -= 0x1000000;
            return static_cast<float>(v) / 8388608.0f;
        }
        case 32:
            if (f.tag == FORMAT_FLOAT) {
                const uint32_t bits = U32(p);
                float v;
                std::memcpy(&v, &bits, sizeof v);
                return v;
            }
            // A double holds each 32-bit integer exactly, so rounding happens once, in the cast to
            // float.
            return static_cast<float>(static_cast<double>(static_cast<int32_t>(U32(p))) / 2147483648.0);
        // Just 64-bit float gets here, as ParseFormat lets no other width through.
        default: {
            const uint64_t bits = U32(p) | static_cast<uint64_t>(U32(p + 4)) << 32;
            double v;
            std::memcpy(&v, &bits, sizeof v);
            return static_cast<float>(v);
        }
    }
}

}  // namespace

std::shared_ptr<AudioClip> WavReader::Decode(std::span<const std::byte> bytes, std::string name,
                                             std::string& error) {
    if (bytes.size() < 12 || !Tag(&bytes[0], "RIFF") || !Tag(&bytes[8], "WAVE")) {
        error = "not a RIFF/WAVE file";
        return nullptr;
    }
    // Both are kept until the walk is over, so the two chunks may come in either order. The first
    // data chunk counts, while a later format chunk replaces an earlier one.
    std::optional<Format> format;
    std::span<const std::byte> data;
    bool haveData = false;
    size_t at = 12;
    // The subtraction is unsigned and would wrap if at passed the end, so the loop relies on the
    // break at its bottom.
    while (bytes.size() - at >= 8) {
        const uint32_t size = U32(&bytes[at + 4]);
        const size_t body = at + 8;
        // A chunk that claims more than the file holds is cut to what is there (unfinished recordings).
        const size_t length = std::min<size_t>(size, bytes.size() - body);
        if (Tag(&bytes[at], "fmt ")) {
            format = ParseFormat(bytes.subspan(body, length), error);
            if (!format) return nullptr;
        } else if (Tag(&bytes[at], "data") && !haveData) {
            data = bytes.subspan(body, length);
            haveData = true;
        }
        // Chunks are padded to an even size.
        at = body + length + (length % 2);
        // The padding byte after an odd last chunk may be absent, which puts at one past the end.
        if (at > bytes.size()) break;
    }
    if (!format) {
        error = "no format chunk";
        return nullptr;
    }
    if (!haveData) {
        error = "no data chunk";
        return nullptr;
    }
    const size_t width = static_cast<size_t>(format->bits / 8);
    // Rounds down, dropping an incomplete last frame: 10 bytes in blocks of 4 give 2 frames.
    const size_t frames = data.size() / static_cast<size_t>(format->blockAlign);
    std::vector<float> samples(frames * static_cast<size_t>(format->channels));
    if (samples.size() > AudioClip::MAX_SAMPLES) {
        error = "too long";
        return nullptr;
    }
    // Samples stay interleaved by channel. The last read ends at frames * blockAlign, which is
    // within data.
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = Sample(&data[i * width], *format);
    auto clip = AudioClip::Create(std::move(name), std::move(samples), format->channels, format->rate);
    if (!clip) error = "not a sound";
    return clip;
}

std::shared_ptr<AudioClip> WavReader::Load(const std::filesystem::path& path) {
    const std::string where = "sound '" + path.string() + "': ";
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(path, ec);
    // Tested before the buffer is allocated, so an oversized file costs no memory. On an error the
    // size means nothing, hence ec comes first.
    if (ec || size > MAX_FILE_BYTES) {
        Log::Error(where + (ec ? ec.message() : "file too large"));
        return nullptr;
    }
    std::vector<std::byte> bytes(static_cast<size_t>(size));
    std::ifstream in(path, std::ios::binary);
    // Fails if the file could not be opened as well as when it yields fewer bytes than its size
    // promised.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        Log::Error(where + "cannot be read");
        return nullptr;
    }
    std::string error;
    // The clip is named after the file without folder or extension.
    auto clip = Decode(bytes, path.stem().string(), error);
    if (!clip) Log::Error(where + error);
    return clip;
}

}  // namespace engine
