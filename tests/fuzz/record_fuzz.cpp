// The module's stored record, as a run reads it back from the store.
#include <cstdint>
#include <string_view>

#include "engine/storage/json.h"
#include "rewardtasks/mmo_user_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto json = engine::ParseJson(text, "record MMOUserData");
    if (json) (void)rewardtasks::MMOUserData::FromJson(*json);
    return 0;
}
