// The Java bridge against the real JVM. A JVM can be created once per process, so every case
// here shares the one started by the environment below.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "engine/core/log_capture.h"
#include "engine/java/java_class.h"
#include "engine/java/java_proxy.h"
#include "engine/java/java_vm.h"

using namespace engine;

namespace {

// Google Test runs SetUp once, before the first test, and a fatal failure here keeps the tests
// from running without a JVM.
class JvmEnvironment : public ::testing::Environment {
  public:
    void SetUp() override { ASSERT_TRUE(JavaVm::Start().ok()) << JavaVm::Start().message(); }
};
// The variable exists so that registration happens during static initialisation, before the tests
// run. Google Test takes ownership of the environment, so nothing here may delete it.
const auto* const kJvm = ::testing::AddGlobalTestEnvironment(new JvmEnvironment);

// A failed creation is reported as a test failure and yields a null object, so the caller can go
// on or check IsNull.
JavaObject NewObject(const char* cls, const JavaArgs& args = {}) {
    Result<JavaObject> o = JavaObject::New(cls, args);
    EXPECT_TRUE(o.ok()) << o.message();
    return o ? *o : JavaObject{};
}

}  // namespace

TEST(JavaBridge, CollectionsByName) {
    JavaObject map = NewObject("java.util.HashMap");
    ASSERT_FALSE(map.IsNull());
    EXPECT_EQ(map.ClassName(), "java.util.HashMap");
    map.Call("put", {"level", "3"});
    // HashMap accepts a null value, so the entry counts towards the size and its key is found,
    // although get returns null and reads as no text.
    map.Call("put", {"absent", nullptr});
    EXPECT_EQ(map.CallInt("size"), 2);
    EXPECT_TRUE(map.CallBool("containsKey", {"absent"}));
    EXPECT_EQ(map.CallText("get", {"level"}), std::optional<std::string>("3"));
    EXPECT_EQ(map.CallText("get", {"absent"}), std::nullopt);

    JavaObject list = NewObject("java.util.ArrayList");
    for (const char* t : {"a", "b", "c"}) EXPECT_TRUE(list.CallBool("add", {t}));
    EXPECT_EQ(list.CallInt("size"), 3);
    // The integer argument has to select get(int); index 1 is the second element.
    EXPECT_EQ(list.CallText("get", {1}), std::optional<std::string>("b"));
    EXPECT_EQ(list.CallText("toString"), std::optional<std::string>("[a, b, c]"));
}

// String.valueOf has one overload for each of these types, so the kind held by the argument must
// pick the method. 5000000000 does not fit in 32 bits: through the int overload it would be cut to
// 705032704.
TEST(JavaBridge, OverloadsChosenByArgumentKinds) {
    Result<JavaClass> str = JavaClass::Find("java.lang.String");
    ASSERT_TRUE(str.ok());
    struct Case {
        JavaValue arg;
        const char* text;
    } cases[] = {
        {int32_t{7}, "7"}, {int64_t{5000000000}, "5000000000"}, {true, "true"}, {1.5f, "1.5"}, {2.25, "2.25"},
    };
    for (const auto& c : cases) {
        Result<JavaValue> r = str->InvokeStatic("valueOf", {c.arg});
        ASSERT_TRUE(r.ok()) << r.message();
        EXPECT_EQ(r->AsText(), c.text);
    }
    JavaObject text = NewObject("java.lang.StringBuilder", {"shadow"});
    // The end index is exclusive, so 1 to 4 takes "had". The next call has one argument and must
    // find the other overload.
    EXPECT_EQ(text.CallText("substring", {1, 4}), std::optional<std::string>("had"));
    EXPECT_EQ(text.CallText("substring", {2}), std::optional<std::string>("adow"));
}

