#pragma once
#include <cstdint>
#include <string_view>

namespace engine {

// Decimal parsing that never throws. The text is trimmed of white space; an optional sign comes
// first; the whole rest must be the number. Anything else, or a value outside the type's range,
// gives 0.
int ParseInt(std::string_view text);
int64_t ParseInt64(std::string_view text);
// Decimal or exponent form ("1.5", "-2e3"); infinities and NaN are refused.
float ParseFloat(std::string_view text);

// The same rules, telling failure apart from a parsed 0.
bool TryParseInt(std::string_view text, int& out);
bool TryParseInt64(std::string_view text, int64_t& out);
bool TryParseFloat(std::string_view text, float& out);

}  // namespace engine
