// The SDK demo screen against the stand-in native SDK, and the launcher's immediate-mode buttons.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/log_capture.h"
#include "engine/input/pointer_router.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/method_registry.h"
#include "engine/scene/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/immediate_gui.h"
#include "engine/ui/rect_transform.h"
#include "sdk/android_nbg_common_calllback.h"
#include "sdk/entry.h"
#include "sdk/loom.h"
#include "sdk/native_sdk_host.h"
#include "sdk/nbg_native_interface.h"
#include "sdk/nbg_native_interface_android.h"
#include "sdk/nbg_sdk_callback.h"
#include "sdk/nbg_sdk_manager.h"
#include "sdk/nembo_sdk_demo.h"
#include "sdk/register_components.h"

using namespace engine;
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Root of the scratch tree shared by the scene files, the settings script and the journal. It is
// filled in once, before the first test, so code that runs during static initialisation sees an
// empty path.
fs::path gFolder;

class StandInEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        // The process id in the name keeps two test processes running side by side out of each
        // other's files.
        gFolder = fs::temp_directory_path() / ("shadowstep-sdkdemo-" + std::to_string(::getpid()));
        fs::create_directories(gFolder / "content" / "scenes");
        // An empty root list is enough here: the launcher tests look only at the name of the scene
        // that becomes active, not at its objects.
        for (const char* scene : {"NemboSDKDemo", "Main", "Entry"})
            std::ofstream(gFolder / "content" / "scenes" / (std::string(scene) + ".json"))
                << R"({"roots": []})";
        Resources::SetRoots({gFolder / "content"});
        // The same folder holds sdk-standin.properties, which Script writes, and sdk-events.jsonl,
        // which Journal reads, so all three must agree on gFolder.
        sdk::NativeSdkHost::SetSaveFolder(gFolder.string());
        Status st = sdk::NativeSdkHost::StartJvm();
        // GoogleTest runs no tests after a fatal failure in a global SetUp, so a JVM that does not
        // start gives this one message instead of a failure per test.
        ASSERT_TRUE(st.ok()) << st.message();
    }
    void TearDown() override {
        // The overload with an error code does not throw, so a file that cannot be removed does
        // not turn a passed run into a crash.
        std::error_code ec;
        fs::remove_all(gFolder, ec);
    }
};
// The variable exists only so that its initialiser registers the environment before RUN_ALL_TESTS.
// GoogleTest owns the object and deletes it.
const auto* const kEnv = ::testing::AddGlobalTestEnvironment(new StandInEnvironment);

// The demo's log lines with the thread that wrote each.
class DemoLines {
  public:
    // Takes over the log sink for the lifetime of this object and keeps the former one for the
    // destructor. The sink captures this, so the object must stay in place while installed, and
    // overlapping collectors have to end in reverse order of creation.
    DemoLines() {
        previous_ = Log::SetSink([this](LogLevel, std::string_view text) {
            // Other log lines are discarded here; they are not passed on to the former sink.
            if (!text.starts_with(sdk::NemboSDKDemo::kLinePrefix)) return;
            std::lock_guard lock(mutex_);
            // The text is a view that need not outlive the call, hence the copy. The thread id is
            // taken inside the sink, on whichever thread is running it.
            lines_.push_back(
                {std::string(text.substr(std::string_view(sdk::NemboSDKDemo::kLinePrefix).size())),
                 std::this_thread::get_id()});
        });
    }
    ~DemoLines() { Log::SetSink(previous_); }
    // Counts lines, not occurrences: a line that holds the needle twice still adds 1. An empty
    // needle matches every line.
    int Count(std::string_view needle) const {
        std::lock_guard lock(mutex_);
        int n = 0;
        for (const auto& l : lines_) n += l.text.find(needle) != std::string::npos;
        return n;
    }
    // The thread of the first line holding `needle`, or none.
    std::thread::id Thread(std::string_view needle) const {
        std::lock_guard lock(mutex_);
        for (const auto& l : lines_)
            if (l.text.find(needle) != std::string::npos) return l.thread;
        // A default id belongs to no running thread, so a comparison with the test's own thread
        // fails when no line matched.
        return {};
    }
    // Returns a copy made under the lock, so a test can index it while SDK threads go on adding
    // lines.
    std::vector<std::string> Texts() const {
        std::lock_guard lock(mutex_);
        std::vector<std::string> out;
        for (const auto& l : lines_) out.push_back(l.text);
        return out;
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }

