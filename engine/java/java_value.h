#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/java/java_object.h"

namespace engine {

// One value crossing the Java bridge: an argument of a call by name, the result of one, or an
// argument that Java passed to a proxy. Null stands for a null reference (absent text included).
class JavaValue {
  public:
    enum class Kind { Null, Bool, Int, Long, Float, Double, Text, Object };

    JavaValue() = default;
    JavaValue(std::nullptr_t) {}
    JavaValue(bool v) : kind_(Kind::Bool), number_(v ? 1 : 0) {}
    JavaValue(int32_t v) : kind_(Kind::Int), number_(v) {}
    JavaValue(int64_t v) : kind_(Kind::Long), number_(v) {}
    JavaValue(float v) : kind_(Kind::Float), real_(v) {}
    JavaValue(double v) : kind_(Kind::Double), real_(v) {}
    JavaValue(std::string v) : kind_(Kind::Text), text_(std::move(v)) {}
    JavaValue(std::string_view v) : kind_(Kind::Text), text_(v) {}
    JavaValue(const char* v);
    // Absent text is a null reference.
    JavaValue(const std::optional<std::string>& v);
    JavaValue(JavaObject v);

    Kind kind() const { return kind_; }
    bool IsNull() const { return kind() == Kind::Null; }
    // Typed reads; a value of another kind reads as false, 0, empty text or a null object.
    bool AsBool() const;
    int32_t AsInt() const;
    int64_t AsLong() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsText() const;
    const JavaObject& AsObject() const;

    static const char* KindName(Kind kind);

  private:
    // Plain fields rather than a variant: one of them is meaningful, chosen by `kind_`.
    Kind kind_ = Kind::Null;
    int64_t number_ = 0;
    double real_ = 0.0;
    std::string text_;
    JavaObject object_;
};

using JavaArgs = std::vector<JavaValue>;

}  // namespace engine
