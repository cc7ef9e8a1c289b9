/*
 * Opens and closes small template screens through the screen manager and checks their order of
 * calls, their sorting depth and their lifetime. The templates are written to a temporary folder,
 * and most carry a ProbeUI, which adds each call it receives to a journal owned by the fixture.
 * SetUp must set the journal and register ProbeUI before a screen opens, since the template names
 * the component and the component writes through a static pointer. Stacking is checked twice, by
 * the depth numbers and by which screen a press at the centre hits.
 */
#include "ui/screens/ui_manager.h"

#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/log_capture.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/engine.h"
#include "engine/ui/rect_transform.h"
#include "tests/game/game_world.h"

namespace {

using ui::UIBase;
using ui::UIManager;

// A screen that records the manager's calls.
class ProbeUI : public UIBase {
  public:
    // Static because the engine creates the screens from templates, which leaves a test no chance
    // to hand them a pointer. SetUp points it at the current fixture's vector.
    static std::vector<std::string>* journal;
    static std::function<void()> nextOnOpen;  // run once by the next screen that opens
    void OnOpen(const ui::ScreenArgs& p) override {
        UIBase::OnOpen(p);
        journal->push_back("open " + gameObject().name());
        // The hook is emptied before it runs, so a screen opened from inside it finds none and the
        // hook cannot call itself again.
        if (auto hook = std::exchange(nextOnOpen, nullptr)) hook();
    }
    void OnRefresh() override { journal->push_back("refresh " + gameObject().name()); }
    void OnClose(const ui::ScreenArgs&) override { journal->push_back("close " + gameObject().name()); }
};
std::vector<std::string>* ProbeUI::journal = nullptr;
std::function<void()> ProbeUI::nextOnOpen;

class ScreenManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ProbeUI::journal = &journal_;
        world_.engine().registry().Register<ProbeUI>("ProbeUI").Base("UIBase");
        std::filesystem::create_directories(content_ / "ui");
        std::ofstream(content_ / "ui/UIRoot.json")
            << R"({"name":"UIRoot","components":[{"type":"RectTransform"},{"type":"Canvas"}]})";
        // Each screen is a full-screen raycast target, placed off the root until it is opened.
        for (auto [name, layer] : std::vector<std::pair<const char*, const char*>>{
                 {"A", "Midle"}, {"B", "Midle"}, {"C", "Midle"}, {"Low", "Bottom"}, {"TipUI", "Tip"}})
            std::ofstream(content_ / ("ui/" + std::string(name) + ".json"))
                << R"({"components":[{"type":"RectTransform","anchoredPosition":[30,40],"sizeDelta":[10,10]},)"
                << R"({"type":"Canvas"},{"type":"Image"},{"type":"ProbeUI","Layer":")" << layer << R"("}]})";
        std::ofstream(content_ / "ui/Bare.json")
            << R"({"name":"Bare","components":[{"type":"RectTransform"},{"type":"Canvas"}]})";
    }
    UIManager& M() { return UIManager::Instance(); }
    // A closed screen has no entry and GetUI returns null for it, so ask for the depth of open
    // screens only.
    int Depth(const char* n) { return M().GetUI(n)->Depth(); }
    // The name of the screen that a press at the screen's centre reaches.
    std::string Hit() {
        // Half of the 1080 by 1920 canvas in each direction.
        engine::GameObject* go = world_.ui().events().RaycastFirst(engine::vec2(540, 960));
        return go ? go->name() : "";
    }

    // Must stay above world_: members are initialised in the order of declaration, and the world
    // takes its content path from this folder.
    test::TempFolder content_;
    test::GameWorld world_{{content_.path()}};
    std::vector<std::string> journal_;
};

TEST_F(ScreenManagerTest, OpenRegistersUnderTheRootAndCloseDestroysAtFrameEnd) {
    M().Open("A");
    ASSERT_TRUE(M().IsUIOpened("A"));
    UIBase* a = M().GetUI("A");
    EXPECT_EQ(a->gameObject().name(), "A");
    EXPECT_EQ(a->transform().parent(), M().UIRoot());
    ASSERT_NE(a->canvas(), nullptr);
    EXPECT_TRUE(a->canvas()->overrideSorting());
    EXPECT_EQ(M().GetUITrans("A"), &a->transform());
    engine::Ref<UIBase> ref(a);
    M().Close("A");
    EXPECT_FALSE(M().IsUIOpened("A"));
    EXPECT_EQ(M().GetUI("A"), nullptr);
    // Close takes the screen out of the manager at once, while the object itself lasts until the
    // end of the frame.
    EXPECT_TRUE(ref);
    world_.Frame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(journal_, (std::vector<std::string>{"open A", "close A"}));
}

