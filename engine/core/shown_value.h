#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// A value from outside (a file, the command line, another process) as a message quotes it: at most
// kMaxBytes of it, followed by "…" when there was more, with every byte outside printable ASCII
// written as \xNN. A message stays one short line whatever the value holds, and a shown "…" is
// always the cut, never the value's own text.
class ShownValue {
  public:
    static constexpr size_t kMaxBytes = 80;
    static std::string Of(std::string_view value, size_t maxBytes = kMaxBytes);
};

}  // namespace engine
