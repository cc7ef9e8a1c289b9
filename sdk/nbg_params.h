#pragma once
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace sdk {

using ParamValue = std::variant<int, std::string>;

// Built-in defaults of the remote parameters, by NBGParamKey value name, in this order.
class NBGParams {
  public:
    static const std::vector<std::pair<std::string, ParamValue>>& Defaults();
    static constexpr const char* kLevelListDefault = "1,2,3,4,5,6,7,8,9,10";
};

}  // namespace sdk