// Each valueOf returns a boxed object, which must stay an object of its own class instead of being
// reduced to a plain number on the way back.
TEST(JavaBridge, BoxedNumbersKeepTheirClass) {
    struct Case {
        const char* cls;
        JavaValue value;
    } cases[] = {{"java.lang.Integer", int32_t{1}},
                 {"java.lang.Long", int64_t{2}},
                 {"java.lang.Float", 3.0f},
                 {"java.lang.Double", 4.0},
                 {"java.lang.Boolean", false}};
    JavaObject map = NewObject("java.util.HashMap");
    for (const auto& c : cases) {
        Result<JavaClass> cls = JavaClass::Find(c.cls);
        ASSERT_TRUE(cls.ok());
        Result<JavaValue> boxed = cls->InvokeStatic("valueOf", {c.value});
        ASSERT_TRUE(boxed.ok()) << boxed.message();
        EXPECT_EQ(boxed->AsObject().ClassName(), c.cls);
        // The class names serve as distinct keys, so five entries show that every boxed value was
        // accepted as an Object argument.
        map.Call("put", {c.cls, boxed->AsObject()});
    }
    EXPECT_EQ(map.CallInt("size"), 5);
}

TEST(JavaBridge, TextRoundTripsOutsideAscii) {
    // UTF-8 with characters of one, two, three and four bytes. The four-byte one matters most,
    // because JNI's modified UTF-8 encodes such characters differently from standard UTF-8.
    const std::string text = "h\xC3\xA9llo \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80";
    JavaObject sb = NewObject("java.lang.StringBuilder", {text});
    EXPECT_EQ(sb.CallText("toString"), std::optional<std::string>(text));
    // Java counts UTF-16 units: 5 for the first word, 1 space, 2 characters, 1 space and 2 for the
    // emoji make 11.
    EXPECT_EQ(sb.CallInt("length"), 11);  // the emoji is a surrogate pair
}

TEST(JavaBridge, FailuresAreLoggedAndYieldDefaults) {
    Result<JavaClass> integer = JavaClass::Find("java.lang.Integer");
    ASSERT_TRUE(integer.ok());
    // The Java exception must come back as an error that names its class, not stay pending in the
    // thread.
    Result<JavaValue> thrown = integer->InvokeStatic("parseInt", {"seven"});
    ASSERT_FALSE(thrown.ok());
    EXPECT_NE(thrown.message().find("NumberFormatException"), std::string::npos) << thrown.message();

    JavaObject map = NewObject("java.util.HashMap");
    // Starts after the parseInt failure, so the count below covers just the four calls that
    // follow.
    LogCapture log;
    EXPECT_FALSE(map.CallBool("noSuchMethod"));
    // The method exists but takes no arguments, so the lookup fails and the default 0 is returned.
    EXPECT_EQ(map.CallInt("size", {"wrong", "arity"}), 0);
    EXPECT_EQ(map.CallText("size"), std::nullopt);              // an int is not a text
    EXPECT_TRUE(map.CallObject("get", {int32_t{1}}).IsNull());  // no get(int)
    EXPECT_EQ(log.Count(LogLevel::Error), 4);
    EXPECT_TRUE(log.Contains("noSuchMethod"));

    // Nothing is left pending: the next call works.
    EXPECT_EQ(map.CallInt("size"), 0);
    EXPECT_FALSE(JavaClass::Find("no.such.Klass").ok());
    // Calling through a null object is an error result, not a crash.
    EXPECT_FALSE(JavaObject().Invoke("toString").ok());
}

TEST(JavaBridge, ProxyDispatchesByNameAndAnswersObjectMethods) {
    std::vector<std::string> seen;
    Result<JavaObject> cmp =
        JavaProxy::Create("java.util.Comparator", [&](std::string_view m, const JavaArgs& a) {
            seen.emplace_back(m);
            // The sign of the result orders the two texts, as Comparator.compare requires.
            if (m == "compare")
                return Result<JavaValue>(JavaValue(a[0].AsText().compare(a[1].AsText()) < 0 ? -1 : 1));
            return Result<JavaValue>(Status::Error("unexpected " + std::string(m)));
        });
    ASSERT_TRUE(cmp.ok()) << cmp.message();

    JavaObject list = NewObject("java.util.ArrayList");
    for (const char* t : {"c", "a", "b"}) list.Call("add", {t});
    list.Call("sort", {*cmp});
    EXPECT_EQ(list.CallText("toString"), std::optional<std::string>("[a, b, c]"));
    EXPECT_FALSE(seen.empty());

    // Sorting has filled the list, so it is emptied to show that equals, toString and hashCode are
    // answered without reaching the handler.
    seen.clear();
    EXPECT_TRUE(cmp->CallBool("equals", {*cmp}));
    // Equality is tested against another object as well, so an answer of always true would fail.
    EXPECT_FALSE(cmp->CallBool("equals", {list}));
    EXPECT_NE(cmp->CallText("toString")->find("java.util.Comparator"), std::string::npos);
    EXPECT_EQ(cmp->CallInt("hashCode"), cmp->CallInt("hashCode"));
    EXPECT_TRUE(seen.empty());

    // An interface method the handler refuses is thrown back to the Java caller.
    Result<JavaValue> refused = cmp->Invoke("reversed");
    // Comparator.reversed has a default body in Java, yet the proxy still passes the call to the
    // handler, whose error returns here as a Java exception's message.
    ASSERT_FALSE(refused.ok());
    EXPECT_NE(refused.message().find("unexpected reversed"), std::string::npos) << refused.message();
}

