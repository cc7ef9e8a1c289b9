/*
 * Connects C++ values to Java through JNI and reflection: it finds classes, picks the overload
 * that fits the arguments, calls it and converts what comes back. InitRuntime has to fill gJdk
 * before the rest is used. A call enters at InvokeMethod, which looks in the class's method cache
 * and on a miss lets Resolve score the candidates with Fit. Class records are shared through one
 * registry keyed by name, with its own mutex, while each record has another mutex for its method
 * cache. Java exceptions are cleared and turned into text by TakeException.
 */
#include "engine/java/java_runtime.h"

#include <array>

#include "engine/core/log.h"
#include "engine/java/java_vm.h"

namespace engine::java_detail {
namespace {

// Looked up once by InitRuntime and then only read. An id also works on subclasses of the class it
// came from, which is how objectToString describes a throwable.
struct Jdk {
    jclass classCls, stringCls, methodCls, constructorCls, integerCls, longCls, floatCls, doubleCls,
        booleanCls;
    jmethodID classGetName, classGetMethods, classGetConstructors, classIsPrimitive;
    jmethodID methodGetName, methodGetParameterTypes, methodGetReturnType, methodGetModifiers;
    jmethodID constructorGetParameterTypes, objectToString;
    jmethodID integerValueOf, integerValue, longValueOf, longValue, floatValueOf, floatValue;
    jmethodID doubleValueOf, doubleValue, booleanValueOf, booleanValue;
};
Jdk gJdk{};

// Holding shared pointers keeps a class record, its global reference and its method cache after
// the last JavaClass handle is gone.
struct ClassRegistry {
    std::mutex mutex;
    std::unordered_map<std::string, std::shared_ptr<ClassInfo>> byName;
};
ClassRegistry& Registry() {
    // Never destroyed: class references must outlive every static that holds objects.
    static ClassRegistry* r = new ClassRegistry;
    return *r;
}

// The caller owns the returned global reference. Null means the class was not found, with the Java
// exception still pending for the caller to report.
jclass GlobalClass(JNIEnv* env, const char* name) {
    jclass local = env->FindClass(name);
    if (!local) return nullptr;
    auto global = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    return global;
}

// Does nothing once closing has begun or when there is no environment; the reference then stays
// until the process ends.
void ReleaseGlobal(jobject ref) {
    if (!ref || JavaVm::Closing()) return;
    if (JNIEnv* env = JavaVm::Env()) env->DeleteGlobalRef(ref);
}

// Suitability of an argument for a parameter type: -1 no fit, 1 fits, 2 exact.
int Fit(JNIEnv* env, jclass param, const JavaValue& arg) {
    const bool primitive = env->CallBooleanMethod(param, gJdk.classIsPrimitive);
    if (Threw(env, "Class.isPrimitive")) return -1;
    // Reference parameters take null, text and objects only. A C++ int is not boxed to fit:
    // HashMap.put(Object, Object) called with a text and an Int finds no match, while a
    // java.lang.Integer passed as an object fits.
    if (!primitive) {
        switch (arg.kind()) {
            // Null fits each reference type equally well, so it scores 1 and leaves the choice to
            // the other arguments. A primitive parameter refuses it further down.
            case JavaValue::Kind::Null:
                return 1;
            case JavaValue::Kind::Text:
                // Text scores 2 for a String parameter and 1 for a wider one such as CharSequence
                // or Object.
                if (env->IsSameObject(param, gJdk.stringCls)) return 2;
                return env->IsAssignableFrom(gJdk.stringCls, param) ? 1 : -1;
            case JavaValue::Kind::Object: {
                jobject o = arg.AsObject().get();
                jclass oc = env->GetObjectClass(o);
                const bool same = env->IsSameObject(oc, param);
                env->DeleteLocalRef(oc);
                if (same) return 2;
                return env->IsInstanceOf(o, param) ? 1 : -1;
            }
            default:
                return -1;
        }
    }
    // Primitives need the same type, without Java's widening: an Int argument does not fit a
    // `long` parameter. With both f(int) and f(long) present, the C++ type of the argument
    // decides.
    const std::string p = ClassNameOf(env, param);
    switch (arg.kind()) {
        case JavaValue::Kind::Bool:
            return p == "boolean" ? 2 : -1;
        case JavaValue::Kind::Int:
            return p == "int" ? 2 : -1;
        case JavaValue::Kind::Long:
            return p == "long" ? 2 : -1;
        case JavaValue::Kind::Float:
            return p == "float" ? 2 : -1;
        case JavaValue::Kind::Double:
            return p == "double" ? 2 : -1;
        default:
            return -1;
    }
}

// Picks the letter by which InvokeMethod chooses the JNI call. 'T' and 'L' share one branch there,
// since the object itself is tested for being a string. 'L' is also the answer when the type
// cannot be examined.
char ResultLetter(JNIEnv* env, jclass type) {
    if (env->IsSameObject(type, gJdk.stringCls)) return 'T';
    const bool primitive = env->CallBooleanMethod(type, gJdk.classIsPrimitive);
    if (Threw(env, "Class.isPrimitive") || !primitive) return 'L';
    const std::string n = ClassNameOf(env, type);
    if (n == "void") return 'V';
    if (n == "boolean") return 'Z';
    if (n == "long") return 'J';
    if (n == "float") return 'F';
    if (n == "double") return 'D';
    return 'I';  // int, short, byte, char
}

// The key holds what overload choice depends on: name, static or not, and the kind of each
// argument. An instance call of `put` with a text and an Int gives "put(TI)", a static `valueOf`
// with an Int gives "valueOf/s(I)".
std::string CacheKey(std::string_view name, bool isStatic, const JavaArgs& args) {
    std::string key(name);
    key += isStatic ? "/s(" : "(";
    for (const JavaValue& a : args) {
        switch (a.kind()) {
            case JavaValue::Kind::Null:
                key += 'N';
                break;
            case JavaValue::Kind::Bool:
                key += 'Z';
                break;
            case JavaValue::Kind::Int:
                key += 'I';
                break;
            case JavaValue::Kind::Long:
                key += 'J';
                break;
            case JavaValue::Kind::Float:
                key += 'F';
                break;
            case JavaValue::Kind::Double:
                key += 'D';
                break;
            case JavaValue::Kind::Text:
                key += 'T';
                break;
            case JavaValue::Kind::Object:
                // Objects add their class name, as Fit can judge two classes differently. The
                // semicolon ends the name, so it cannot run into the next argument's letter: an
                // ArrayList followed by an Int gives "Ljava.util.ArrayList;I".
                key += 'L';
                key += a.AsObject().ClassName();
                key += ';';
                break;
        }
    }
    key += ')';
    return key;
}

// Builds the text for error messages, with the run-time class for objects and the kind's name for
// other arguments.
std::string Describe(std::string_view cls, std::string_view name, const JavaArgs& args) {
    std::string d(cls);
    d += '.';
    d += name;
    d += '(';
    for (size_t i = 0; i < args.size(); ++i) {
        if (i) d += ", ";
        d += args[i].kind() == JavaValue::Kind::Object ? args[i].AsObject().ClassName()
                                                       : JavaValue::KindName(args[i].kind());
    }
    d += ')';
    return d;
}

// Goes through the public constructors or methods, inherited methods included, and returns the
// best-scoring one. A result without an id means nothing fitted; InvokeMethod caches that too, so
// the same call fails later without another search. Runs with the class's mutex held.
MethodInfo Resolve(JNIEnv* env, ClassInfo& cls, std::string_view name, bool isStatic, const JavaArgs& args) {
    LocalFrame frame(env, 64);
    MethodInfo best;
    if (!frame.ok()) return best;
    const bool ctor = name == "<init>";
    auto members = static_cast<jobjectArray>(
        env->CallObjectMethod(cls.cls, ctor ? gJdk.classGetConstructors : gJdk.classGetMethods));
    if (!members || env->ExceptionCheck()) {
        TakeException(env);
        return best;
    }
    // Starting at -1 lets a method without parameters, which scores 0, win. A tie keeps the
    // candidate found first, because a later one must score strictly higher.
    int bestScore = -1;
    jobject bestMember = nullptr;
    const jsize n = env->GetArrayLength(members);
    for (jsize i = 0; i < n; ++i) {
        // A frame per candidate keeps the number of local references small however many methods
        // the class has. It also ends at each `continue`.
        LocalFrame inner(env, 16);
        jobject m = env->GetObjectArrayElement(members, i);
        if (!ctor) {
            auto mname = static_cast<jstring>(env->CallObjectMethod(m, gJdk.methodGetName));
            if (Threw(env, "Method.getName") || FromJavaString(env, mname) != name) continue;
            const jint modifiers = env->CallIntMethod(m, gJdk.methodGetModifiers);
            if (Threw(env, "Method.getModifiers")) continue;
            // 0x0008 is the static bit of java.lang.reflect.Modifier. Constructors skip this
            // block, having neither a name to compare nor a static form.
            const bool mStatic = (modifiers & 0x0008) != 0;
            if (mStatic != isStatic) continue;
        }
        auto params = static_cast<jobjectArray>(env->CallObjectMethod(
            m, ctor ? gJdk.constructorGetParameterTypes : gJdk.methodGetParameterTypes));
        if (Threw(env, "getParameterTypes") || !params ||
            env->GetArrayLength(params) != static_cast<jsize>(args.size()))
            continue;
        int score = 0;
        // Scores add up over the arguments. For two texts, f(Object, String) gets 1 + 2 = 3 and
        // beats f(Object, Object) with 2. One argument that does not fit sets -1, ends the loop
        // and rules the candidate out.
        for (size_t a = 0; a < args.size() && score >= 0; ++a) {
            auto p = static_cast<jclass>(env->GetObjectArrayElement(params, static_cast<jsize>(a)));
            const int f = Fit(env, p, args[a]);
            score = f < 0 ? -1 : score + f;
        }
        if (score > bestScore) {
            bestScore = score;
            // The winner must outlive its inner frame, so it is held by a global reference, and
            // the one it replaces has to be released by hand.
            if (bestMember) env->DeleteGlobalRef(bestMember);
            bestMember = env->NewGlobalRef(m);
        }
    }
    if (bestMember) {
        // The id stays valid while the class is loaded, which the record's global class reference
        // ensures, so the reflection object can be dropped afterwards.
        best.id = env->FromReflectedMethod(bestMember);
        if (ctor) {
            best.result = 'L';
        } else {
            auto rt = static_cast<jclass>(env->CallObjectMethod(bestMember, gJdk.methodGetReturnType));
            if (Threw(env, "Method.getReturnType") || !rt)
                best.id = nullptr;
            else
                best.result = ResultLetter(env, rt);
        }
        env->DeleteGlobalRef(bestMember);
    }
    // Clears whatever is still pending, so that the caller's next JNI call does not start with an
    // exception.
    TakeException(env);
    return best;
}

// Expects a code point up to 0x10FFFF that is not a surrogate; FromJavaString has replaced those.
// For U+00E9 the two-byte branch gives 0xC0 | 3 = 0xC3 and 0x80 | 0x29 = 0xA9.
void AppendUtf8(std::string& out, uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

// Records in the registry do not get here, since it erases nothing and is not destroyed. This runs
// for a record that InfoForClass left out of it.
ClassInfo::~ClassInfo() {
    ReleaseGlobal(cls);
}
// Runs when the last copy of a handle goes. Java may then collect the object, if nothing else
// reaches it.
ObjectState::~ObjectState() {
    ReleaseGlobal(ref);
}

// Fills a local copy and assigns gJdk only when all lookups have succeeded, so the other functions
// do not meet a half-filled table.
Status InitRuntime(JNIEnv* env) {
    Jdk j{};
    j.classCls = GlobalClass(env, "java/lang/Class");
    j.stringCls = GlobalClass(env, "java/lang/String");
    j.methodCls = GlobalClass(env, "java/lang/reflect/Method");
    j.constructorCls = GlobalClass(env, "java/lang/reflect/Constructor");
    j.integerCls = GlobalClass(env, "java/lang/Integer");
    j.longCls = GlobalClass(env, "java/lang/Long");
    j.floatCls = GlobalClass(env, "java/lang/Float");
    j.doubleCls = GlobalClass(env, "java/lang/Double");
    j.booleanCls = GlobalClass(env, "java/lang/Boolean");
    // Needed only to look up toString, so a local reference is enough.
    jclass objectCls = env->FindClass("java/lang/Object");
    if (!j.classCls || !j.stringCls || !j.methodCls || !j.constructorCls || !j.integerCls || !j.longCls ||
        !j.floatCls || !j.doubleCls || !j.booleanCls || !objectCls) {
        return Status::Error("java: core JDK classes are missing: " + TakeException(env));
    }
    j.classGetName = env->GetMethodID(j.classCls, "getName", "()Ljava/lang/String;");
    j.classGetMethods = env->GetMethodID(j.classCls, "getMethods", "()[Ljava/lang/reflect/Method;");
    j.classGetConstructors =
        env->GetMethodID(j.classCls, "getConstructors", "()[Ljava/lang/reflect/Constructor;");
    j.classIsPrimitive = env->GetMethodID(j.classCls, "isPrimitive", "()Z");
    j.methodGetName = env->GetMethodID(j.methodCls, "getName", "()Ljava/lang/String;");
    j.methodGetParameterTypes = env->GetMethodID(j.methodCls, "getParameterTypes", "()[Ljava/lang/Class;");
    j.methodGetReturnType = env->GetMethodID(j.methodCls, "getReturnType", "()Ljava/lang/Class;");
    j.methodGetModifiers = env->GetMethodID(j.methodCls, "getModifiers", "()I");
    j.constructorGetParameterTypes =
        env->GetMethodID(j.constructorCls, "getParameterTypes", "()[Ljava/lang/Class;");
    j.objectToString = env->GetMethodID(objectCls, "toString", "()Ljava/lang/String;");
    // valueOf is what Java's own boxing uses, and it may hand out shared objects for small values.
    j.integerValueOf = env->GetStaticMethodID(j.integerCls, "valueOf", "(I)Ljava/lang/Integer;");
    j.integerValue = env->GetMethodID(j.integerCls, "intValue", "()I");
    j.longValueOf = env->GetStaticMethodID(j.longCls, "valueOf", "(J)Ljava/lang/Long;");
    j.longValue = env->GetMethodID(j.longCls, "longValue", "()J");
    j.floatValueOf = env->GetStaticMethodID(j.floatCls, "valueOf", "(F)Ljava/lang/Float;");
    j.floatValue = env->GetMethodID(j.floatCls, "floatValue", "()F");
    j.doubleValueOf = env->GetStaticMethodID(j.doubleCls, "valueOf", "(D)Ljava/lang/Double;");
    j.doubleValue = env->GetMethodID(j.doubleCls, "doubleValue", "()D");
    j.booleanValueOf = env->GetStaticMethodID(j.booleanCls, "valueOf", "(Z)Ljava/lang/Boolean;");
    j.booleanValue = env->GetMethodID(j.booleanCls, "booleanValue", "()Z");
    env->DeleteLocalRef(objectCls);
    if (env->ExceptionCheck()) return Status::Error("java: JDK methods are missing: " + TakeException(env));
    gJdk = j;
    return Status::Ok();
}

// Returns empty when nothing was pending, and callers use that as their test, so an exception that
// cannot describe itself still needs some text.
std::string TakeException(JNIEnv* env) {
    jthrowable t = env->ExceptionOccurred();
    if (!t) return {};
    // Cleared before toString is called, because JNI does not allow method calls while an
    // exception is pending.
    env->ExceptionClear();
    auto text = static_cast<jstring>(env->CallObjectMethod(t, gJdk.objectToString));
    std::string out;
    // toString is Java code too: it may throw in turn or return null.
    if (env->ExceptionCheck() || !text) {
        env->ExceptionClear();
        out = "Java exception without description";
    } else {
        out = FromJavaString(env, text);
        env->DeleteLocalRef(text);
    }
    env->DeleteLocalRef(t);
    return out;
}

// On true the exception is already logged and cleared. The caller may go on using JNI but must not
// use the result of the call that threw.
bool Threw(JNIEnv* env, std::string_view what) {
    if (!env->ExceptionCheck()) return false;
    const std::string why = TakeException(env);
    Log::Error("java: ", what, " threw ", why);
    return true;
}

// Converts to UTF-16 by hand because NewStringUTF expects Java's modified UTF-8, which writes
// characters above U+FFFF differently. Stray or cut-off sequences become U+FFFD instead of
// failing. The result is a local reference.
jstring ToJavaString(JNIEnv* env, std::string_view s) {
    std::u16string u;
    // The byte count is an upper bound: a sequence never gives more units than it has bytes, and
    // four bytes give two.
    u.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        uint32_t c = 0xFFFD;
        size_t len = 1;
        if (b < 0x80) {
            c = b;
        } else if ((b >> 5) == 0x6) {
            len = 2;
        } else if ((b >> 4) == 0xE) {
            len = 3;
        } else if ((b >> 3) == 0x1E) {
            len = 4;
        }
        if (len > 1) {
            // The text ends inside the sequence: only the lead byte is consumed, as U+FFFD, and
            // the bytes after it are read afresh.
            if (i + len > s.size()) {
                len = 1;
            } else {
                // The mask keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for
                // three, 0x07 for four. For C3 A9 that gives 3, and the loop makes (3 << 6) | 0x29
                // = 0xE9.
                c = b & (0xFF >> (len + 1));
                for (size_t k = 1; k < len; ++k) {
                    const auto cb = static_cast<unsigned char>(s[i + k]);
                    if ((cb >> 6) != 0x2) {
                        c = 0xFFFD;
                        // Consumes only the bytes before the bad one, which is then read as a new
                        // start: C3 41 gives U+FFFD followed by "A".
                        len = k;
                        break;
                    }
                    c = (c << 6) | (cb & 0x3F);
                }
            }
        } else if (b >= 0x80) {
            c = 0xFFFD;
        }
        i += len;
        if (c >= 0x10000 && c <= 0x10FFFF) {
            // Splits into a surrogate pair. U+1F600 leaves 0xF600, whose upper bits 0x3D give
            // 0xD83D and whose lower ten bits 0x200 give 0xDE00.
            c -= 0x10000;
            u += static_cast<char16_t>(0xD800 + (c >> 10));
            u += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            // Four-byte sequences can encode values beyond Unicode's last code point; those are
            // replaced as well.
            u += static_cast<char16_t>(c > 0x10FFFF ? 0xFFFD : c);
        }
    }
    return env->NewString(reinterpret_cast<const jchar*>(u.data()), static_cast<jsize>(u.size()));
}

// A null string and an empty one both give empty text, so a caller that must tell them apart
// checks for null first, as InvokeMethod does.
std::string FromJavaString(JNIEnv* env, jstring s) {
    if (!s) return {};
    const jsize n = env->GetStringLength(s);
    std::u16string u(static_cast<size_t>(n), u'\0');
    // Copies into our own buffer, so there is nothing to hand back to the JVM afterwards.
    env->GetStringRegion(s, 0, n, reinterpret_cast<jchar*>(u.data()));
    std::string out;
    out.reserve(u.size());
    for (size_t i = 0; i < u.size(); ++i) {
        uint32_t c = u[i];
        // Joins a high and a low half: 0xD83D 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 =
        // 0x1F600. The low half is then skipped.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < u.size() && u[i + 1] >= 0xDC00 && u[i + 1] < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (u[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c < 0xE000) {
            // Half a pair on its own has no valid UTF-8 form.
            c = 0xFFFD;
        }
        AppendUtf8(out, c);
    }
    return out;
}

// Gives the dotted form, "java.lang.String", and the bare keyword for primitives, "int", which Fit
// and ResultLetter compare against. Empty after a logged failure.
std::string ClassNameOf(JNIEnv* env, jclass cls) {
    auto n = static_cast<jstring>(env->CallObjectMethod(cls, gJdk.classGetName));
    if (Threw(env, "Class.getName")) return {};
    std::string out = FromJavaString(env, n);
    if (n) env->DeleteLocalRef(n);
    return out;
}

namespace {
// Two class loaders can each have a class of the same name, so a match by name is confirmed by
// comparing the classes. The first one keeps the registry entry; another gets a record outside it,
// with its own method cache.
std::shared_ptr<ClassInfo> InfoForClass(JNIEnv* env, jclass local) {
    std::string name = ClassNameOf(env, local);
    ClassRegistry& r = Registry();
    std::lock_guard lock(r.mutex);
    auto it = r.byName.find(name);
    if (it != r.byName.end() && env->IsSameObject(it->second->cls, local)) return it->second;
    auto info = std::make_shared<ClassInfo>();
    info->cls = static_cast<jclass>(env->NewGlobalRef(local));
    info->name = std::move(name);
    if (it == r.byName.end()) r.byName.emplace(info->name, info);
    return info;
}
}  // namespace

// The registry is keyed by the dotted form that Class.getName returns, while FindClass wants
// slashes. "java/util/HashMap" and "java.util.HashMap" therefore lead to the same record.
Result<std::shared_ptr<ClassInfo>> FindClassInfo(JNIEnv* env, std::string_view name) {
    std::string dotted(name), slashed(name);
    for (char& c : dotted)
        if (c == '/') c = '.';
    for (char& c : slashed)
        if (c == '.') c = '/';
    {
        ClassRegistry& r = Registry();
        std::lock_guard lock(r.mutex);
        auto it = r.byName.find(dotted);
        if (it != r.byName.end()) return it->second;
    }
    // Loading happens with the registry unlocked, since it can run Java code. If two threads miss
    // at once, InfoForClass looks again under the lock and both get one record.
    jclass local = env->FindClass(slashed.c_str());
    if (!local) {
        std::string why = TakeException(env);
        return Status::Error("java: class " + dotted + " not found" + (why.empty() ? "" : ": " + why));
    }
    auto info = InfoForClass(env, local);
    env->DeleteLocalRef(local);
    return info;
}

// Copies of a handle share this state across threads, so call_once lets one of them do the lookup
// while the others wait. An object's class does not change, so the answer stays good. The returned
// reference is valid while the state lives.
const std::shared_ptr<ClassInfo>& ClassOf(JNIEnv* env, ObjectState& object) {
    std::call_once(object.classOnce, [&] {
        jclass local = env->GetObjectClass(object.ref);
        object.classInfo = InfoForClass(env, local);
        object.className = object.classInfo->name;
        env->DeleteLocalRef(local);
    });
    return object.classInfo;
}

// A null target means a static method, or a constructor when the name is "<init>". Otherwise the
// target must be an instance of `cls`, as the chosen id is called on it unchecked.
Result<JavaValue> InvokeMethod(JNIEnv* env, ClassInfo& cls, jobject target, std::string_view name,
                               const JavaArgs& args) {
    const bool ctor = name == "<init>";
    const bool isStatic = !target && !ctor;
    MethodInfo m;
    {
        // Built before locking, because an object argument may have to look up its class, which
        // takes the registry's mutex.
        std::string key = CacheKey(name, isStatic, args);
        // Held while resolving, so threads that meet a new signature together search once. It is
        // released before the Java call, which may come back into this class through a proxy
        // handler and would deadlock on a mutex still held.
        std::lock_guard lock(cls.mutex);
        auto it = cls.methods.find(key);
        if (it == cls.methods.end())
            it = cls.methods.emplace(std::move(key), Resolve(env, cls, name, isStatic, args)).first;
        m = it->second;
    }
    if (!m.id) {
        return Status::Error(std::string("java: no public ") +
                             (isStatic ? "static method "
                              : ctor   ? "constructor "
                                       : "method ") +
                             Describe(cls.name, name, args));
    }
    // Leaves room for one string per argument besides the result and a few temporaries, and frees
    // them all on return.
    LocalFrame frame(env, static_cast<int>(8 + args.size()));
    if (!frame.ok()) return Status::Error("java: out of local references: " + TakeException(env));
    // Up to 16 arguments stay on the stack; a longer list moves to the vector.
    std::array<jvalue, 16> small{};
    std::vector<jvalue> big;
    jvalue* jv = small.data();
    if (args.size() > small.size()) {
        big.resize(args.size());
        jv = big.data();
    }
    for (size_t i = 0; i < args.size(); ++i) {
        const JavaValue& a = args[i];
        // JNI reads each slot as the type the method declares, without checking. Fit accepted only
        // equal primitive types, so the union member written here is the one that is read.
        switch (a.kind()) {
            case JavaValue::Kind::Null:
                jv[i].l = nullptr;
                break;
            case JavaValue::Kind::Bool:
                jv[i].z = a.AsBool() ? JNI_TRUE : JNI_FALSE;
                break;
            case JavaValue::Kind::Int:
                jv[i].i = a.AsInt();
                break;
            case JavaValue::Kind::Long:
                jv[i].j = a.AsLong();
                break;
            case JavaValue::Kind::Float:
                jv[i].f = a.AsFloat();
                break;
            case JavaValue::Kind::Double:
                jv[i].d = a.AsDouble();
                break;
            case JavaValue::Kind::Text:
                jv[i].l = ToJavaString(env, a.AsText());
                break;
            case JavaValue::Kind::Object:
                jv[i].l = a.AsObject().get();
                break;
        }
    }
    JavaValue result;
    jobject obj = nullptr;
    if (ctor) {
        obj = env->NewObjectA(cls.cls, m.id, jv);
    } else if (isStatic) {
        // JNI has a separate call for each return type. 'V' leaves the result as the null value it
        // was created with.
        switch (m.result) {
            case 'V':
                env->CallStaticVoidMethodA(cls.cls, m.id, jv);
                break;
            case 'Z':
                result = env->CallStaticBooleanMethodA(cls.cls, m.id, jv) != JNI_FALSE;
                break;
            case 'I':
                result = static_cast<int32_t>(env->CallStaticIntMethodA(cls.cls, m.id, jv));
                break;
            case 'J':
                result = static_cast<int64_t>(env->CallStaticLongMethodA(cls.cls, m.id, jv));
                break;
            case 'F':
                result = env->CallStaticFloatMethodA(cls.cls, m.id, jv);
                break;
            case 'D':
                result = env->CallStaticDoubleMethodA(cls.cls, m.id, jv);
                break;
            default:
                obj = env->CallStaticObjectMethodA(cls.cls, m.id, jv);
                break;
        }
    } else {
        switch (m.result) {
            case 'V':
                env->CallVoidMethodA(target, m.id, jv);
                break;
            case 'Z':
                result = env->CallBooleanMethodA(target, m.id, jv) != JNI_FALSE;
                break;
            case 'I':
                result = static_cast<int32_t>(env->CallIntMethodA(target, m.id, jv));
                break;
            case 'J':
                result = static_cast<int64_t>(env->CallLongMethodA(target, m.id, jv));
                break;
            case 'F':
                result = env->CallFloatMethodA(target, m.id, jv);
                break;
            case 'D':
                result = env->CallDoubleMethodA(target, m.id, jv);
                break;
            default:
                obj = env->CallObjectMethodA(target, m.id, jv);
                break;
        }
    }
    // Checked before the result is used, because what a JNI call returns after an exception is
    // undefined.
    if (std::string why = TakeException(env); !why.empty()) {
        return Status::Error("java: " + Describe(cls.name, name, args) + " threw " + why);
    }
    // The object's own class decides, not the declared return type: a method declared to return
    // Object gives text if it returns a String. Boxed numbers are not unboxed here, so a
    // java.lang.Integer stays an object. Java null leaves the null value.
    if (obj) {
        if (env->IsInstanceOf(obj, gJdk.stringCls)) {
            result = FromJavaString(env, static_cast<jstring>(obj));
        } else {
            // Wrap takes a global reference, since the frame frees `obj` on return.
            result = JavaObject::Wrap(env, obj);
        }
    }
    return result;
}

// Gives a local reference, or null for a null value. NativeInvoke hands it straight back to Java
// as the proxy's result.
jobject ToJavaObject(JNIEnv* env, const JavaValue& v) {
    jobject boxed = nullptr;
    switch (v.kind()) {
        case JavaValue::Kind::Null:
            return nullptr;
        case JavaValue::Kind::Bool:
            boxed = env->CallStaticObjectMethod(gJdk.booleanCls, gJdk.booleanValueOf,
                                                v.AsBool() ? JNI_TRUE : JNI_FALSE);
            break;
        case JavaValue::Kind::Int:
            boxed = env->CallStaticObjectMethod(gJdk.integerCls, gJdk.integerValueOf, v.AsInt());
            break;
        case JavaValue::Kind::Long:
            boxed = env->CallStaticObjectMethod(gJdk.longCls, gJdk.longValueOf, v.AsLong());
            break;
        case JavaValue::Kind::Float:
            // C++ promotes a float to double in a variadic call, and JNI reads it back that way;
            // the cast only makes this visible.
            boxed = env->CallStaticObjectMethod(gJdk.floatCls, gJdk.floatValueOf,
                                                static_cast<double>(v.AsFloat()));
            break;
        case JavaValue::Kind::Double:
            boxed = env->CallStaticObjectMethod(gJdk.doubleCls, gJdk.doubleValueOf, v.AsDouble());
            break;
        case JavaValue::Kind::Text:
            boxed = ToJavaString(env, v.AsText());
            break;
        case JavaValue::Kind::Object:
            // A new local reference keeps the object reachable after the C++ value and its global
            // reference are gone, as happens when NativeInvoke returns.
            return env->NewLocalRef(v.AsObject().get());
    }
    if (Threw(env, "boxing a value")) return nullptr;
    return boxed;
}

// Unlike InvokeMethod's results, boxes are opened here, as proxy arguments arrive boxed by
// reflection. Short, Byte and Character are not among them and come through as objects, as does
// anything else that is not a string.
JavaValue FromJavaObject(JNIEnv* env, jobject o) {
    if (!o) return {};
    if (env->IsInstanceOf(o, gJdk.stringCls)) return FromJavaString(env, static_cast<jstring>(o));
    JavaValue out;
    if (env->IsInstanceOf(o, gJdk.integerCls))
        out = static_cast<int32_t>(env->CallIntMethod(o, gJdk.integerValue));
    else if (env->IsInstanceOf(o, gJdk.booleanCls))
        out = env->CallBooleanMethod(o, gJdk.booleanValue) != JNI_FALSE;
    else if (env->IsInstanceOf(o, gJdk.longCls))
        out = static_cast<int64_t>(env->CallLongMethod(o, gJdk.longValue));
    else if (env->IsInstanceOf(o, gJdk.floatCls))
        out = env->CallFloatMethod(o, gJdk.floatValue);
    else if (env->IsInstanceOf(o, gJdk.doubleCls))
        out = env->CallDoubleMethod(o, gJdk.doubleValue);
    else
        return JavaObject::Wrap(env, o);
    // A failed unboxing is logged and gives the null value, not the number read.
    if (Threw(env, "unboxing a value")) return {};
    return out;
}

}  // namespace engine::java_detail
