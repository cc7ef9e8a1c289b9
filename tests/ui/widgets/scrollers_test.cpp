#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log_capture.h"
#include "engine/ui/text.h"
#include "tests/ui/ui_fixture.h"
#include "ui/widgets/auto_scroll.h"
#include "ui/widgets/circle_scroll.h"
#include "ui/widgets/circle_scroll2.h"
#include "ui/widgets/text_scroll.h"

namespace ui {
namespace {

using engine::vec2;
using engine::vec3;

// Frames of 1/16 s: positions and timers add up without rounding.
constexpr double kDt = 1.0 / 16;

class ScrollersTest : public ui_testing::UiFixture {
  protected:
    void TearDown() override {
        engine::Log::SetMinLevel(engine::LogLevel::Info);
        UiFixture::TearDown();
    }
    std::vector<std::string> ChildNames(engine::Transform& t) const {
        std::vector<std::string> out;
        for (engine::Transform* c : t.children()) out.push_back(c->gameObject().name());
        return out;
    }
};

constexpr const char* kTicker =
    R"({"name":"Ticker","components":[{"type":"RectTransform","sizeDelta":[300,200]},
    {"type":"AutoScroll","Content":"Content"}],
  "children":[
    {"name":"Content","components":[{"type":"RectTransform","sizeDelta":[300,0],"anchoredPosition":[0,12]},
        {"type":"VerticalLayoutGroup","spacing":10}]},
    {"name":"Item","active":false,"components":[{"type":"RectTransform","sizeDelta":[300,50]}]}]})";

class AutoScrollTest : public ScrollersTest {
  protected:
    void SetUp() override {
        ScrollersTest::SetUp();
        root = Build("ui/Ticker", kTicker);
        ASSERT_NE(root, nullptr);
        ticker = root->GetComponent<AutoScroll>();
        content = &Rect(*Child(*root, "Content"));
        item = &Child(*root, "Item")->transform();
    }
    void Add(int n) {
        for (int i = 0; i < n; ++i)
            ticker->AddChildWithOutResizeContent(
                item,
                [this](engine::Transform* t, const std::any&) {
                    // A clone keeps the template's switched-off state; the caller shows it.
                    EXPECT_FALSE(t->gameObject().activeSelf());
                    t->gameObject().SetActive(true);
                    filled.push_back(t);
                },
                i);
    }
    std::vector<engine::Transform*> Listed() const {
        std::vector<engine::Transform*> out;
        ticker->items().ForEach([&](engine::RectTransform& r) { out.push_back(&r); });
        return out;
    }
    // Frames until the ticker leaves `state`, at most `limit`.
    int FramesWhile(AutoScroll::State state, int limit = 200) {
        int n = 0;
        while (ticker->state() == state && n < limit) {
            Step(1, kDt);
            ++n;
        }
        return n;
    }

    engine::GameObject* root = nullptr;
    AutoScroll* ticker = nullptr;
    engine::RectTransform* content = nullptr;
    engine::Transform* item = nullptr;
    std::vector<engine::Transform*> filled;
};

TEST_F(AutoScrollTest, RestsMovesOneItemHeightAndRecyclesTheListedTopItem) {
    Add(4);
    ticker->ResizeContent();
    EXPECT_FLOAT_EQ(content->size().y, 4 * 50 + 3 * 10);
    std::vector<engine::Transform*> items = Listed();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(filled, items);

    std::vector<AutoScroll*> changed;
    ticker->Change = [&](AutoScroll* s) { changed.push_back(s); };
    Step(10, kDt);
    EXPECT_EQ(ticker->state(), AutoScroll::State::Stay);  // nothing runs before Play
    ticker->Play();
    // Rests 2 s: the timer counts up to StayTimePerUnit, then the next frame starts the move.
    EXPECT_EQ(FramesWhile(AutoScroll::State::Stay), 33);
    Step(1, kDt);
    float moved = content->anchoredPosition().y - 12;
    EXPECT_FLOAT_EQ(moved, kDt * 50 / 0.5);  // one item height in TransTime
    ticker->Play();                          // ignored during a move
    EXPECT_EQ(ticker->state(), AutoScroll::State::Transfer);
    EXPECT_EQ(FramesWhile(AutoScroll::State::Transfer), 8);  // past 50 units after 9 moving frames

    EXPECT_EQ(content->anchoredPosition(), vec2(0, 12));
    EXPECT_EQ(ticker->timer(), 0);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0], ticker);
    EXPECT_FALSE(items[0]->gameObject().activeSelf());
    EXPECT_EQ(Listed(), std::vector<engine::Transform*>(items.begin() + 1, items.end()));
    EXPECT_EQ(ticker->items().pooled(), 1u);

    // Without a re-add the recycled item stays the content's first child; the next cycle takes the
    // next listed item, not that child again.
    FramesWhile(AutoScroll::State::Stay);
    FramesWhile(AutoScroll::State::Transfer);
    EXPECT_EQ(Listed(), std::vector<engine::Transform*>(items.begin() + 2, items.end()));
    EXPECT_EQ(ticker->items().pooled(), 2u);
    EXPECT_FALSE(items[1]->gameObject().activeSelf());
    EXPECT_EQ(changed.size(), 2u);
}