// A C++ exception must not unwind through JVM frames. The bridge has to catch it and hand it to
// the Java caller, from where it returns as an error carrying the same text.
TEST(JavaBridge, ProxyHandlerExceptionsDoNotCrossIntoJava) {
    Result<JavaObject> run = JavaProxy::Create(
        "java.lang.Runnable",
        [](std::string_view, const JavaArgs&) -> Result<JavaValue> { throw std::runtime_error("boom"); });
    ASSERT_TRUE(run.ok());
    Result<JavaValue> r = run->Invoke("run");
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.message().find("boom"), std::string::npos) << r.message();
    EXPECT_FALSE(JavaProxy::Create("java.util.HashMap", {}).ok());  // not an interface
}

TEST(JavaBridge, ProxyCallsArriveOnJavaThreadsThatMayCallBack) {
    // The handler runs on several Java threads at once, so what it writes is atomic.
    std::atomic<int> calls{0};
    std::atomic<bool> offMain{false};
    // Starts at -1 so that a handler that never got a size is told apart from an empty map.
    std::atomic<int> sizeSeen{-1};
    const auto mainId = std::this_thread::get_id();
    Result<JavaObject> run = JavaProxy::Create("java.lang.Runnable", [&](std::string_view, const JavaArgs&) {
        offMain = std::this_thread::get_id() != mainId;
        // Calls back into Java from within a call that Java made, on a thread the JVM started
        // itself.
        Result<JavaObject> m = JavaObject::New("java.util.HashMap");
        if (m) {
            m->Call("put", {"k", "v"});
            sizeSeen = m->CallInt("size");
        }
        ++calls;
        // Runnable.run returns nothing, so an empty value is the successful answer.
        return Result<JavaValue>(JavaValue());
    });
    ASSERT_TRUE(run.ok());
    std::vector<JavaObject> threads;
    for (int i = 0; i < 4; ++i) {
        JavaObject t = NewObject("java.lang.Thread", {*run});
        t.Call("start");
        threads.push_back(t);
    }
    // Joining comes before the checks and before the captured locals go out of scope, since the
    // handler refers to them.
    for (auto& t : threads) t.Call("join");
    EXPECT_EQ(calls, 4);
    EXPECT_TRUE(offMain);
    EXPECT_EQ(sizeSeen, 1);
}

TEST(JavaBridge, NativeThreadsAttachAndDetach) {
    std::atomic<int> ok{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) {
        // The index is captured by value because the loop changes it while the threads run.
        threads.emplace_back([&, i] {
            for (int k = 0; k < 50; ++k) {
                Result<JavaObject> sb = JavaObject::New("java.lang.StringBuilder", {std::to_string(i)});
                // Each thread compares against its own number, so text mixed up between threads
                // would lower the count.
                if (sb && sb->CallText("toString") == std::to_string(i)) ++ok;
            }
        });
    }
    for (auto& t : threads) t.join();
    // 8 threads times 50 rounds; a single failed call leaves the count short.
    EXPECT_EQ(ok, 400);
}

// Starting again without options succeeds as a repeat. Asking for another class path must fail,
// because the path is fixed when the JVM is created.
TEST(JavaBridge, SecondStartKeepsTheClassPath) {
    EXPECT_TRUE(JavaVm::Start().ok());
    EXPECT_FALSE(JavaVm::Start({{"/tmp/not-on-the-path.jar"}, {}}).ok());
    EXPECT_FALSE(JavaVm::LibraryPath().empty());
}