  private:
    struct Line {
        std::string text;
        std::thread::id thread;
    };
    // Mutable so that the const readers can lock it against a sink call on another thread.
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
    Log::Sink previous_;
};

// Gives each test a fresh engine with a dispatcher, a reset settings script and an empty journal.
// The JVM and the callback slots are shared by the whole process, so a test that leaves an action
// in a slot has to clear it itself.
class Demo : public ::testing::Test {
  protected:
    void SetUp() override {
        Script("advert.delay.ms=30\n");
        // Opening with trunc empties the journal, so Journal() does not return calls made by an
        // earlier test.
        std::ofstream(gFolder / "sdk-events.jsonl", std::ios::trunc).close();
        auto c = std::make_unique<ManualClock>();
        // The raw pointer is taken before the clock moves into the engine. The engine owns the
        // clock, so clock_ is valid only as long as engine_ is.
        clock_ = c.get();
        engine_ = std::make_unique<Engine>(std::move(c));
        sdk::RegisterComponents(engine_->registry());
        // Answers that arrive on other threads reach the main thread through this dispatcher. It
        // has to exist before the first SDK call, since items queued without one are dropped.
        engine_->scene().CreateObject("dispatcher")->AddComponent<sdk::Loom>();
        // The cast gives null if Instance() is some other implementation. A fatal failure in SetUp
        // also skips the test body, which would otherwise wait for journal entries in vain.
        ASSERT_NE(dynamic_cast<sdk::NBGNativeInterfaceAndroid*>(&sdk::NBGNativeInterface::Instance()),
                  nullptr)
            << "the real bridge should serve";
    }
    void TearDown() override {
        // The predicate never holds, so frames run for the full 80 ms. That is longer than the 30
        // ms advert delay in the script, which lets late answers drain while the engine still
        // exists.
        Pump([] { return false; }, 80);
        engine_.reset();
    }
    // Replaces the whole file, so a caller has to repeat every setting it still wants, such as the
    // advert delay. The temporary stream closes at the end of the statement, so the text is
    // written out before the next call into the SDK.
    static void Script(const std::string& settings) {
        std::ofstream(gFolder / "sdk-standin.properties", std::ios::trunc) << settings;
    }
    // The scene owns the component; the pointer is valid until its object is destroyed.
    sdk::NemboSDKDemo* OpenDemo() {
        return engine_->scene().CreateObject("demo")->AddComponent<sdk::NemboSDKDemo>();
    }
    // Runs frames until done() holds and returns whether it did. The limit is real time, because
    // the SDK answers from real threads, while game time moves 0.02 s per frame. With the 2 ms
    // sleep, an 80 ms call runs at most about 40 frames, or 0.8 s of game time.
    bool Pump(const std::function<bool()>& done, int ms = 3000) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < until) {
            clock_->Advance(0.02);
            engine_->Frame();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // A last look after the time is up, for a condition that came true during the final sleep.
        return done();
    }
    // Reads the file afresh on each call, one JSON object per line in the order written. A missing
    // or empty file gives an empty list.
    static std::vector<json> Journal() {
        std::vector<json> out;
        std::ifstream in(gFolder / "sdk-events.jsonl");
        for (std::string line; std::getline(in, line);) {
            // The false turns parse exceptions off: a line that is not whole JSON, for instance
            // one still being written, comes back as discarded and is skipped.
            json j = json::parse(line, nullptr, false);
            if (!j.is_discarded()) out.push_back(j);
        }
        return out;
    }

    ManualClock* clock_ = nullptr;
    std::unique_ptr<Engine> engine_;
};

}  // namespace

