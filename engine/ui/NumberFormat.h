#pragma once
// Numbers as the interface shows them: thousands separators and a fixed number of decimals, halves
// rounded away from zero ("1,234", "12.50"); percentages of a 0..1 fraction ("90%").

#include <string>

namespace engine {

// The value with `decimals` digits after the point (0..15) and "," between thousands. A result that
// rounds to zero carries no minus sign.
std::string FormatNumber(double value, int decimals = 0);
// fraction * 100 formatted like FormatNumber, then "%"; 0.9 gives "90%".
std::string FormatPercent(double fraction, int decimals = 0);

}  // namespace engine
