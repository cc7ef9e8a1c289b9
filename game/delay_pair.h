#pragma once
#include <any>
#include <functional>
#include <memory>

namespace game {

// One delayed call of the scheduler. Records are pooled: fired records go back to a process-wide
// pool and are reused before new ones are made.
class DelayPair {
  public:
    using ParamCallback = std::function<void(const std::any&)>;
    using PlainCallback = std::function<void()>;

    static std::unique_ptr<DelayPair> Get();
    static void Return(std::unique_ptr<DelayPair> dp);
    static size_t PoolSize();
    static void ClearPool();

    ParamCallback ParamCallBack;
    PlainCallback PlainCallBack;
    std::any Param;
    float Delay = 0;
    double StartTime = 0;  // real time since start-up at scheduling

  private:
    friend class SchedulerDriver;
    bool due_ = false;
};

}  // namespace game
