#include "game/delay_pair.h"

#include <deque>

namespace game {

namespace {
std::deque<std::unique_ptr<DelayPair>>& Pool() {
    static std::deque<std::unique_ptr<DelayPair>> pool;
    return pool;
}
}  // namespace

std::unique_ptr<DelayPair> DelayPair::Get() {
    auto& pool = Pool();
    if (pool.empty()) return std::make_unique<DelayPair>();
    std::unique_ptr<DelayPair> dp = std::move(pool.front());
    pool.pop_front();
    return dp;
}

void DelayPair::Return(std::unique_ptr<DelayPair> dp) {
    if (!dp) return;
    // Captured state is released now rather than when the record is next used.
    dp->ParamCallBack = nullptr;
    dp->PlainCallBack = nullptr;
    dp->Param.reset();
    dp->due_ = false;
    Pool().push_back(std::move(dp));
}

size_t DelayPair::PoolSize() {
    return Pool().size();
}
void DelayPair::ClearPool() {
    Pool().clear();
}

}  // namespace game
