#pragma once
#include <limits>

namespace engine {

// a + b, held at the type's limits instead of wrapping: stored counters and balances stop at the
// largest value rather than turning negative.
template <class T>
constexpr T SaturatingAdd(T a, T b) {
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

}  // namespace engine
