/*
 * Gives the local date and time from a replaceable source, and converts dates to and from ISO 8601
 * text. Year and DayOfYear go through Now, so a source set with SetSource governs them as well.
 * The source is the only shared state, and gMutex guards it.
 */
#include "engine/time/calendar.h"

#include <charconv>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace engine {
namespace {

std::mutex gMutex;
Calendar::Source gSource;

LocalDateTime SystemNow() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    // tm counts years from 1900 and months from 0.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

// Century years are leap only when divisible by 400: 2000 is, 1900 is not.
bool IsLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// Exactly `width` digits at `pos`.
bool Digits(std::string_view text, size_t pos, size_t width, int& out) {
    if (pos + width > text.size()) return false;
    // Checked first because from_chars would accept a minus sign and stop quietly at the first
    // non-digit.
    for (size_t i = pos; i < pos + width; ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    std::from_chars(text.data() + pos, text.data() + pos + width, out);
    return true;
}

}  // namespace

LocalDateTime Calendar::Now() {
    Source source;
    {
        // Only the copy is made under the lock. The source runs after it is released, so it may
        // call Calendar itself without deadlock.
        std::lock_guard lock(gMutex);
        source = gSource;
    }
    return source ? source() : SystemNow();
}

int Calendar::Year() {
    return Now().year;
}
int Calendar::DayOfYear() {
    return DayOfYear(Now());
}

int Calendar::DayOfYear(const LocalDateTime& date) {
    int day = date.day;
    // For 1 March 2024 this adds 31 and 29 to day 1, giving 61. The bound of 12 keeps a too large
    // month inside the table.
    for (int m = 1; m < date.month && m <= 12; ++m) day += DaysInMonth(date.year, m);
    return day;
}

std::string Calendar::ToIso8601(const LocalDateTime& d) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", d.year, d.month, d.day, d.hour,
                  d.minute, d.second);
    return text;
}

std::optional<LocalDateTime> Calendar::ParseIso8601(std::string_view text) {
    LocalDateTime d{};
    // The length test comes before text[4] and text[7] are read. A date alone leaves the time at
    // midnight.
    if (!Digits(text, 0, 4, d.year) || text.size() < 10 || text[4] != '-' || !Digits(text, 5, 2, d.month) ||
        text[7] != '-' || !Digits(text, 8, 2, d.day))
        return std::nullopt;
    if (text.size() != 10) {
        if (text.size() != 19 || (text[10] != 'T' && text[10] != ' ') || !Digits(text, 11, 2, d.hour) ||
            text[13] != ':' || !Digits(text, 14, 2, d.minute) || text[16] != ':' ||
            !Digits(text, 17, 2, d.second))
            return std::nullopt;
    }
    // The month is checked before DaysInMonth uses it as an index. Digits admits no sign, so the
    // time fields need only upper limits; 2023-02-29 and a second of 60 are refused.
    if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > DaysInMonth(d.year, d.month) || d.hour > 23 ||
        d.minute > 59 || d.second > 59)
        return std::nullopt;
    return d;
}

Calendar::Source Calendar::SetSource(Source source) {
    std::lock_guard lock(gMutex);
    Source old = std::move(gSource);
    gSource = std::move(source);
    return old;
}

}  // namespace engine
