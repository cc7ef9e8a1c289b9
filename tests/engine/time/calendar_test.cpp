/*
 * Checks day numbers, ISO 8601 text in both directions and the replaceable clock. The clock source
 * is shared by the whole process, so the test that swaps it puts the previous one back.
 */
#include "engine/time/calendar.h"

#include <gtest/gtest.h>

namespace {

using engine::Calendar;
using engine::LocalDateTime;

TEST(CalendarTest, DayOfYearCountsFromOne) {
    struct Case {
        LocalDateTime date;
        int day;
    };
    // The 1 March rows show the leap rule: 2024 gives 31 + 29 + 1 = 61. 1900 gives 60, being
    // divisible by 100 but not by 400, while 2000 gives 61.
    const Case cases[] = {
        {{2023, 1, 1}, 1},     {{2023, 2, 28}, 59},   {{2023, 3, 1}, 60}, {{2024, 3, 1}, 61},
        {{2024, 12, 31}, 366}, {{2023, 12, 31}, 365}, {{1900, 3, 1}, 60}, {{2000, 3, 1}, 61},
    };
    for (const Case& c : cases) EXPECT_EQ(Calendar::DayOfYear(c.date), c.day) << Calendar::ToIso8601(c.date);
}

TEST(CalendarTest, Iso8601TextRoundTrips) {
    const LocalDateTime date{2024, 2, 29, 23, 5, 9};
    EXPECT_EQ(Calendar::ToIso8601(date), "2024-02-29T23:05:09");
    EXPECT_EQ(Calendar::ParseIso8601("2024-02-29T23:05:09"), date);
    EXPECT_EQ(Calendar::ParseIso8601("2024-02-29 23:05:09"), date);
    EXPECT_EQ(Calendar::ParseIso8601("1990-01-01"), (LocalDateTime{1990, 1, 1, 0, 0, 0}));
    // Fields need their full width, digits only, and a time needs its seconds. "+024-01-01" has
    // the right length but a sign where a digit belongs.
    for (const char* bad : {"", "2023-02-29", "2024-13-01", "2024-00-10", "2024-01-32", "2024-01-01T24:00:00",
                            "2024-01-01T10:60:00", "2024-1-01", "2024-01-01T10:00", "2024-01-01X10:00:00",
                            "2024-01-01T10:00:00Z", "+024-01-01"})
        EXPECT_FALSE(Calendar::ParseIso8601(bad).has_value()) << bad;
}

TEST(CalendarTest, AnInjectedSourceStandsForTheClock) {
    auto previous = Calendar::SetSource([] { return LocalDateTime{2031, 12, 31, 23, 59, 59}; });
    EXPECT_EQ(Calendar::Year(), 2031);
    EXPECT_EQ(Calendar::DayOfYear(), 365);
    // An empty source brings back the real clock, so only lower bounds can be checked.
    Calendar::SetSource({});
    const LocalDateTime now = Calendar::Now();
    EXPECT_GE(now.year, 2024);
    EXPECT_GE(Calendar::DayOfYear(), 1);
    Calendar::SetSource(std::move(previous));
}

}  // namespace
