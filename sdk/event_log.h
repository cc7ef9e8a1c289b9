#pragma once

namespace sdk {

class EventLog {
  public:
    EventLog() = default;
};

}  // namespace sdk