TEST_F(Demo, OpeningTheDemoInitialisesTheSdkOnceAcrossReopens) {
    // The collector is installed before the demo opens, because the first three lines are checked
    // by position.
    DemoLines lines;
    sdk::NemboSDKDemo* demo = OpenDemo();
    ASSERT_TRUE(Pump([&] { return lines.Count("answered its initialisation") == 1; }));
    const std::vector<std::string> texts = lines.Texts();
    // Stops the test here if there are fewer than three lines, so the indexing below stays in
    // range.
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[0], "OnButton_UserSource");
    EXPECT_EQ(texts[1], "OnButton_SetLogEnable");
    EXPECT_EQ(texts[2], "debug mode: false");
    // Pump runs the frames on this thread, so an equal id shows that the answer came through the
    // main thread and not straight from an SDK thread.
    EXPECT_EQ(lines.Thread("answered its initialisation"), std::this_thread::get_id());
    std::vector<std::string> calls;
    for (const json& j : Journal()) calls.push_back(j["method"]);
    // Each call is looked up by name, so the test does not fix their order in the journal.
    for (const char* m : {"setUserSourceCallback", "init", "setLogEnable", "setFunctionSwitchCallback"})
        EXPECT_NE(std::find(calls.begin(), calls.end(), m), calls.end()) << m;
    for (const json& j : Journal()) {
        if (j["method"] == "setFunctionSwitchCallback") {
            EXPECT_EQ(j["args"][0], "Function_wangz,Function_bing");
        }
    }

    // The manager outlives the screen: a reopened demo's InitSDK does nothing.
    engine_->scene().Destroy(&demo->gameObject());
    OpenDemo();
    // Nothing is awaited here; the full 200 ms give an unwanted second initialisation time to show
    // itself before the counts are checked.
    Pump([] { return false; }, 200);
    EXPECT_EQ(lines.Count("OnButton_UserSource"), 2);
    EXPECT_EQ(lines.Count("answered its initialisation"), 1);
    int inits = 0;
    // The comparison adds 1 for each init entry, so inits ends as the number of init calls over
    // both openings.
    for (const json& j : Journal()) inits += j["method"] == "init";
    EXPECT_EQ(inits, 1);
}

TEST_F(Demo, RewardedAdvertAnswersAreWrittenOnTheMainThread) {
    sdk::NemboSDKDemo* demo = OpenDemo();
    // Lets the work of opening the screen pass first, so that its lines are not in the collector
    // made next.
    Pump([] { return false; }, 60);
    DemoLines lines;
    demo->OnButton_ShowRewardAd();
    ASSERT_TRUE(Pump([&] { return lines.Count("rewarded advert result") == 1; }));
    EXPECT_EQ(lines.Count("rewarded advert result: true"), 1);
    EXPECT_EQ(lines.Thread("rewarded advert result"), std::this_thread::get_id());

    // The settings file is rewritten while the demo is open, so each show has to go by the file as
    // it stands at that moment. Both ways to fail, not ready and failing, must end in the same
    // message and give no result line.
    for (const char* script : {"reward.ready=false\n", "reward=failing\n"}) {
        Script(std::string("advert.delay.ms=30\n") + script);
        // Without this, the message from the first script would satisfy the wait for the second.
        lines.Clear();
        demo->OnButton_ShowRewardAd();
        ASSERT_TRUE(Pump([&] { return lines.Count("could not be shown") == 1; })) << script;
        EXPECT_EQ(lines.Thread("could not be shown"), std::this_thread::get_id()) << script;
        EXPECT_EQ(lines.Count("rewarded advert result"), 0) << script;
    }
    // The wrapper-less result action stays parked after a failed show; leave no action behind.
    sdk::NBGSDKCallback::rewardResultAction.Clear();
}

