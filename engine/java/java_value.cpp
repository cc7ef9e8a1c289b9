/*
 * Tags each value with one kind and stores its payload in the field for that kind; the
 * constructors here turn absent input into Null. The typed reads check the tag first and never
 * convert, so a mismatch gives a default instead of an error.
 */
#include "engine/java/java_value.h"

namespace engine {

const std::vector<JavaValue> kNoJavaArgs;

JavaValue::JavaValue(const char* v) {
    if (!v) return;
    kind_ = Kind::Text;
    text_ = v;
}

JavaValue::JavaValue(const std::optional<std::string>& v) {
    if (!v) return;
    kind_ = Kind::Text;
    text_ = *v;
}

// A wrapper around a null reference collapses to Kind::Null, so IsNull() also covers null objects
// and Kind::Object implies a non-null one.
JavaValue::JavaValue(JavaObject v) {
    if (v.IsNull()) return;
    kind_ = Kind::Object;
    object_ = std::move(v);
}

bool JavaValue::AsBool() const {
    return kind_ == Kind::Bool && number_ != 0;
}
int32_t JavaValue::AsInt() const {
    return kind_ == Kind::Int ? static_cast<int32_t>(number_) : 0;
}
int64_t JavaValue::AsLong() const {
    return kind_ == Kind::Long ? number_ : 0;
}
float JavaValue::AsFloat() const {
    return kind_ == Kind::Float ? static_cast<float>(real_) : 0.0f;
}
double JavaValue::AsDouble() const {
    return kind_ == Kind::Double ? real_ : 0.0;
}
// Needs no kind check, since only the text constructors fill text_.
const std::string& JavaValue::AsText() const {
    return text_;
}
const JavaObject& JavaValue::AsObject() const {
    return object_;
}
const char* JavaValue::KindName(Kind kind) {
    switch (kind) {
        case Kind::Null:
            return "null";
        case Kind::Bool:
            return "boolean";
        case Kind::Int:
            return "int";
        case Kind::Long:
            return "long";
        case Kind::Float:
            return "float";
        case Kind::Double:
            return "double";
        case Kind::Text:
            return "String";
        case Kind::Object:
            return "Object";
    }
    return "?";
}

}  // namespace engine
