// The energies' time stamps: the 64-bit binary date form, local moments stored as UTC ticks with the
// local bit set, written as signed decimals.
#include <gtest/gtest.h>

#include "game/progression/BinaryDate.h"

using engine::DateTime;
using game::BinaryDate;

namespace {

constexpr int64_t HOUR = 36'000'000'000;

struct KnownStamp {
    const char* what;
    DateTime local;
    int64_t utcOffset;
    const char* text;
};

// Each expected text is (UTC ticks | 2^63) read as a signed number, that is UTC ticks - 2^63, with the
// UTC ticks worked out by hand from the calendar:
//   2027-01-01 00:00 UTC = 1'798'761'600 s after 1970 -> 621'355'968'000'000'000 + 17'987'616'000'000'000
//   = 639'343'584'000'000'000 ticks; 09:00 adds 324'000'000'000; 2^63 = 9'223'372'036'854'775'808.
const KnownStamp KNOWN[] = {
    // UTC = local: 639'343'908'000'000'000 - 2^63.
    {"local time in UTC", DateTime::FromCivil(2027, 1, 1, 9, 0, 0), 0, "-8584028128854775808"},
    // Two hours east of UTC the moment is 07:00 UTC: 72'000'000'000 ticks less.
    {"local time east of UTC", DateTime::FromCivil(2027, 1, 1, 9, 0, 0), 2 * HOUR, "-8584028200854775808"},
    // 2027-06-15 18:30:15 five hours west is 23:30:15 UTC = 639'486'990'150'000'000 ticks.
    {"local time west of UTC", DateTime::FromCivil(2027, 6, 15, 18, 30, 15), -5 * HOUR,
     "-8583885046704775808"},
    // Half an hour after year 1 began, one hour east of UTC: UTC ticks are -18'000'000'000, which gets 2^62
    // added: 4'611'686'000'427'387'904 - 2^63.
    {"a negative UTC moment", DateTime::FromCivil(1, 1, 1, 0, 30, 0), HOUR, "-4611686036427387904"},
    // The last second of 9999: 3'155'378'975'990'000'000 - 2^63.
    {"the last second a date can hold", DateTime::FromCivil(9999, 12, 31, 23, 59, 59), 0,
     "-6067993060864775808"},
};

}  // namespace

TEST(BinaryDate, KnownMomentsEncodeToTheirStoredTextAndBack) {
    for (const KnownStamp& c : KNOWN) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(BinaryDate::Encode(c.local, c.utcOffset), c.text);
        auto back = BinaryDate::Decode(c.text, c.utcOffset);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->ticks, c.local.ticks);
        EXPECT_EQ(back->kind, engine::DateTimeKind::Local);
    }
}

TEST(BinaryDate, AStampKeepsTheMomentWhenTheTimeZoneChanges) {
    // Written at 09:00 in UTC, read two hours east: the same moment shows as 11:00 local.
    auto read = BinaryDate::Decode("-8584028128854775808", 2 * HOUR);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->ticks, DateTime::FromCivil(2027, 1, 1, 11, 0, 0).ticks);
}

TEST(BinaryDate, TheOtherKindsOfTheFormReadAsWell) {
    // Bit 62 alone marks a UTC moment; no kind bit is a moment without a zone, taken as it stands.
    const int64_t ticks = DateTime::FromCivil(2027, 1, 1, 9, 0, 0).ticks;
    auto utc = BinaryDate::Decode(std::to_string(ticks | (int64_t{1} << 62)), 2 * HOUR);
    ASSERT_TRUE(utc.has_value());
    EXPECT_EQ(utc->ticks, ticks + 2 * HOUR);
    auto plain = BinaryDate::Decode(std::to_string(ticks), 2 * HOUR);
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(plain->ticks, ticks);
}

TEST(BinaryDate, DamagedTextsNameNoDate) {
    const char* damaged[] = {
        "",                       // empty
        "yesterday",              // not a number
        "-8584028128854775808x",  // trailing rubbish
        " -8584028128854775808",  // leading blank
        "-99999999999999999999",  // beyond 64 bits
        "-1",                     // all bits set: before year 1
        "3155378976000000000",    // one tick after the last date
    };
    for (const char* text : damaged)
        EXPECT_FALSE(BinaryDate::Decode(text, 0).has_value()) << '"' << text << '"';
}
