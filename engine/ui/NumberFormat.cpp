/*
 * Formats a double by editing its decimal digits as text, which keeps rounding free of further
 * floating-point error. FormatNumber prints the magnitude, rounds by carrying through the digit
 * string, then adds commas and the sign; FormatPercent scales by 100 and reuses it.
 */
#include "engine/ui/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

std::string FormatNumber(double value, int decimals) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    decimals = std::clamp(decimals, 0, 15);
    // The exact decimal expansion of the double, so halves round away from zero by their true value.
    char exact[400];
    // The largest double has 309 whole digits, so with the point, 40 decimals and the terminator
    // it fits in 400.
    std::snprintf(exact, sizeof exact, "%.40f", std::fabs(value));
    std::string digits(exact);
    const size_t point = digits.find('.');
    std::string whole = digits.substr(0, point);
    std::string fraction = digits.substr(point + 1);
    // The first dropped digit decides: 2.675 is stored slightly below that value, so two decimals
    // give 2.67.
    const bool roundUp = fraction[static_cast<size_t>(decimals)] >= '5';
    fraction.resize(static_cast<size_t>(decimals));
    std::string number = whole + fraction;
    if (roundUp) {
        int i = static_cast<int>(number.size()) - 1;
        for (; i >= 0; --i) {
            if (number[static_cast<size_t>(i)] == '9') {
                number[static_cast<size_t>(i)] = '0';
            } else {
                ++number[static_cast<size_t>(i)];
                break;
            }
        }
        // The carry ran off the front: 9.99 to one decimal goes "99", "00", "100", and splits into
        // "10" and "0".
        if (i < 0) number.insert(number.begin(), '1');
    }
    const size_t wholeLength = number.size() - static_cast<size_t>(decimals);
    whole = number.substr(0, wholeLength);
    fraction = number.substr(wholeLength);
    std::string grouped;
    for (size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0) grouped += ',';
        grouped += whole[i];
    }
    const bool zero = std::all_of(number.begin(), number.end(), [](char c) { return c == '0'; });
    std::string out = (value < 0 && !zero) ? "-" + grouped : grouped;
    if (decimals > 0) out += "." + fraction;
    return out;
}

std::string FormatPercent(double fraction, int decimals) {
    return FormatNumber(fraction * 100.0, decimals) + "%";
}

}  // namespace engine
