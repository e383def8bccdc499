/*
 * Converts between calendar fields and one tick count by way of a day number. Both conversions
 * start the year on 1 March, which puts the leap day last and keeps the month lengths in one
 * regular pattern. Parse reads text, checks the ranges and builds its result through FromCivil.
 * The date getters run the inverse conversion again on each call, and ToIsoString combines them
 * with the time getters.
 */
#include "engine/core/DateTime.h"

#include <cmath>
#include <cstdio>

namespace engine {
namespace {

// Days from 0001-01-01 to the given proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    // January and February belong to the previous March-based year: 2024-02-29 is computed with y
    // = 2023.
    y -= m <= 2 ? 1 : 0;
    // Shifting by 399 makes the truncating division round down for negative years.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // (153 * mp + 2) / 5 is the number of days before month mp, counted from March = 0: April
    // gives 155 / 5 = 31.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const int64_t daysSince0000Mar1 = era * 146097 + doe;
    // 0001-01-01 is 306 days after 0000-03-01.
    return daysSince0000Mar1 - 306;
}

void CivilFromDays(int64_t days, int& year, int& month, int& day) {
    int64_t z = days + 306;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // The corrections take out leap days before dividing by 365: day 1460 gives 1459 / 365 = 3,
    // still the fourth year.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t y = yoe + era * 400;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp + (mp < 10 ? 3 : -9);
    y += m <= 2 ? 1 : 0;
    year = static_cast<int>(y);
    month = static_cast<int>(m);
    day = static_cast<int>(d);
}

}  // namespace

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second,
                             DateTimeKind kind) {
    int64_t days = DaysFromCivil(year, month, day);
    int64_t t =
        days * TICKS_PER_DAY + (static_cast<int64_t>(hour) * 3600 + minute * 60 + second) * TICKS_PER_SECOND;
    return {t, kind};
}

std::optional<DateTime> DateTime::Parse(std::string_view text, DateTimeKind kind) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    // sscanf needs a terminated string, which a string_view does not promise.
    std::string copy(text);
    char sep = 0;
    int n = std::sscanf(copy.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d", &y, &mo, &d, &sep, &h, &mi, &s);
    // Three matches mean the text ended after the day; the length test then refuses unpadded dates
    // such as 2024-1-5.
    bool dateOnly = n == 3 && copy.size() == 10;
    bool full = n == 7 && (sep == 'T' || sep == ' ');
    if (!dateOnly && !full) return std::nullopt;
    if (y < 1 || y > 9999 || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59 || h < 0 ||
        mi < 0 || s < 0)
        return std::nullopt;
    // FromCivil does not reject a day past the month's end but carries it over: 31 April becomes 1
    // May, so Day() returns 1 and the comparison fails.
    DateTime result = FromCivil(y, mo, d, h, mi, s, kind);
    if (result.Day() != d) return std::nullopt;  // 31 April and the like
    return result;
}

DateTime DateTime::AddSeconds(double seconds) const {
    return {ticks + static_cast<int64_t>(std::llround(seconds * static_cast<double>(TICKS_PER_SECOND))),
            kind};
}

int DateTime::Year() const {
    int y, m, d;
    CivilFromDays(ticks / TICKS_PER_DAY, y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    CivilFromDays(ticks / TICKS_PER_DAY, y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    CivilFromDays(ticks / TICKS_PER_DAY, y, m, d);
    return d;
}

std::string DateTime::ToIsoString() const {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", Year(), Month(), Day(), Hour(),
                  Minute(), Second());
    return buffer;
}

}  // namespace engine