TEST_F(AutoScrollTest, ChangeCanRefillFromThePoolAndPlayWhileRestingRestartsTheRest) {
    Add(3);
    ticker->ResizeContent();
    std::vector<engine::Transform*> items = Listed();
    ticker->Change = [this](AutoScroll* s) {
        s->AddChildWithOutResizeContent(
            item, [this](engine::Transform* t, const std::any&) { filled.push_back(t); }, 0);
    };
    ticker->Play();
    Step(20, kDt);
    EXPECT_GT(ticker->timer(), 1);
    ticker->Play();
    EXPECT_EQ(ticker->timer(), 0);
    FramesWhile(AutoScroll::State::Stay);
    FramesWhile(AutoScroll::State::Transfer);
    // The recycled top item came back from the pool as the last one: no new clone.
    EXPECT_EQ(Listed(), (std::vector<engine::Transform*>{items[1], items[2], items[0]}));
    EXPECT_TRUE(items[0]->gameObject().activeSelf());
    EXPECT_EQ(items[0]->GetSiblingIndex(), 2);
    EXPECT_EQ(content->childCount(), 3);
    EXPECT_EQ(ticker->items().pooled(), 0u);

    ticker->ClearChilds();
    EXPECT_EQ(ticker->items().pooled(), 3u);
    ticker->ResizeContent();
    EXPECT_EQ(content->size().y, 0);  // empty: 0, not -spacing
}

TEST_F(AutoScrollTest, ItemsScaleByTheirDistanceFromTheBandsMiddle) {
    Add(5);
    ticker->ResizeContent();  // content 5 x 50 + 4 x 10 = 290 high at y 12: the middle is at -y = 157
    const float mid = -(12 + 290 * 0.5f);
    struct Case {
        float offset;
        float scale;
    } cases[] = {{0, 1}, {500, 0}, {250, 0.5f}, {-250, 0.5f}, {-700, 0}, {100, 0.8f}};
    std::vector<engine::Transform*> items = Listed();
    for (size_t i = 0; i < items.size(); ++i) items[i]->SetLocalPosition({0, mid + cases[i].offset, 0});
    Step();  // scaled at the end of the frame of the resize
    for (size_t i = 0; i < items.size(); ++i)
        EXPECT_NEAR(items[i]->localScale().x, cases[i].scale, 1e-5f) << cases[i].offset;
    EXPECT_EQ(items[2]->localScale(), vec3(items[2]->localScale().x));
}

TEST_F(AutoScrollTest, AMoveWithoutItemsOrTimeIsSkipped) {
    ticker->Play();
    FramesWhile(AutoScroll::State::Stay);
    Step(20, kDt);  // no items: the move does nothing
    EXPECT_EQ(ticker->state(), AutoScroll::State::Transfer);
    EXPECT_EQ(content->anchoredPosition(), vec2(0, 12));

    engine::LogCapture log;
    ticker->TransTime = 0;
    Add(1);
    Step(3, kDt);
    EXPECT_EQ(content->anchoredPosition(), vec2(0, 12));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "TransTime"), 1);
}

constexpr const char* kCarousel = R"({"name":"Carousel","components":[{"type":"RectTransform"},
    {"type":"CircleScroll","Content":"Row","Speed":1200}],
  "children":[{"name":"Row","components":[{"type":"RectTransform","anchoredPosition":[55,7]},
        {"type":"HorizontalLayoutGroup"}],
    "children":[
      {"name":"A","components":[{"type":"RectTransform","sizeDelta":[100,80]}]},
      {"name":"B","components":[{"type":"RectTransform","sizeDelta":[100,80]}]},
      {"name":"C","components":[{"type":"RectTransform","sizeDelta":[100,80]}]},
      {"name":"D","components":[{"type":"RectTransform","sizeDelta":[100,80]}]}]}]})";

