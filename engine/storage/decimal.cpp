/*
 * Turns text into numbers through one shared template that trims, handles the sign and demands a
 * full match. The Try functions report failure, and the plain ones wrap them to turn failure into
 * 0.
 */
#include "engine/storage/decimal.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

std::string_view Trim(std::string_view s) {
    constexpr std::string_view kSpace = " \t\r\n\f\v";
    const size_t first = s.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    // At least one other character exists here, so the last search succeeds: "  42 " has first 2,
    // last 3 and length 2.
    return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}

// from_chars takes a leading '-' but not '+'; a sign followed by another sign is refused.
template <class T>
bool ParseWhole(std::string_view text, T& out) {
    std::string_view s = Trim(text);
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        if (!s.empty() && (s.front() == '-' || s.front() == '+')) return false;
    }
    if (s.empty()) return false;
    T value{};
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // "12abc" stops early and is refused, as is an overflow; `out` keeps its old value in both
    // cases.
    if (ec != std::errc{} || end != s.data() + s.size()) return false;
    out = value;
    return true;
}

}  // namespace

bool TryParseInt(std::string_view text, int& out) {
    return ParseWhole(text, out);
}
bool TryParseInt64(std::string_view text, int64_t& out) {
    return ParseWhole(text, out);
}

bool TryParseFloat(std::string_view text, float& out) {
    float value = 0;
    // from_chars accepts "inf" and "nan" as floats, so they are filtered here.
    if (!ParseWhole(text, value) || !std::isfinite(value)) return false;
    out = value;
    return true;
}

int ParseInt(std::string_view text) {
    int v = 0;
    return TryParseInt(text, v) ? v : 0;
}

int64_t ParseInt64(std::string_view text) {
    int64_t v = 0;
    return TryParseInt64(text, v) ? v : 0;
}

float ParseFloat(std::string_view text) {
    float v = 0;
    return TryParseFloat(text, v) ? v : 0.0f;
}

}  // namespace engine