TEST_F(Demo, ButtonsReachTheNativeSdkWithTheirArguments) {
    sdk::NemboSDKDemo* demo = OpenDemo();
    Pump([] { return false; }, 60);
    // One row per button. An argument-less call needs json::array(), since empty braces would make
    // a null. In nlohmann's lists, a list made up only of pairs that start with a string becomes
    // an object, so the doubled braces around demo_pair give a map and the other argument lists
    // stay arrays.
    struct Case {
        const char* button;
        std::vector<json> calls;  // method and arguments, in order
    } cases[] = {
        {"OnButton_LevelStart", {{"levelStart", {"1"}}}},
        {"OnButton_LevelSucc", {{"levelEnd", {"1", 0}}}},
        {"OnButton_LevelFailed", {{"levelEnd", {"2", 1}}}},
        {"OnButton_LevelRetry", {{"levelEnd", {"3", 2}}}},
        {"OnButton_LevelBack", {{"levelEnd", {"4", 3}}}},
        {"OnButton_ShowBanner", {{"showBannerAd", {2}}}},  // the bridge sends the bottom alignment as 2
        {"OnButton_HideBanner", {{"hideBannerAd", json::array()}}},
        {"OnButton_ReviewBtn", {{"review", json::array()}}},
        {"OnButton_OpenPrivacyUrl", {{"openPolicyPop", json::array()}}},
        {"OnButton_showMoreGameIcon", {{"showMoreGameIcon", json::array()}}},
        {"OnButton_removeMoreGameIcon", {{"removeMoreGameIcon", json::array()}}},
        {"OnButton_showPictureCross", {{"showPictureCross", json::array()}}},
        {"OnButton_removePictureCross", {{"removePictureCross", json::array()}}},
        {"OnButton_LogEventClick",
         {{"onEvent", {"demo_event"}},
          {"onEvent", {"demo_event_one", "demo_key", "demo_value"}},
          {"onEvent", {"demo_event_two", "demo_key01", "demo_value01", "demo_key02", "demo_value02"}},
          {"onEvent", {"demo_event_map", {{"demo_pair", "demo_pair"}}}}}},
        // Only their line.
        {"OnButton_Init", {}},
        {"OnButton_SetLogEnable", {}},
        {"OnButton_OpenMoreGame", {}},
        {"OnButton_OpenUserTermBtn", {}},
        {"OnButton_OpenLocalPush", {}},
    };
    for (const Case& c : cases) {
        // Emptied for each row, so the comparison below is exact: an extra, missing or reordered
        // call fails it.
        std::ofstream(gFolder / "sdk-events.jsonl", std::ios::trunc).close();
        DemoLines lines;
        // Calling by name also checks that the handler is registered under that name, which a
        // direct call would not.
        ASSERT_TRUE(MethodRegistry::Call(*demo, c.button)) << c.button;
        std::vector<json> calls;
        // No frame runs between the call and this read, so the button must have reached the native
        // side before Call returned.
        for (const json& j : Journal()) calls.push_back(json::array({j["method"], j["args"]}));
        EXPECT_EQ(calls, c.calls) << c.button;
        EXPECT_EQ(lines.Texts().front(), c.button);
        // A row without calls stands for a button that does nothing but log its own name, so
        // exactly one line is allowed.
        if (c.calls.empty()) {
            EXPECT_EQ(lines.Texts().size(), 1u) << c.button;
        }
    }
}

TEST_F(Demo, QueriesWriteTheirAnswers) {
    // Written before the demo opens. The value 1 must read back as true for HasBlock, and only the
    // rewarded advert is marked not ready, so the interstitial must still report true.
    Script("advert.delay.ms=30\nchannel=GW002\nparam.LevelList=4,5\nparam.HasBlock=1\nreward.ready=false\n");
    sdk::NemboSDKDemo* demo = OpenDemo();
    Pump([] { return false; }, 60);
    DemoLines lines;
    // The queries answer within the call: the lines are counted below without a frame in between.
    demo->OnButton_GetChannel();
    demo->OnButton_GetConfigStr();
    demo->OnButton_GetConfigBool();
    demo->OnButton_IsReadyRV();
    demo->OnButton_IsReadyIV();
    for (const char* line : {"channel: GW002", "LevelList: 4,5", "HasBlock: true",
                             "rewarded advert ready: false", "interstitial advert ready: true"})
        EXPECT_EQ(lines.Count(line), 1) << line;
}