TEST_F(ScrollersTest, CircleScrollMovesOneItemWidthPerRequestAndWrapsItsEnds) {
    engine::GameObject* root = Build("ui/Carousel", kCarousel);
    ASSERT_NE(root, nullptr);
    auto* carousel = root->GetComponent<CircleScroll>();
    engine::RectTransform& row = Rect(*Child(*root, "Row"));
    EXPECT_EQ(carousel->itemWidth(), 100);
    EXPECT_EQ(row.anchoredPosition(), vec2(0, 7));
    auto x = [&] { return row.anchoredPosition().x; };
    using Names = std::vector<std::string>;

    Step(1, kDt);  // x 0 > -100: the last item wraps to the front
    EXPECT_EQ(x(), -100);
    EXPECT_EQ(ChildNames(row), (Names{"D", "A", "B", "C"}));

    // 1200 units/s in frames of 1/16 s: 75, then the 25 left of one width.
    struct Move {
        bool next;
        std::vector<float> xs;  // after each frame
        Names order;            // after the move
    } moves[] = {
        {true, {-175, -200}, {"D", "A", "B", "C"}},  {true, {-275, -300}, {"D", "A", "B", "C"}},
        {true, {-375, -300}, {"A", "B", "C", "D"}},  // below -300: the first item wraps to the end
        {false, {-225, -200}, {"A", "B", "C", "D"}}, {false, {-125, -100}, {"A", "B", "C", "D"}},
        {false, {-25, -100}, {"D", "A", "B", "C"}},  // -25 > -100: wraps before the second frame's move
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(testing::Message() << (m.next ? "next from " : "previous from ") << x());
        ASSERT_TRUE(m.next ? carousel->ToNext() : carousel->ToPre());
        for (float expected : m.xs) {
            EXPECT_FALSE(carousel->ToNext());  // a move runs: refused, nothing changes
            EXPECT_FALSE(carousel->ToPre());
            Step(1, kDt);
            EXPECT_FLOAT_EQ(x(), expected);
        }
        EXPECT_FALSE(carousel->moving());
        EXPECT_EQ(ChildNames(row), m.order);
    }
    carousel->SetIndex(-2);
    EXPECT_EQ(row.anchoredPosition(), vec2(-200, 7));
}

constexpr const char* kPager =
    R"({"name":"Pager","components":[{"type":"RectTransform","anchoredPosition":[0,30]},
    {"type":"CircleScroll2"}],
  "children":[
    {"name":"P0","components":[{"type":"RectTransform","sizeDelta":[200,100]}]},
    {"name":"P1","components":[{"type":"RectTransform","sizeDelta":[200,100]}]},
    {"name":"P2","active":false,"components":[{"type":"RectTransform","sizeDelta":[200,100]}]}]})";

TEST_F(ScrollersTest, CircleScroll2TurnsOnePagePerSwipeBeyondTheThreshold) {
    engine::GameObject* root = Build("ui/Pager", kPager);
    ASSERT_NE(root, nullptr);
    auto* pager = root->GetComponent<CircleScroll2>();
    EXPECT_EQ(pager->lastPage(), 2);  // switched-off pages count
    engine::RectTransform& rect = Rect(*root);
    auto swipe = [&](float from, float to) {
        engine::PointerEventData e;
        e.position = {from, 500};
        pager->OnPointerDown(e);
        e.position = {to, 500};
        pager->OnPointerUp(e);
    };
    // 500 units/s in frames of 1/16 s: 6 frames move 187.5, the 7th snaps to the page.
    struct Case {
        float from, to;
        int page;  // after the swipe and a turn's frames
        vec2 position;
    } cases[] = {
        {500, 498, 0, {0, 30}},    // exactly 2 pixels: nothing
        {500, 503, 0, {0, 30}},    // right on page 0: nothing
        {500, 497, 1, {-200, 0}},  // left: forward, snapped with y 0
        {500, 520, 0, {0, 0}},     // right: back
        {500, 400, 1, {-200, 0}}, {500, 400, 2, {-400, 0}},
        {500, 400, 2, {-400, 0}},  // the last page: only logged
    };
    engine::Log::SetMinLevel(engine::LogLevel::Debug);
    engine::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "swipe " << c.from << " -> " << c.to);
        int before = pager->page();
        swipe(c.from, c.to);
        if (c.page != before) {
            float x0 = rect.anchoredPosition().x;
            Step(1, kDt);
            EXPECT_FLOAT_EQ(rect.anchoredPosition().x - x0, c.page > before ? -31.25f : 31.25f);
            swipe(500, 300);  // ignored while the page turns
            for (int i = 0; i < 5; ++i) Step(1, kDt);
            EXPECT_TRUE(pager->moving());
            Step(1, kDt);
        } else {
            Step(7, kDt);
        }
        EXPECT_FALSE(pager->moving());
        EXPECT_EQ(pager->page(), c.page);
        EXPECT_EQ(rect.anchoredPosition(), c.position);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Debug, "page 2 of last 2"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Debug, "page 0 of last 2"), 2);
}

