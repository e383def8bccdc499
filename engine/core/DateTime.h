/*
 * Stores a moment as a single integer with a kind tag, so shifting and subtracting are plain
 * integer work and calendar fields are computed on demand. The time of day comes from remainders
 * of the tick count; year, month and day need the calendar conversion. Values built by FromCivil
 * or Parse are Local by default, while a default-constructed one is Unspecified.
 */
#pragma once
// Calendar moments in 100-ns ticks since 0001-01-01 00:00, tagged as local or UTC time.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Only a label: the arithmetic here carries it along and does not convert between kinds.
enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

struct DateTime {
    static constexpr int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    static constexpr int64_t TICKS_PER_DAY = 86'400 * TICKS_PER_SECOND;
    // Ticks at 1970-01-01 00:00.
    static constexpr int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;

    int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              DateTimeKind kind = DateTimeKind::Local);
    // Accepts "YYYY-MM-DDTHH:MM:SS" (or with a space instead of T, or only the date).
    static std::optional<DateTime> Parse(std::string_view text, DateTimeKind kind = DateTimeKind::Local);

    DateTime AddSeconds(double seconds) const;
    DateTime AddTicks(int64_t delta) const { return {ticks + delta, kind}; }
    // Negative when the argument is the later moment; the kinds are not compared.
    double SecondsSince(const DateTime& earlier) const {
        return static_cast<double>(ticks - earlier.ticks) / static_cast<double>(TICKS_PER_SECOND);
    }
    std::string ToIsoString() const;

    int Year() const;
    int Month() const;
    int Day() const;
    // The remainder is the time within the day, which assumes ticks is not negative.
    int Hour() const { return static_cast<int>((ticks % TICKS_PER_DAY) / (3600 * TICKS_PER_SECOND)); }
    int Minute() const { return static_cast<int>((ticks % (3600 * TICKS_PER_SECOND)) / TICKS_PER_MINUTE); }
    int Second() const { return static_cast<int>((ticks % TICKS_PER_MINUTE) / TICKS_PER_SECOND); }

    // Equal ticks with different kinds are unequal.
    bool operator==(const DateTime& o) const { return ticks == o.ticks && kind == o.kind; }
};

}  // namespace engine