TEST_F(Demo, CommonAnswersNameTheirCode) {
    sdk::NemboSDKDemo* demo = OpenDemo();
    Pump([] { return false; }, 60);
    DemoLines lines;
    demo->OnButton_CommonCallback();
    // Wraps the C++ callback as a Java proxy, so that Invoke takes the route of a call from Java.
    // The answers come on this thread and need no Pump.
    auto proxy = sdk::AndroidJavaProxy::ToJava(std::make_shared<sdk::AndroidNBGCommonCalllback>());
    ASSERT_TRUE(proxy.ok()) << proxy.message();
    // 990001 has a name among the codes and is written as that name; 12345 below has none and is
    // written as its number.
    ASSERT_TRUE(proxy->Invoke("onCall", {990001, "params"}).ok());
    demo->OnButton_CommonCallback();  // the common slot is emptied after each answer
    ASSERT_TRUE(proxy->Invoke("onCall", {12345, "other"}).ok());
    EXPECT_EQ(lines.Count("common answer: FirebaseOnlineParamGet_Succ | params"), 1);
    EXPECT_EQ(lines.Count("common answer: 12345 | other"), 1);
    sdk::NBGSDKCallback::commonAction.Clear();
}

TEST_F(Demo, FocusLossPausesAndFocusBackResumes) {
    sdk::NemboSDKDemo* demo = OpenDemo();
    Pump([] { return false; }, 60);
    DemoLines lines;
    demo->OnButton_SetGameFocusListener();
    sdk::NativeSdkHost::ApplicationFocus(false);
    ASSERT_TRUE(Pump([&] { return lines.Count("game paused") == 1; }));
    EXPECT_EQ(lines.Count("game resumed"), 0);
    // The loss gives one line of its own besides the pause; the count of 1 also rules out a
    // repeated delivery during the pumped frames.
    EXPECT_EQ(lines.Count("lost focus"), 1);
    sdk::NativeSdkHost::ApplicationFocus(true);
    ASSERT_TRUE(Pump([&] { return lines.Count("game resumed") == 1; }));
    // Still 1 after focus came back: the second delivery must take the resume branch only.
    EXPECT_EQ(lines.Count("game paused"), 1);
    // The focus slot keeps its action after a delivery, so without this the action would still be
    // set in the tests that follow.
    sdk::NBGSDKCallback::gameFocusAction.Clear();
}

TEST_F(Demo, NativeAdvertInTheImageArea) {
    sdk::NemboSDKDemo* demo = OpenDemo();
    Pump([] { return false; }, 60);
    // Drops the calls made while the screen opened, so the journal shows only what OnShowNativeAd
    // sends.
    std::ofstream(gFolder / "sdk-events.jsonl", std::ios::trunc).close();
    {
        // With nativeImage not yet set, the handler must log one error and send nothing to the
        // native side. The inner scope ends the capture before the second half.
        LogCapture log;
        demo->OnShowNativeAd();
        EXPECT_EQ(log.Count(LogLevel::Error, "nativeImage"), 1);
        EXPECT_TRUE(Journal().empty());
    }
    GameObject* go = engine_->scene().CreateObject("native", std::make_unique<RectTransform>(), nullptr);
    // The cast is valid because the object was created with a RectTransform as its transform.
    auto& rect = static_cast<RectTransform&>(go->transform());
    rect.SetSizeDelta({880, 300});
    rect.SetLocalPosition({540, 1650, 0});
    demo->nativeImage = go->AddComponent<Image>();
    // The height must be known before the call, because the conversion to a distance from the top
    // depends on it.
    sdk::NativeSdkHost::SetScreenHeight(1920);
    demo->OnShowNativeAd();
    // An 880 x 300 area centred at (540, 1650) on a screen 1920 high: its top-left corner is 100 from
    // the left and 120 from the top.
    const std::vector<json> journal = Journal();
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0]["method"], "showNativeAd");
    // Left is 540 - 880 / 2 = 100. The upper edge lies at 1650 + 300 / 2 = 1800 from the bottom,
    // so top is 1920 - 1800 = 120. Size passes through unchanged.
    EXPECT_EQ(journal[0]["args"], json::array({"", 100.0, 120.0, 880.0, 300.0}));
}

