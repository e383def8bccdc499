#pragma once
// The 64-bit binary date form in which the energies' time stamps are saved: bit 63 marks local time and
// bits 0 to 61 hold the moment in UTC ticks, so a stamp survives a change of time zone.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

namespace game {

class BinaryDate {
  public:
    BinaryDate() = delete;

    static constexpr uint64_t LOCAL_MASK = uint64_t{1} << 63;
    static constexpr uint64_t UTC_MASK = uint64_t{1} << 62;
    static constexpr uint64_t TICKS_MASK = UTC_MASK - 1;        // bits 0 to 61
    static constexpr int64_t TICKS_CEILING = int64_t{1} << 62;  // added to a negative UTC tick count
    // 9999-12-31 23:59:59.9999999, the last moment a date can hold.
    static constexpr int64_t MAX_TICKS = 3'155'378'975'999'999'999;

    // A local moment in the binary form; utcOffsetTicks is local time minus UTC.
    static int64_t ToBinary(engine::DateTime local, int64_t utcOffsetTicks);
    // The local moment of a binary value, or none when it names no valid date.
    static std::optional<engine::DateTime> FromBinary(int64_t binary, int64_t utcOffsetTicks);

    // The saved text: the binary value as a signed decimal integer (negative for local moments).
    static std::string Encode(engine::DateTime local, int64_t utcOffsetTicks);
    // None for anything that is not exactly one decimal integer naming a valid date.
    static std::optional<engine::DateTime> Decode(std::string_view text, int64_t utcOffsetTicks);
};

}  // namespace game
