#pragma once
#include <cstdint>
#include <string>

namespace game {

// Large counts with a unit suffix: 1050 -> "1.05K", 2345678 -> "2.34M" (decimals truncated).
class NumStrUtils {
  public:
    static constexpr const char* kSeparator = ".";
    static constexpr const char* kThousands = "K";
    static constexpr const char* kMillions = "M";
    static constexpr const char* kBillions = "B";
    static constexpr const char* kTrillions = "T";

    static std::string NumToStr(int64_t num);
};

}  // namespace game
