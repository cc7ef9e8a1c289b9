/*
 * Feeds decimal text to the integer and float parsers and compares the results with exact values.
 * Text that is not wholly one number in range comes back as 0, so a returned 0 can mean either
 * zero or a refusal. TryParseInt tells the two apart through its bool.
 */
#include "engine/storage/decimal.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(DecimalTest, IntegersAreTrimmedSignedAndWhole) {
    struct Case {
        const char* text;
        int value;
    };
    const Case cases[] = {
        {"42", 42},
        {"  -7\t", -7},
        {"+15", 15},
        {"-1", -1},
        {"0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int>::min()},
        {"2147483648", 0},
        {"12.0", 0},
        {"1 2", 0},
        {"", 0},
        {"   ", 0},
        {"abc", 0},
        {"+-3", 0},
        {"--3", 0},
        {"++3", 0},
        {"+", 0},
        {"-", 0},
        {"0x10", 0},
        {"7a", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::ParseInt(c.text), c.value) << '"' << c.text << '"';

    // A refused parse leaves out alone, so the 99 survives "x". The text " 0 " returns true and
    // overwrites it with a real 0.
    int out = 99;
    EXPECT_FALSE(engine::TryParseInt("x", out));
    EXPECT_EQ(out, 99);
    EXPECT_TRUE(engine::TryParseInt(" 0 ", out));
    EXPECT_EQ(out, 0);
}

TEST(DecimalTest, SixtyFourBitIntegersUseTheirWholeRange) {
    EXPECT_EQ(engine::ParseInt64("9223372036854775807"), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(engine::ParseInt64(" -9223372036854775808 "), std::numeric_limits<int64_t>::min());
    // One past the 64-bit maximum gives 0; it neither wraps to the minimum nor stops at the
    // maximum.
    EXPECT_EQ(engine::ParseInt64("9223372036854775808"), 0);
    EXPECT_EQ(engine::ParseInt64("+3000000000"), 3000000000LL);
}

TEST(DecimalTest, FloatsAcceptDecimalAndExponentFormsOnly) {
    struct Case {
        const char* text;
        float value;
    };
    // 1e39 is well formed but above the largest float, about 3.4e38, so it is refused instead of
    // becoming infinity.
    const Case cases[] = {
        {"0.5", 0.5f}, {" -2.5e1 ", -25.0f}, {"+3", 3.0f}, {"0.2", 0.2f}, {"1e39", 0.0f}, {"inf", 0.0f},
        {"nan", 0.0f}, {"1.5x", 0.0f},       {"", 0.0f},   {"--1", 0.0f}, {"1,5", 0.0f},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::ParseFloat(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
