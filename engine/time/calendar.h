#pragma once
#include <compare>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A local date and time, to the second.
struct LocalDateTime {
    int year = 1990;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    friend auto operator<=>(const LocalDateTime&, const LocalDateTime&) = default;
};

// The local calendar, with a replaceable source so tests can stand on any day. Safe from any thread.
class Calendar {
  public:
    using Source = std::function<LocalDateTime()>;

    static LocalDateTime Now();
    static int Year();
    // 1 on 1 January.
    static int DayOfYear();
    static int DayOfYear(const LocalDateTime& date);

    // "YYYY-MM-DDTHH:MM:SS".
    static std::string ToIso8601(const LocalDateTime& date);
    // Reads "YYYY-MM-DD" or "YYYY-MM-DDTHH:MM:SS" (a space may stand for the T); none for anything
    // else, including a day the month does not have.
    static std::optional<LocalDateTime> ParseIso8601(std::string_view text);

    // Replaces the clock; an empty source restores the system's local time. Returns the previous one.
    static Source SetSource(Source source);
};

}  // namespace engine