namespace {

// One button at the top-left corner that counts its clicks.
struct Clicker : Component {
    int clicks = 0;
    // Runs once in each pass while the component is enabled. Button returns true only in the pass
    // that takes the click, so clicks counts answers and not passes.
    void OnGUI() {
        if (ImmediateGui::Button({0, 0, 100, 100}, "count")) ++clicks;
    }
};

// An engine with pointer routing, the immediate-mode interface and a consumer behind both that
// counts what reaches it.
class Launcher : public ::testing::Test {
  protected:
    void SetUp() override {
        auto c = std::make_unique<ManualClock>();
        clock_ = c.get();
        engine_ = std::make_unique<Engine>(std::move(c));
        router_ = std::make_unique<PointerRouter>();
        router_->AttachTo(*engine_);
        // Returning true takes whatever gets this far. behind_ counts events, so one full click
        // that no button takes adds 3.
        router_->AddConsumer(PointerRouter::kJoystickPriority, [this](const PointerEvent&) {
            ++behind_;
            return true;
        });
        // The sink only counts the draw lists handed over, so no renderer is needed.
        gui_ = ImmediateGui::Install(*engine_, {[this](const UiDrawList&) { ++submitted_; }});
    }
    void TearDown() override {
        // The interface and the router were both attached to the engine by reference, so they go
        // before it does.
        gui_.reset();
        router_.reset();
        engine_.reset();
    }
    void Step() {
        clock_->Advance(0.02);
        engine_->Frame();
    }
    // A click at a point given from the top-left corner, delivered in the next frame.
    void Click(vec2 from, vec2 to) {
        // Pointer events measure y from the bottom of a screen 1920 high, so a point 150 from the
        // top is sent as 1770.
        const float h = 1920;
        // All three events are queued before the frame runs, so press, drag and release are
        // handled within a single Step.
        router_->Queue({PointerEvent::Type::Down, 0, {from.x, h - from.y}, {0, 0}});
        router_->Queue({PointerEvent::Type::Drag, 0, {to.x, h - to.y}, {0, 0}});
        router_->Queue({PointerEvent::Type::Up, 0, {to.x, h - to.y}, {0, 0}});
        Step();
    }

    ManualClock* clock_ = nullptr;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<PointerRouter> router_;
    std::unique_ptr<ImmediateGui> gui_;
    int behind_ = 0;
    int submitted_ = 0;
};

}  // namespace

TEST_F(Launcher, EachButtonLoadsItsScene) {
    // A click loads a scene only if press and release fall on the same button; the two points need
    // not be equal, as the third row shows. Coordinates are from the top-left corner.
    struct Case {
        vec2 press, release;
        const char* scene;  // null: none
    } cases[] = {
        {{400, 150}, {400, 150}, sdk::Entry::kDemoLabel},
        {{150, 300}, {649, 399}, sdk::Entry::kGameScene},  // edges belong to the button
        {{400, 550}, {600, 520}, sdk::Entry::kEntryScene},
        {{400, 250}, {400, 250}, nullptr},  // between buttons
        {{400, 150}, {400, 350}, nullptr},  // released over another button
        {{400, 150}, {700, 150}, nullptr},  // released outside
    };
    for (const Case& c : cases) {
        // Each round starts from Entry, so for a row without a scene the name must simply stay as
        // it is.
        engine_->LoadSceneNow("Entry");
        engine_->scene().CreateObject("launcher")->AddComponent<sdk::Entry>();
        Step();  // the first pass draws the buttons
        Click(c.press, c.release);
        // Click has already run one frame; this one gives a scene load requested during it time to
        // take effect before the name is read.
        Step();
        EXPECT_EQ(engine_->activeSceneName(), c.scene ? c.scene : "Entry") << c.press.x << "," << c.press.y;
    }
}

