/*
 * Splits a count into groups of three decimal digits and writes the highest non-zero group, with
 * two decimals from the group below it. Trillions are the last unit, so that group can exceed 999.
 */
#include "game/num_str_utils.h"

namespace game {

namespace {
// Expects 0 to 999 and drops the last digit: 50 gives "05", 678 gives "67".
std::string TwoDigits(int64_t lowerGroup) {
    int64_t d = lowerGroup / 10;
    return (d < 10 ? "0" : "") + std::to_string(d);
}
}  // namespace

std::string NumStrUtils::NumToStr(int64_t num) {
    if (num == 0) return "0";
    const int64_t k12 = 1000000000000LL, k9 = 1000000000LL, k6 = 1000000LL, k3 = 1000LL;
    int64_t t = num / k12, b = (num % k12) / k9, m = (num % k9) / k6, k = (num % k6) / k3, u = num % k3;
    auto form = [](int64_t group, int64_t lower, const char* suffix) {
        return std::to_string(group) + kSeparator + TwoDigits(lower) + suffix;
    };
    if (t >= 1) return form(t, b, kTrillions);
    if (b >= 1) return form(b, m, kBillions);
    if (m >= 1) return form(m, k, kMillions);
    if (k >= 1) return form(k, u, kThousands);
    if (u >= 1) return std::to_string(u);
    return "";
}

}  // namespace game
