// Numbers and percentages as the interface prints them.
#include <gtest/gtest.h>

#include "engine/ui/NumberFormat.h"

using namespace engine;

// Tables of inputs and exact strings pin down how numbers and percentages are printed: comma
// grouping, a fixed count of decimals, and halves rounded away from zero.
TEST(NumberFormat, GroupsThousandsAndRoundsHalvesAwayFromZero) {
    struct Case {
        double value;
        int decimals;
        const char* expected;
    };
    // Rounding comes before grouping and sign: 999.5 gains a comma as 1,000, and -0.4 loses its
    // minus sign.
    const Case cases[] = {
        {0, 0, "0"},
        {7, 0, "7"},
        {999, 0, "999"},
        {1000, 0, "1,000"},
        {1234, 0, "1,234"},
        {1234567, 0, "1,234,567"},
        {-1234.4, 0, "-1,234"},
        {0.5, 0, "1"},
        {1.5, 0, "2"},
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {999.5, 0, "1,000"},
        {-0.4, 0, "0"},
        {1234.5678, 2, "1,234.57"},
        {0.125, 2, "0.13"},
        {1.005, 2, "1.00"},  // 1.005 is stored just below the half
        {12.5, 1, "12.5"},
        {3, 2, "3.00"},
        {99999.996, 2, "100,000.00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.decimals), c.expected) << c.value << " " << c.decimals;
}

TEST(NumberFormat, PercentOfAFraction) {
    struct Case {
        double fraction;
        const char* expected;
    };
    // The fraction is scaled by 100 before rounding, so 0.375 becomes 37.5 and then 38%. Values
    // above one are not capped.
    const Case cases[] = {{0.0, "0%"},    {0.9, "90%"},  {0.004, "0%"},    {0.005, "1%"},
                          {0.375, "38%"}, {1.0, "100%"}, {12.34, "1,234%"}};
    for (const Case& c : cases) EXPECT_EQ(FormatPercent(c.fraction), c.expected) << c.fraction;
    EXPECT_EQ(FormatPercent(0.4567, 1), "45.7%");
}