constexpr const char* kMarquee =
    R"({"name":"Mask","components":[{"type":"RectTransform","sizeDelta":[300,50]}],
  "children":[{"name":"Label","components":[{"type":"RectTransform","sizeDelta":[10,50]},
      {"type":"Text","text":"A long headline that runs far wider than its window","fontSize":32,
       "horizontalOverflow":"Overflow"},
      {"type":"ContentSizeFitter","horizontalFit":"PreferredSize"},
      {"type":"TextScroll","ParentMask":"."}]}]})";

TEST_F(ScrollersTest, TextScrollRunsAWideTextWithItsCopyAndSwapsThem) {
    engine::GameObject* root = Build("ui/Marquee", kMarquee);
    ASSERT_NE(root, nullptr);
    engine::GameObject& label = *Child(*root, "Label");
    auto* marquee = label.GetComponent<TextScroll>();
    engine::RectTransform& self = Rect(label);
    Step(1, kDt);  // first frame: the copy
    engine::RectTransform* copy = marquee->clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), &Rect(*root));
    EXPECT_EQ(copy->gameObject().GetComponent<engine::Text>()->text(),
              label.GetComponent<engine::Text>()->text());
    Step(1, kDt);
    EXPECT_EQ(copy->gameObject().GetComponent<TextScroll>(), nullptr);  // the copy has no marquee

    Step(1, kDt);  // 0.1 s after the copy: measured by the fitter and placed
    float w = self.size().x;
    ASSERT_GT(w, 300);
    EXPECT_FLOAT_EQ(copy->size().x, w);
    EXPECT_FLOAT_EQ(self.anchoredPosition().x, 0.5f * w - 150);
    EXPECT_TRUE(copy->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(copy->anchoredPosition().x, self.anchoredPosition().x + w + 75);
    EXPECT_FALSE(marquee->scrolling());
    Step(8, kDt);  // rests 0.5 s
    EXPECT_TRUE(marquee->scrolling());

    float x0 = self.anchoredPosition().x;
    Step(1, kDt);
    EXPECT_FLOAT_EQ(self.anchoredPosition().x, x0 - 100 * kDt);
    EXPECT_FLOAT_EQ(copy->anchoredPosition().x, self.anchoredPosition().x + w + 75);
    // Once the text is past -M/2 - W/2 - M/4 the two swap and rest again.
    int frames = 1;
    while (marquee->scrolling() && frames < 1000) {
        Step(1, kDt);
        ++frames;
    }
    EXPECT_NEAR(frames * 100 * kDt, (x0 + 150 + 0.5f * w + 75), 100 * kDt + 1e-3);
    EXPECT_FLOAT_EQ(copy->anchoredPosition().x, self.anchoredPosition().x + w + 75);
    EXPECT_GT(self.anchoredPosition().x, -150 - 0.5f * w - 75);
    Step(8, kDt);
    EXPECT_TRUE(marquee->scrolling());
    EXPECT_EQ(Rect(*root).childCount(), 2);  // one copy only

    // A text that fits: re-measured 0.01 s later (the next frame), it stands at 0 with no copy shown.
    label.GetComponent<engine::Text>()->SetText("Hi");
    Step(1, kDt);
    EXPECT_EQ(copy->gameObject().GetComponent<engine::Text>()->text(), "Hi");
    Step(1, kDt);
    EXPECT_LT(self.size().x, 300);
    EXPECT_EQ(self.anchoredPosition().x, 0);
    EXPECT_FALSE(copy->gameObject().activeSelf());
    Step(30, kDt);
    EXPECT_EQ(self.anchoredPosition().x, 0);
}

TEST_F(ScrollersTest, TextScrollWithoutAWindowIsLogged) {
    engine::LogCapture log;
    engine::GameObject* root = Build("ui/Bare", R"({"name":"Label","components":[{"type":"RectTransform"},
        {"type":"Text","text":"x"},{"type":"TextScroll"}]})");
    ASSERT_NE(root, nullptr);
    Step(20, kDt);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no ParentMask"), 1);
    EXPECT_EQ(root->GetComponent<TextScroll>()->clone(), nullptr);
}

}  // namespace
}  // namespace ui
