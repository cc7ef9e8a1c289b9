/*
 * Keeps the built-in parameter defaults in one table, built on the first call and shared by
 * reference afterwards.
 */
#include "sdk/nbg_params.h"

namespace sdk {

const std::vector<std::pair<std::string, ParamValue>>& NBGParams::Defaults() {
    static const std::vector<std::pair<std::string, ParamValue>> kDefaults{
        {"LevelList", std::string(kLevelListDefault)},
        {"HasBlock", 0},
    };
    return kDefaults;
}

}  // namespace sdk