TEST_F(ScreenManagerTest, ASecondOpenIsLoggedAndIgnoredAndSoIsClosingAClosedScreen) {
    M().Open("A");
    UIBase* first = M().GetUI("A");
    engine::LogCapture log;
    M().Open("A");
    M().Close("Nope");
    EXPECT_EQ(M().GetUI("A"), first);
    // A second Open that was not ignored would have moved the depth on to 1020.
    EXPECT_EQ(Depth("A"), 1010);
    EXPECT_EQ(journal_, (std::vector<std::string>{"open A"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Debug, "A"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Debug, "Nope"), 1);
}

TEST_F(ScreenManagerTest, LayersAndDepthGiveTheSortingOrder) {
    M().Open("Low");
    M().Open("A");
    M().Open("B");
    M().Open("C");
    M().Open("TipUI");
    // A depth is the layer's base plus steps of 10: Bottom starts from 0, Midle from 1000 and Tip
    // from -1000, so the first screen of Tip gets -990.
    EXPECT_EQ(Depth("Low"), 10);
    EXPECT_EQ(Depth("A"), 1010);
    EXPECT_EQ(Depth("B"), 1020);
    EXPECT_EQ(Depth("C"), 1030);
    EXPECT_EQ(Depth("TipUI"), -990);
    M().Close("B");
    M().Open("B");
    // The old 1020 is not handed out again: the new depth is 10 above the greatest one open in the
    // layer, C's 1030.
    EXPECT_EQ(Depth("B"), 1040);
    EXPECT_EQ(M().GetTopUI(1), M().GetUI("B"));
    // A layer number without a base of its own gets -1000, the same base that puts Tip below
    // Bottom.
    EXPECT_EQ(UIBase::BaseDepth(7), -1000);
    // Depth is the canvas's sorting order, so it decides which screen a press reaches.
    EXPECT_EQ(M().GetUI("B")->canvas()->sortingOrder(), 1040);
    EXPECT_EQ(Hit(), "B");
    M().Close("B");
    world_.Frame();  // closed screens leave at the end of the frame
    EXPECT_EQ(Hit(), "C");
    M().Close("C");
    M().Close("A");
    world_.Frame();
    EXPECT_EQ(Hit(), "Low");  // the Tip layer sorts under Bottom
    M().Close("Low");
    world_.Frame();
    EXPECT_EQ(Hit(), "TipUI");
}

TEST_F(ScreenManagerTest, AnOpenedScreenCoversTheWholeRootCanvas) {
    M().Open("A");
    auto* rect = dynamic_cast<engine::RectTransform*>(&M().GetUI("A")->transform());
    ASSERT_NE(rect, nullptr);
    world_.ui().Flush();
    // The template sets position (30, 40) and size 10 by 10, so the values here show that opening
    // overrides the placement from the file.
    EXPECT_EQ(rect->anchorMin(), engine::vec2(0));
    EXPECT_EQ(rect->anchorMax(), engine::vec2(1));
    EXPECT_EQ(rect->anchoredPosition(), engine::vec2(0));
    EXPECT_EQ(rect->sizeDelta(), engine::vec2(0));
    EXPECT_EQ(rect->localScale(), engine::vec3(1));
    EXPECT_EQ(rect->rect().size(), engine::vec2(1080, 1920));
    EXPECT_EQ(rect->GetWorldCorners()[0], engine::vec3(0));
    EXPECT_FLOAT_EQ(M().GetScaleFactor(), 1.0f);
}

TEST_F(ScreenManagerTest, CloseRefreshesTheOtherScreenOfTheLayerWithTheGreatestDepth) {
    for (const char* n : {"Low", "A", "B", "C"}) M().Open(n);
    journal_.clear();
    M().Close("C");  // 1030 closes: 1020 refreshes
    EXPECT_EQ(journal_, (std::vector<std::string>{"close C", "refresh B"}));
    M().Open("C");  // 1030 again
    journal_.clear();
    // B at 1020 is the nearer neighbour, but the refresh goes to the top of the layer.
    M().Close("A");  // 1010 closes: the greatest other, 1030, refreshes
    EXPECT_EQ(journal_, (std::vector<std::string>{"close A", "refresh C"}));
    journal_.clear();
    M().Close("Low");  // alone in its layer: nothing refreshes
    EXPECT_EQ(journal_, (std::vector<std::string>{"close Low"}));
}

TEST_F(ScreenManagerTest, ScreensMayCloseThemselvesOrOpenOthersFromOnOpen) {
    // C opens A and closes itself while it is being opened.
    ProbeUI::nextOnOpen = [&] {
        M().Open("A");
        // C has to be registered before its OnOpen runs, or this call would not find it; Open must
        // not add it back after the hook returns.
        M().Close("C");
    };
    M().Open("C");
    EXPECT_TRUE(M().IsUIOpened("A"));
    EXPECT_FALSE(M().IsUIOpened("C"));
    // A is refreshed because it is the screen left in the layer when C closes.
    EXPECT_EQ(journal_, (std::vector<std::string>{"open C", "open A", "close C", "refresh A"}));
    // The first C is closed but not yet destroyed at this point, so the manager must go by its own
    // register and not by the objects in the scene.
    M().Open("C");  // a fresh instance in the same frame
    EXPECT_TRUE(M().IsUIOpened("C"));
}

TEST_F(ScreenManagerTest, ATemplateWithoutAScreenIsDestroyedWithAnError) {
    engine::LogCapture log;
    M().Open("Bare");
    EXPECT_FALSE(M().IsUIOpened("Bare"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no screen component"), 1);
    world_.Frame();
    // The rejected instance is removed from the scene too, not just left out of the register.
    EXPECT_EQ(engine::FindGameObject("Bare"), nullptr);
}

TEST_F(ScreenManagerTest, CloseAllRefreshesNothingAndIsOnlyShowIgnoresOrder) {
    EXPECT_TRUE(M().IsOnlyShow({}));
    M().Open("A");
    M().Open("B");
    EXPECT_TRUE(M().IsOnlyShow({"B", "A"}));
    // The match is exact both ways: an open screen missing from the list fails, and so does a
    // listed screen that is not open.
    EXPECT_FALSE(M().IsOnlyShow({"A"}));
    EXPECT_FALSE(M().IsOnlyShow({"A", "B", "C"}));
    journal_.clear();
    M().CloseAll();
    EXPECT_EQ(journal_.size(), 2u);
    // Searching backwards from position 0 can match at the start only, so this tests the prefix.
    // The order of closing is left open.
    for (const auto& line : journal_) EXPECT_EQ(line.rfind("close", 0), 0u) << line;
    EXPECT_TRUE(M().IsOnlyShow({}));
}

}  // namespace
