/*
 * Builds small sound files in memory for tests. Pcm and Float32 turn sample values into
 * little-endian bytes through PutLe, WavBuilder appends chunks to one string in the order they are
 * called for, and Bytes puts the RIFF header in front. The builder checks neither order, sizes nor
 * formats, so a test can also make files that are incomplete or contradict themselves.
 */
#pragma once
// Writes RIFF/WAVE bytes by hand, so the reader is checked against the file layout, not against itself.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace engine::test {

inline void PutLe(std::string& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

inline std::string Pcm(const std::vector<int32_t>& values, int bits) {
    std::string out;
    // 8-bit samples are stored unsigned around 128, so -128 becomes 0. Wider ones are two's
    // complement, where dropping the upper bytes keeps the sign: -16384 in 16 bits is 00 C0.
    for (int32_t v : values) PutLe(out, static_cast<uint32_t>(bits == 8 ? v + 128 : v), bits / 8);
    return out;
}

inline std::string Float32(const std::vector<float>& values) {
    std::string out;
    for (float v : values) {
        uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        PutLe(out, bits, 4);
    }
    return out;
}

class WavBuilder {
  public:
    static constexpr uint16_t PCM = 1;
    static constexpr uint16_t FLOAT = 3;

    WavBuilder& Format(uint16_t tag, int channels, int rate, int bits, bool extensible = false) {
        std::string body;
        PutLe(body, extensible ? 0xFFFE : tag, 2);
        PutLe(body, static_cast<uint64_t>(channels), 2);
        PutLe(body, static_cast<uint64_t>(rate), 4);
        PutLe(body, static_cast<uint64_t>(rate * channels * bits / 8), 4);
        PutLe(body, static_cast<uint64_t>(channels * bits / 8), 2);
        PutLe(body, static_cast<uint64_t>(bits), 2);
        if (extensible) {
            // Size of the extension that follows: 2 + 4 + 2 + 14 = 22 bytes.
            PutLe(body, 22, 2);
            PutLe(body, static_cast<uint64_t>(bits), 2);
            PutLe(body, 0, 4);  // channel mask
            PutLe(body, tag, 2);
            // The length is given because the first zero byte would end a plain literal.
            body.append("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
        }
        return Chunk("fmt ", body);
    }
    // A chunk with its declared size (defaults to the body's) and the pad byte of odd sizes.
    WavBuilder& Chunk(std::string_view id, std::string_view body, int64_t declaredSize = -1) {
        chunks_.append(id);
        PutLe(chunks_,
              static_cast<uint64_t>(declaredSize < 0 ? static_cast<int64_t>(body.size()) : declaredSize), 4);
        chunks_.append(body);
        // The pad follows the real body size and is not part of the declared one.
        if (body.size() % 2) chunks_.push_back('\0');
        return *this;
    }
    WavBuilder& Data(std::string_view body) { return Chunk("data", body); }

    std::string Bytes() const {
        std::string out = "RIFF";
        PutLe(out, 4 + chunks_.size(), 4);
        return out + "WAVE" + chunks_;
    }

  private:
    std::string chunks_;
};

}  // namespace engine::test
