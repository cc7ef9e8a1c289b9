#pragma once
#include <string_view>

#include "engine/core/status.h"

namespace engine {

// The one rule for addresses handed to a browser, whoever asks: an http or https address with a
// host, in printable ASCII, with only the characters addresses use outside shells (letters, digits,
// "-._~:/?#[]@!&+,=" and well-formed "%XX" escapes). Anything else (other schemes, spaces, quotes,
// "$;|<>`\\()*'", control or non-ASCII bytes, a bad escape, an address of more than kMaxLength
// bytes) is refused with a message naming the fault.
class WebAddress {
  public:
    static constexpr size_t kMaxLength = 2048;
    static Status Check(std::string_view url);
};

}  // namespace engine
