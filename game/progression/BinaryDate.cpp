/*
 * Packs a local moment into one signed 64-bit number and unpacks it with the UTC offset the caller
 * passes in. Encode and Decode add the decimal text around ToBinary and FromBinary.
 */
#include "game/progression/BinaryDate.h"

#include <charconv>

namespace game {

using engine::DateTime;
using engine::DateTimeKind;

int64_t BinaryDate::ToBinary(DateTime local, int64_t utcOffsetTicks) {
    int64_t utc = local.ticks - utcOffsetTicks;
    if (utc < 0) utc += TICKS_CEILING;  // a moment just after year 1 in a zone east of UTC
    // Setting bit 63 makes the signed result negative.
    return static_cast<int64_t>(static_cast<uint64_t>(utc) | LOCAL_MASK);
}

std::optional<DateTime> BinaryDate::FromBinary(int64_t binary, int64_t utcOffsetTicks) {
    const auto bits = static_cast<uint64_t>(binary);
    auto ticks = static_cast<int64_t>(bits & TICKS_MASK);
    int64_t local = ticks;
    if (bits & LOCAL_MASK) {
        // MAX_TICKS is far below 2^62, so a count within a day of that ceiling can only be a
        // negative one that ToBinary wrapped. One hour before year 1 is stored as 2^62 minus an
        // hour and becomes minus an hour again.
        if (ticks > TICKS_CEILING - DateTime::TICKS_PER_DAY) ticks -= TICKS_CEILING;
        local = ticks + utcOffsetTicks;
    } else if (bits & UTC_MASK) {
        local = ticks + utcOffsetTicks;
    }
    // Adding the offset can push a moment near either end outside the calendar.
    if (local < 0 || local > MAX_TICKS) return std::nullopt;
    return DateTime{local, DateTimeKind::Local};
}

std::string BinaryDate::Encode(DateTime local, int64_t utcOffsetTicks) {
    return std::to_string(ToBinary(local, utcOffsetTicks));
}

std::optional<DateTime> BinaryDate::Decode(std::string_view text, int64_t utcOffsetTicks) {
    if (text.empty()) return std::nullopt;
    int64_t binary = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, binary);
    // from_chars stops at the first unfit character, so "12x" parses as 12 but is refused here.
    if (error != std::errc() || stop != end) return std::nullopt;
    return FromBinary(binary, utcOffsetTicks);
}

}  // namespace game
