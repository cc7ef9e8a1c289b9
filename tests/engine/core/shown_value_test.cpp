/*
 * Checks that a long or unprintable value comes out as one short line, cut to a byte limit and
 * escaped.
 */
#include "engine/core/shown_value.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::ShownValue;

TEST(ShownValueTest, AValueIsCutAndEscapedToOneShortLine) {
    const std::string megabyte(size_t{1} << 20, 'k');
    // The limit counts the value's bytes, not the output's: 79 letters and a newline fill the 80,
    // the second newline is cut, and the first still takes four characters. The ellipsis added at
    // a cut stays unescaped, while one in the value is written as bytes, so the two can be told
    // apart.
    const struct {
        const char* what;
        std::string value;
        std::string shown;
    } kCases[] = {
        {"plain text", "Routes/P0", "Routes/P0"},
        {"empty", "", ""},
        {"exactly the limit", std::string(80, 'a'), std::string(80, 'a')},
        {"one past the limit", std::string(81, 'a'), std::string(80, 'a') + "\u2026"},
        {"a megabyte", megabyte, std::string(80, 'k') + "\u2026"},
        {"control bytes", std::string("a\nb\r\tc\x1b[2J\x7f", 11), "a\\x0ab\\x0d\\x09c\\x1b[2J\\x7f"},
        {"a NUL inside", std::string("key\0tail", 8), "key\\x00tail"},
        {"bytes past ASCII", "caf\xc3\xa9 \xff", "caf\\xc3\\xa9 \\xff"},
        {"the value's own ellipsis", "wait\u2026", "wait\\xe2\\x80\\xa6"},
        {"a cut counts the value's bytes", std::string(79, 'a') + "\n\n",
         std::string(79, 'a') + "\\x0a\u2026"},
    };
    for (const auto& c : kCases) EXPECT_EQ(ShownValue::Of(c.value), c.shown) << c.what;
    EXPECT_EQ(ShownValue::Of("abcdef", 3), "abc\u2026") << "a limit of the caller's";
}

}  // namespace
