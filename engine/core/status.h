#pragma once
#include <optional>
#include <string>
#include <utility>

namespace engine {

// Result of a step that can fail on bad content or a guarded call: ok, or one message naming
// the file, field, object or key at fault.
class [[nodiscard]] Status {
  public:
    Status() = default;
    static Status Ok() { return {}; }
    static Status Error(std::string message) {
        Status s;
        s.error_ = std::move(message);
        return s;
    }
    bool ok() const { return !error_; }
    explicit operator bool() const { return ok(); }
    const std::string& message() const {
        static const std::string kEmpty;
        return error_ ? *error_ : kEmpty;
    }

  private:
    std::optional<std::string> error_;
};

// A value or an error message.
template <class T>
class [[nodiscard]] Result {
  public:
    Result(T value) : value_(std::move(value)) {}
    Result(Status error) : error_(std::move(error)) {}
    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    T& value() { return *value_; }
    const T& value() const { return *value_; }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }
    T& operator*() { return *value_; }
    const std::string& message() const { return error_.message(); }
    const Status& status() const { return error_; }

  private:
    std::optional<T> value_;
    Status error_;
};

}  // namespace engine
