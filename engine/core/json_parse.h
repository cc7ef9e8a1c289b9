#pragma once
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Deeper nesting than any content, stored record or configuration has; text nested deeper is
// refused at parse time, so that nothing walks or copies a tree deep enough to exhaust the stack.
inline constexpr int kMaxJsonDepth = 128;

// Parses `text` into `out` without exceptions, refusing nesting deeper than kMaxJsonDepth. On failure
// `out` is discarded and `error` says why ("not valid JSON", or the nesting).
template <class J>
bool ParseJsonBounded(std::string_view text, J& out, std::string& error) {
    bool tooDeep = false;
    typename J::parser_callback_t bound = [&tooDeep](int depth, typename J::parse_event_t, J&) {
        if (depth <= kMaxJsonDepth) return true;
        tooDeep = true;
        return false;  // the nested text is still read through, iteratively, and dropped
    };
    out = J::parse(text.begin(), text.end(), bound, /*allow_exceptions=*/false);
    if (tooDeep) {
        out = J(J::value_t::discarded);
        error = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return false;
    }
    if (out.is_discarded()) {
        error = "not valid JSON";
        return false;
    }
    return true;
}

}  // namespace engine
