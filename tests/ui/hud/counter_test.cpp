/*
 * Drives the currency counter through a prefab and checks what it shows frame by frame. Calls on
 * DiamondBar reach the ResShower on the same object, which sets the number, pops the change text
 * and flies copies of a coin template to the icon, and refreshes come back through
 * DelDiamondRefresh. Step advances by frames of 1/60 s, so frame counts are times: 30 is 0.5 s.
 * InitBar refreshes too, so whether Record is called before or after it decides what a test sees.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log_capture.h"
#include "engine/ui/text.h"
#include "tests/ui/ui_fixture.h"
#include "ui/hud/diamond_bar.h"
#include "ui/hud/res_shower.h"

namespace ui {
namespace {

using engine::vec2;
using engine::vec3;

// The "." makes the bar use the ResShower on its own object. Tests depend on the positions here:
// Icon at (400, 900) fixes where coins start in its local space, and Change at (60, 40) is where
// each pop begins. CoinTpl is inactive, so it is not shown itself.
constexpr const char* kCounter = R"({"name":"Counter","components":[{"type":"RectTransform"},
    {"type":"ResShower","mTplCurrency":"CoinTpl","mRctBg":"Bg","mRctCurrencyIcon":"Icon","mTxtCurrency":"Count",
     "mTxtCurrencyChange":"Change"},
    {"type":"DiamondBar","mDiamondShower":"."}],
  "children":[
    {"name":"Bg","components":[{"type":"RectTransform","sizeDelta":[300,80]}]},
    {"name":"Icon","components":[{"type":"RectTransform","anchoredPosition":[400,900]}]},
    {"name":"Count","components":[{"type":"RectTransform"},{"type":"Text","text":"0"}]},
    {"name":"Change","components":[{"type":"RectTransform","anchoredPosition":[60,40]},{"type":"Text"}]},
    {"name":"CoinTpl","active":false,"components":[{"type":"RectTransform","sizeDelta":[64,64]},
                                                   {"type":"Image","sprite":"coin"}]}]})";

class CounterTest : public ui_testing::UiFixture {
  protected:
    // A failed ASSERT here makes gtest skip the test body, so the tests can use these pointers
    // without checking them again.
    void SetUp() override {
        UiFixture::SetUp();
        root = Build("hud/Counter", kCounter);
        ASSERT_NE(root, nullptr);
        shower = root->GetComponent<ResShower>();
        bar = root->GetComponent<DiamondBar>();
        ASSERT_NE(shower, nullptr);
        ASSERT_EQ(bar->mDiamondShower.get(), shower);
        icon = Child(*root, "Icon");
        count = Child(*root, "Count")->GetComponent<engine::Text>();
        change = Child(*root, "Change")->GetComponent<engine::Text>();
    }
    // The numbers the counter shows, one per refresh, from now on.
    std::vector<int>& Record() {
        // The returned reference is to the member, so it keeps filling as frames pass. A second
        // call empties that same vector and replaces the listener.
        shown.clear();
        bar->DelDiamondRefresh = [this] { shown.push_back(shower->shownCount()); };
        return shown;
    }

    engine::GameObject* root = nullptr;
    ResShower* shower = nullptr;
    DiamondBar* bar = nullptr;
    engine::GameObject* icon = nullptr;
    engine::Text* count = nullptr;
    engine::Text* change = nullptr;
    std::vector<int> shown;
};

// Numbers below 10,000, negatives included, stay whole. Above that one decimal is kept by cutting,
// not rounding, so 999,999 gives 999.9K and not 1000K, and a zero decimal is dropped: 12,050 is
// 12.05K, cut to 12.0 and shown as 12K.
TEST(NumForShort, ShortFormsByMagnitude) {
    const struct {
        int n;
        const char* shown;
    } cases[] = {
        {0, "0"},
        {9'999, "9999"},
        {-50'000, "-50000"},
        {10'000, "10K"},
        {10'099, "10K"},
        {10'100, "10.1K"},
        {12'345, "12.3K"},
        {12'050, "12K"},
        {999'999, "999.9K"},
        {1'000'000, "1M"},
        {1'250'000, "1.2M"},
        {10'300'000, "10.3M"},
        {2'000'000'000, "2B"},
        {2'147'483'647, "2.1B"},
    };
    for (const auto& c : cases) EXPECT_EQ(ResShower::NumForShort(c.n), c.shown) << c.n;
}

TEST_F(CounterTest, InitShowsTheAmountAndEveryRefreshReachesTheBarsListener) {
    // Recording starts before InitBar so that its refresh is counted, which is why two values are
    // expected below.
    std::vector<int>& seen = Record();
    bar->InitBar(12'345);
    EXPECT_EQ(count->text(), "12345");
    // Short form changes the text alone; the listener still sees 12345 from shownCount.
    shower->mUseShort = true;
    bar->RefreshDiamond(12'345);
    EXPECT_EQ(count->text(), "12.3K");
    EXPECT_EQ(seen, (std::vector<int>{12'345, 12'345}));
    // A fixed-length counter keeps its background; otherwise it is widened to the text.
    auto& bg = Rect(*Child(*root, "Bg"));
    EXPECT_EQ(bg.size().x, 300);
    shower->mFixLength = false;
    bar->RefreshDiamond(7);
    EXPECT_FLOAT_EQ(bg.size().x, count->preferredWidth() + 124);
    EXPECT_EQ(bg.size().y, 80);
}

// Count-ups: how many images fly and the number shown at each step; the last step shows the final
// stored count whatever the rounding of the steps.
TEST_F(CounterTest, CountUpsLandOnTheExactTotal) {
    // The step is the whole-number quotient of add and images. For 47 over 20 images it is 2, so
    // 19 steps reach 38 and the last one jumps to 47.
    const struct {
        const char* name;
        int start, add, images;
        std::vector<int> steps;
    } cases[] = {
        {"200-coin reward", 1000, 200, 20, {1010, 1020, 1030, 1040, 1050, 1060, 1070, 1080, 1090, 1100,
                                            1110, 1120, 1130, 1140, 1150, 1160, 1170, 1180, 1190, 1200}},
        {"5 coins", 40, 5, 5, {41, 42, 43, 44, 45}},
        {"more coins than images, uneven", 0, 47, 20, {2,  4,  6,  8,  10, 12, 14, 16, 18, 20,
                                                       22, 24, 26, 28, 30, 32, 34, 36, 38, 47}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bar->InitBar(c.start);
        // Called after InitBar, so the values start with the first count-up step. It also clears
        // what the previous round's listener took in from this InitBar.
        std::vector<int>& seen = Record();
        bar->FlyDiamond(vec3(540, 300, 0), c.add, c.start + c.add);
        EXPECT_EQ(icon->transform().childCount(), c.images);
        EXPECT_EQ(change->text(), "+" + std::to_string(c.add));
        Step(59);  // the steps start after 1 s
        EXPECT_TRUE(seen.empty());
        Step(120);
        EXPECT_EQ(seen, c.steps);
        EXPECT_EQ(count->text(), std::to_string(c.start + c.add));
        EXPECT_EQ(icon->transform().childCount(), 0);
    }
}

TEST_F(CounterTest, FlyingCoinsJumpOutThenFlyHomeOneAfterAnotherAndAreDestroyedOnArrival) {
    bar->InitBar(0);
    // The result is in the icon's local space, (100, -500) from the icon, so a coin is home at (0,
    // 0) and its distance left is the length of its anchoredPosition.
    const vec2 start = ResShower::GetLocalPosInRect(vec3(500, 400, 0), Rect(*icon), nullptr, nullptr);
    EXPECT_EQ(start, vec2(500 - 400, 400 - 900));
    shower->FlyRes(vec3(500, 400, 0), 3, 3, 3);
    ASSERT_EQ(icon->transform().childCount(), 3);
    // Ref can still be asked alive() after its object is destroyed, where a raw pointer would
    // dangle.
    std::vector<engine::Ref<engine::GameObject>> coins;
    for (engine::Transform* t : icon->transform().children()) {
        coins.emplace_back(&t->gameObject());
        // The template is inactive, so each copy has to be switched on to be seen.
        EXPECT_TRUE(t->gameObject().activeSelf());
        EXPECT_EQ(t->localScale(), vec3(1));
        EXPECT_EQ(Rect(t->gameObject()).anchoredPosition(), start);
    }
    Step(30);  // 0.5 s: every coin has landed from its jump, below and beside the start
    for (auto& c : coins) {
        // Landing spots vary within a box: up to 150 to either side and 50 to 120 below the start.
        // The extra 0.01 allows for float rounding.
        vec2 p = Rect(*c).anchoredPosition();
        EXPECT_LE(std::abs(p.x - start.x), 150.01f);
        EXPECT_GE(p.y, start.y - 120.01f);
        EXPECT_LE(p.y, start.y - 49.99f);
    }
    Step(29);  // 0.983 s: all still on the way home
    for (auto& c : coins) ASSERT_TRUE(c.alive());
    // Coins leave one after another, so at the same moment coin 0 is nearer home than coin 2.
    EXPECT_LT(glm::length(Rect(*coins[0]).anchoredPosition()),
              glm::length(Rect(*coins[2]).anchoredPosition()));
    Step(3);  // 1.033 s: coin 0 (home at 1.00 s) and coin 1 (1.02 s) are gone, coin 2 (1.04 s) is not
    EXPECT_FALSE(coins[0].alive());
    EXPECT_FALSE(coins[1].alive());
    ASSERT_TRUE(coins[2].alive());
    Step(1);
    EXPECT_FALSE(coins[2].alive());
    EXPECT_EQ(icon->transform().childCount(), 0);
}

TEST_F(CounterTest, AFlyWithNoImagesShowsTheFinalCountAtOnce) {
    bar->InitBar(100);
    std::vector<int>& seen = Record();
    // With no images there is no last arrival to set the total, so FlyRes has to show 150 itself,
    // and the wait below shows that no later step follows.
    shower->FlyRes(vec3(0), 0, 50, 150);
    EXPECT_EQ(seen, std::vector<int>{150});
    EXPECT_EQ(count->text(), "150");
    EXPECT_EQ(change->text(), "+50");
    EXPECT_EQ(icon->transform().childCount(), 0);
    Step(120);
    EXPECT_EQ(seen, std::vector<int>{150});

    // A bar allowed to fly no image takes the same road.
    bar->mFlyMin = 0;
    // The amount is 0 as well as mFlyMin, so the clamped image count comes out as 0.
    bar->FlyDiamond(vec3(0), 0, 150);
    EXPECT_EQ(icon->transform().childCount(), 0);
    EXPECT_EQ(count->text(), "150");
}

TEST_F(CounterTest, ABarDividesByItsFlyDeltaAndAZeroDeltaIsLoggedNotDividedBy) {
    bar->InitBar(0);
    bar->mFlyDelta = 10;
    // The text shows 30 / 10 = 3, while the image count comes from the undivided 30 and is cut to
    // 20.
    bar->FlyDiamond(vec3(0), 30, 3);
    EXPECT_EQ(icon->transform().childCount(), 20);  // clamped to mFlyMax
    EXPECT_EQ(change->text(), "+3");
    engine::LogCapture log;
    bar->mFlyDelta = 0;
    bar->FlyDiamond(vec3(0), 4, 7);
    EXPECT_TRUE(log.Contains("mFlyDelta is 0"));
    // With a zero delta the amount is shown undivided.
    EXPECT_EQ(change->text(), "+4");
}

TEST_F(CounterTest, ChangeTextPopsInTheColourOfItsSignAndSlidesBack) {
    bar->InitBar(0);
    const struct {
        int delta;
        const char* text;
        // The expected alpha is 0 because a pop starts transparent and fades in. Zero is not a
        // gain and takes the red of a loss.
        engine::Color colour;
    } cases[] = {{7, "+7", {0, 1, 0, 0}}, {0, "+0", {1, 0, 0, 0}}, {-5, "-5", {1, 0, 0, 0}}};
    auto& text = Rect(change->gameObject());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        shower->PopResChange(c.delta);
        EXPECT_EQ(change->text(), c.text);
        EXPECT_EQ(change->color(), c.colour);
        // The round before ended at y 0, so this also shows that a pop goes back to the prefab's
        // position and does not start from where the text was left.
        EXPECT_EQ(text.anchoredPosition(), vec2(60, 40));
        Step(18);  // 0.3 s: faded in and dropped to -100
        EXPECT_NEAR(change->color().a, 1, 1e-3f);
        EXPECT_NEAR(text.anchoredPosition().y, -100, 1e-2f);
        EXPECT_EQ(text.anchoredPosition().x, 60);
        Step(48);  // 1.1 s: still held
        EXPECT_NEAR(change->color().a, 1, 1e-3f);
        Step(18);  // 1.4 s: faded out and back at 0
        EXPECT_NEAR(change->color().a, 0, 1e-3f);
        EXPECT_NEAR(text.anchoredPosition().y, 0, 1e-2f);
    }
    // A change during the pop replaces it from the start.
    shower->PopResChange(3);
    // At 0.5 s the first pop is fully visible at y -100, so the restart has to reset both alpha
    // and position.
    Step(30);
    shower->PopResChange(4);
    EXPECT_EQ(text.anchoredPosition(), vec2(60, 40));
    EXPECT_EQ(change->color().a, 0);
    Step(18);
    EXPECT_NEAR(text.anchoredPosition().y, -100, 1e-2f);
}

TEST_F(CounterTest, NotEnoughCoinShakesTheNumberRedThenRestoresIt) {
    bar->InitBar(3);
    shower->ShowNotEnoughCoin();
    auto& rect = Rect(count->gameObject());
    EXPECT_EQ(count->color(), engine::Color(1, 0, 0, 1));
    Step(10);
    EXPECT_NE(rect.anchoredPosition(), vec2(32, 0));
    Step(25);
    // The comparisons are exact, so the shake must put colour and position back to their stored
    // values and not merely end close to them.
    EXPECT_EQ(count->color(), engine::Color(1, 1, 1, 1));
    EXPECT_EQ(rect.anchoredPosition(), vec2(32, 0));

    shower->PunchIcon(icon->transform());
    Step(5);
    EXPECT_NE(icon->transform().localScale(), vec3(1));
    Step(20);
    EXPECT_EQ(icon->transform().localScale(), vec3(1));
}

}  // namespace
}  // namespace ui
