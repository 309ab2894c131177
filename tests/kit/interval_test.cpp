// Tests of intervals: text form and equality.
#include "cl_interval.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(IntervalTest, TextFormIsLowAndHighInParentheses)
{
    struct Case {
        long low;
        long high;
        const char* text;
    };
    // The last case needs a 64-bit `long`; with a 32-bit one LONG_MIN and LONG_MAX have other
    // texts.
    const Case cases[] = {
        {0, 0, "(0, 0)"},
        {1, 25, "(1, 25)"},
        {15, 15, "(15, 15)"},
        {-3, -1, "(-3, -1)"},
        {LONG_MIN, LONG_MAX, "(-9223372036854775808, 9223372036854775807)"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(CL_Interval(c.low, c.high).AsString().AsPtr(), c.text);
    }
    // A default interval has both ends at 0, so its text equals that of (0, 0).
    EXPECT_STREQ(CL_Interval().AsString().AsPtr(), "(0, 0)");
}

// The two unequal pairs differ in one end each, so comparing only the low or only the high end
// would fail.
TEST(IntervalTest, EqualWhenBothEndsAre)
{
    EXPECT_TRUE(CL_Interval(1, 32) == CL_Interval(1, 32));
    EXPECT_FALSE(CL_Interval(1, 32) == CL_Interval(1, 31));
    EXPECT_FALSE(CL_Interval(1, 32) == CL_Interval(2, 32));
    EXPECT_EQ(CL_Interval(4, 9).Low(), 4);
    EXPECT_EQ(CL_Interval(4, 9).High(), 9);
    EXPECT_STREQ(CL_Interval().ClassName(), "CL_Interval");
}

} // namespace