TEST_F(Launcher, ButtonsDrawAtTheirPixelsAndTakeTheirPresses) {
    sdk::Entry* entry = engine_->scene().CreateObject("launcher")->AddComponent<sdk::Entry>();
    Step();
    EXPECT_EQ(submitted_, 1);
    const UiDrawList& list = gui_->drawList();
    ASSERT_EQ(list.vertices.size(), 12u) << "three faces; labels need a texture sink";
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    // The first four of the twelve vertices are the face of the first button; their extremes give
    // its rectangle in any corner order.
    for (size_t i = 0; i < 4; ++i) {
        minX = std::min(minX, list.vertices[i].x);
        maxX = std::max(maxX, list.vertices[i].x);
        minY = std::min(minY, list.vertices[i].y);
        maxY = std::max(maxY, list.vertices[i].y);
    }
    // The button spans 100 to 200 from the top, while vertices measure y from the bottom, so it
    // becomes 1720 to 1820.
    EXPECT_EQ(glm::vec4(minX, minY, maxX, maxY), glm::vec4(150, 1920 - 200, 650, 1920 - 100));

    // A press on a button goes no further; one beside it does.
    Click({400, 150}, {700, 150});
    // The release at x 700 is outside the button, yet drag and release are held back too: the
    // pointer belongs to the interface from its press onwards.
    EXPECT_EQ(behind_, 0);
    Click({800, 150}, {800, 150});
    // Down, Drag and Up each reach the consumer once.
    EXPECT_EQ(behind_, 3);

    // Switched off, the launcher draws nothing and takes nothing.
    entry->SetEnabled(false);
    // The draw list changes only when a pass runs, so a frame is needed before the check and
    // before the next click.
    Step();
    EXPECT_TRUE(gui_->drawList().vertices.empty());
    Click({400, 150}, {400, 150});
    // The same point that was held back before now lets its three events through, 3 + 3 = 6.
    EXPECT_EQ(behind_, 6);
}

TEST_F(Launcher, OneClickAnswersOnceHoweverManyPasses) {
    Clicker* clicker = engine_->scene().CreateObject("clicker")->AddComponent<Clicker>();
    ImmediateGui::AddDrawer(*clicker);
    // Presses are matched against buttons that a pass has already drawn; without this pass the
    // Down below would find nothing to hit.
    gui_->RunPass();
    // y 1900 from the bottom is 20 from the top, inside the 100 x 100 button.
    EXPECT_TRUE(gui_->HandlePointer({PointerEvent::Type::Down, 3, {50, 1900}, {0, 0}}));
    EXPECT_TRUE(gui_->HandlePointer({PointerEvent::Type::Up, 3, {50, 1900}, {0, 0}}));
    // The first pass takes the click; the second one and the pass in Step must find it gone.
    gui_->RunPass();
    gui_->RunPass();
    Step();
    EXPECT_EQ(clicker->clicks, 1);
    // A click that no pass claims does not wait for a later button of that rectangle.
    EXPECT_TRUE(gui_->HandlePointer({PointerEvent::Type::Down, 3, {50, 1900}, {0, 0}}));
    EXPECT_TRUE(gui_->HandlePointer({PointerEvent::Type::Up, 3, {50, 1900}, {0, 0}}));
    clicker->SetEnabled(false);
    // The drawer is off, so this pass runs without a Button call for the rectangle and the waiting
    // click must lapse here.
    gui_->RunPass();
    clicker->SetEnabled(true);
    gui_->RunPass();
    EXPECT_EQ(clicker->clicks, 1);
    // Outside a pass, Button draws nothing and answers false; a destroyed drawer drops out.
    EXPECT_FALSE(ImmediateGui::Button({0, 0, 100, 100}, "late"));
    engine_->scene().Destroy(&clicker->gameObject());
    // The frame completes the removal and runs a pass, which rebuilds the draw list without the
    // destroyed drawer.
    Step();
    EXPECT_TRUE(gui_->drawList().vertices.empty());
}
