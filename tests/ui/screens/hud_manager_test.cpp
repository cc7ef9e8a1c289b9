/*
 * Checks the markers that hang over characters (health bars, question and exclamation marks, coin
 * tips) and the path arrow drawn from cells. A marker is taken from a pool or made, entered in a
 * map under its owner, moved each frame to the owner's screen point, and switched off when it goes
 * back to its pool. The manager and the coin total are shared state, so the fixture clears both
 * before each test. Timed behaviour is checked by stepping the world with known frame lengths,
 * often sixteenths of a second, which add up without rounding.
 */
#include "ui/hud/hud_manager.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <limits>
#include <set>

#include <gtest/gtest.h>

#include "engine/core/log_capture.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/scene_money_drop_item.h"
#include "game/ui_bridge.h"
#include "tests/ui/screens/hud_world.h"
#include "ui/hud/arrow_tip.h"

namespace {

using engine::GameObject;
using engine::vec2;
using engine::vec3;
using ui::HudManager;

// Starts each test with empty marker maps and no collected coins, and supplies the readers and the
// pool check shared by the tests.
class HudManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(hud_.Start());
        h_ = HudManager::Instance.get();
        ASSERT_TRUE(h_);
        // The level's own markers go, so each case starts from empty maps.
        game::UiBridge::Get()->ClearLevelHud();
        // The total is static and would otherwise carry coins from one test into the next.
        game::SceneMoneyDropItem::CurGot = 0;
    }
    // Any object can own a marker: the manager is given only a GameObject, which serves as the map
    // key and as the position to follow.
    GameObject* Guard(const char* name, vec3 at = {0, 0, 5}) {
        GameObject* g = engine::CreateGameObject(name);
        g->transform().SetPosition(at);
        return g;
    }
    static float Fill(GameObject* bar) {
        return bar->transform()
            .Find(HudManager::kFillImageName)
            ->gameObject()
            .GetComponent<engine::Image>()
            ->fillAmount();
    }
    static vec2 Anchored(GameObject* m) {
        return static_cast<engine::RectTransform&>(m->transform()).anchoredPosition();
    }
    // Every marker in use is in exactly one entry, switched on, and in no pool; pooled ones are off.
    void ExpectInvariant() {
        // Filled from the maps before the pools are scanned, as the second half looks up pooled
        // markers in it. One set spans all maps and the player's bar, so a marker entered under
        // two kinds is caught as well as one shared by two owners.
        std::set<GameObject*> inUse;
        auto use = [&](GameObject* m) {
            // A fatal assertion returns only from this lambda, so a null entry is reported and the
            // remaining entries are still checked.
            ASSERT_TRUE(m);
            EXPECT_TRUE(m->activeSelf()) << m->name();
            EXPECT_TRUE(inUse.insert(m).second) << m->name() << " is in two entries";
        };
        for (auto* map : {&h_->mEnemyHuds, &h_->mQuestionMarks, &h_->mExclamationMarks})
            for (auto& [owner, marker] : *map) use(marker.get());
        if (h_->mPlayerHud) use(h_->mPlayerHud.get());
        for (auto* pool : {&h_->PlayerHudPool, &h_->EnemyHudPool, &h_->EnemyQuestionMarkEmojiPool,
                           &h_->EnemyExclamationMarkEmojiPool})
            for (auto& m : *pool) {
                EXPECT_FALSE(m->activeSelf());
                EXPECT_EQ(inUse.count(m.get()), 0u) << m->name() << " is pooled while in use";
            }
    }

    hud_test::HudWorld hud_;
    HudManager* h_ = nullptr;
};

TEST_F(HudManagerTest, BarsComeFromTheirPoolFullAndGoBackSwitchedOff) {
    GameObject* g1 = Guard("G1");
    h_->AddEnemyHud(*g1);
    GameObject* bar = h_->mEnemyHuds.at(g1).get();
    EXPECT_EQ(bar->transform().parent(), &h_->transform());
    // Lowers the fill before the bar is returned, so the later check for 1.0 shows that taking a
    // bar from the pool refills it.
    h_->UpdateEnemyHud(*g1, 0.25f);
    EXPECT_FLOAT_EQ(Fill(bar), 0.25f);
    h_->RemoveEnemyHud(*g1);
    EXPECT_FALSE(bar->activeSelf());
    ASSERT_EQ(h_->EnemyHudPool.size(), 1u);
    GameObject* g2 = Guard("G2");
    h_->AddEnemyHud(*g2);
    EXPECT_EQ(h_->mEnemyHuds.at(g2).get(), bar) << "the pooled bar is reused";
    EXPECT_TRUE(bar->activeSelf());
    EXPECT_FLOAT_EQ(Fill(bar), 1.0f);
    EXPECT_TRUE(h_->EnemyHudPool.empty());

    GameObject* player = Guard("Player");
    h_->AddPlayerHud(*player);
    GameObject* pbar = h_->mPlayerHud.get();
    h_->UpdatePlayerHud(0.5f);
    h_->RemovePlayerHud();
    EXPECT_FALSE(h_->mPlayerHud);
    h_->AddPlayerHud(*player);
    EXPECT_EQ(h_->mPlayerHud.get(), pbar);
    EXPECT_FLOAT_EQ(Fill(pbar), 1.0f);
    // Removing or updating a guard without a bar does nothing.
    h_->RemoveEnemyHud(*g1);
    h_->UpdateEnemyHud(*g1, 0.1f);
    ExpectInvariant();
}

TEST_F(HudManagerTest, AMarkerInUseIsInExactlyOneEntry) {
    GameObject* a = Guard("A");
    GameObject* b = Guard("B");
    struct Op {
        const char* what;
        std::function<void()> run;
    };
    // The steps repeat an add, remove a mark that was never there, and take marks back after their
    // removal, with a question mark, an exclamation mark and a bar on A at once. At the end A and
    // B have question marks and A alone an exclamation mark, hence 2 and 1.
    const std::vector<Op> ops = {
        {"? A", [&] { h_->AddEnemyQuestionMarkEmoji(*a); }},
        {"? A again", [&] { h_->AddEnemyQuestionMarkEmoji(*a); }},
        {"? B", [&] { h_->AddEnemyQuestionMarkEmoji(*b); }},
        {"-? A", [&] { h_->RemoveQuestionMarkEmoji(*a); }},
        {"! A", [&] { h_->AddEnemyExclamationMarkEmoji(*a); }},
        {"? A back", [&] { h_->AddEnemyQuestionMarkEmoji(*a); }},
        {"-! B (none)", [&] { h_->RemoveExclamationMarkEmoji(*b); }},
        {"bar A", [&] { h_->AddEnemyHud(*a); }},
        {"-? B", [&] { h_->RemoveQuestionMarkEmoji(*b); }},
        {"? B back", [&] { h_->AddEnemyQuestionMarkEmoji(*b); }},
    };
    for (const Op& op : ops) {
        SCOPED_TRACE(op.what);
        op.run();
        // Checked after each step, so the trace names the operation that broke the rule.
        ExpectInvariant();
    }
    EXPECT_EQ(h_->mQuestionMarks.size(), 2u);
    EXPECT_NE(h_->mQuestionMarks.at(a), h_->mQuestionMarks.at(b));
    EXPECT_EQ(h_->mExclamationMarks.size(), 1u);
}

TEST_F(HudManagerTest, TheLevelLoadsClearsEmptyEveryMap) {
    GameObject* a = Guard("A");
    GameObject* b = Guard("B");
    GameObject* player = Guard("Player");
    h_->AddPlayerHud(*player);
    for (GameObject* g : {a, b}) {
        h_->AddEnemyHud(*g);
        h_->AddEnemyQuestionMarkEmoji(*g);
        h_->AddEnemyExclamationMarkEmoji(*g);
    }
    // Clearing has to return the markers, not drop them: with two guards and one player the three
    // guard pools end with 2 each and the player's with 1. The followed player is forgotten as
    // well.
    game::UiBridge::Get()->ClearLevelHud();
    EXPECT_TRUE(h_->mEnemyHuds.empty());
    EXPECT_TRUE(h_->mQuestionMarks.empty());
    EXPECT_TRUE(h_->mExclamationMarks.empty());
    EXPECT_FALSE(h_->mPlayerHud);
    EXPECT_FALSE(h_->mPlayer);
    EXPECT_EQ(h_->EnemyHudPool.size(), 2u);
    EXPECT_EQ(h_->EnemyQuestionMarkEmojiPool.size(), 2u);
    EXPECT_EQ(h_->EnemyExclamationMarkEmojiPool.size(), 2u);
    EXPECT_EQ(h_->PlayerHudPool.size(), 1u);
    ExpectInvariant();
}

TEST_F(HudManagerTest, BarsAndMarksFollowTheirOwnersScreenPoints) {
    GameObject* g = Guard("G", {1, 0, 6});
    GameObject* player = Guard("Player", {-1, 0, 4});
    h_->AddEnemyHud(*g);
    h_->AddEnemyExclamationMarkEmoji(*g);
    h_->AddPlayerHud(*player);
    GameObject* bar = h_->mEnemyHuds.at(g).get();
    GameObject* mark = h_->mExclamationMarks.at(g).get();
    GameObject* pbar = h_->mPlayerHud.get();
    // The zero step checks the first placement. The moves add up and go opposite ways: the guard
    // goes from (1, 0, 6) to (3, 0, 7) and (0, 0, 5), the player from (-1, 0, 4) to (-3, 0, 3) and
    // (0, 0, 5).
    for (vec3 step : {vec3(0), vec3(2, 0, 1), vec3(-3, 0, -2)}) {
        g->transform().SetPosition(g->transform().position() + step);
        player->transform().SetPosition(player->transform().position() - step);
        hud_.world().Frame();
        // Guard markers are placed 2 units above the owner's position, while the player's bar uses
        // the position itself.
        const vec3 want = hud_.camera().WorldToScreenPoint(g->transform().position() + vec3(0, 2, 0));
        const vec3 wantPlayer = hud_.camera().WorldToScreenPoint(player->transform().position());
        for (GameObject* m : {bar, mark}) {
            EXPECT_NEAR(Anchored(m).x, want.x, 1e-2f);
            EXPECT_NEAR(Anchored(m).y, want.y, 1e-2f);
        }
        EXPECT_NEAR(Anchored(pbar).x, wantPlayer.x, 1e-2f);
        EXPECT_NEAR(Anchored(pbar).y, wantPlayer.y, 1e-2f);
    }
    // An owner that is gone leaves its marker where it was (destruction lands at the frame's end).
    engine::Destroy(g);
    hud_.world().Frame();
    const vec2 last = Anchored(bar);
    hud_.world().Frame();
    EXPECT_EQ(Anchored(bar), last);
}

// The shipped tip: coins within one half-second window make one tip with their sum, which rises, fades
// and then removes itself, so no tip outlives its second on screen or carries into the next level.
TEST_F(HudManagerTest, CoinsOfOneHalfSecondMakeOneTipWithTheirSumThatRisesFadesAndGoes) {
    // Restarts the half-second window so that the frames counted below begin at its start.
    h_->ResetMoneyCountTime();
    auto tips = [&] {
        std::vector<GameObject*> out;
        for (int i = 0; i < h_->transform().childCount(); ++i) {
            GameObject& c = h_->transform().GetChild(i)->gameObject();
            // A destroyed tip can remain a child until the frame ends, so it is left out of the
            // count.
            if (c.name() == "MoneyTip" && !c.destroyed()) out.push_back(&c);
        }
        return out;
    };
    ASSERT_TRUE(tips().empty());
    // Steps of 1/16 s add up exactly; the coins come at 0.125 s and 0.375 s.
    const double dt = 0.0625;
    // Seven frames reach 0.4375 s, still inside the window, so no tip may exist yet. The eighth
    // reaches 0.5 s and must make a single tip of 5 + 3 = 8 and set the total back to 0.
    for (int frame = 1; frame <= 7; ++frame) {
        hud_.world().Frame(dt);
        if (frame == 2) game::SceneMoneyDropItem::CurGot += 5;
        if (frame == 6) game::SceneMoneyDropItem::CurGot += 3;
    }
    EXPECT_TRUE(tips().empty());
    hud_.world().Frame(dt);
    ASSERT_EQ(tips().size(), 1u);
    EXPECT_EQ(game::SceneMoneyDropItem::CurGot, 0);
    GameObject* tip = tips()[0];
    EXPECT_TRUE(tip->activeSelf());
    auto* num = tip->GetComponentInChildren<engine::Text>();
    ASSERT_TRUE(num);
    EXPECT_EQ(num->text(), "+8");
    // The text's parent is what moves, and it has to be a separate object inside the tip;
    // otherwise rising would change the tip's own place, which is checked below to stay put.
    auto* body = static_cast<engine::RectTransform*>(num->transform().parent());
    ASSERT_NE(body, &tip->transform()) << "the tip's text rises inside the placed tip";
    const vec2 placed = Anchored(tip);
    const float y0 = body->anchoredPosition().y;
    const float a0 = num->color().a;
    hud_.world().Frames(45);  // 0.75 s
    EXPECT_GT(body->anchoredPosition().y, y0 + 40) << "the tip rises";
    EXPECT_LT(num->color().a, a0 * 0.75f) << "the tip fades";
    EXPECT_EQ(Anchored(tip), placed) << "the rise moves the tip's body, not its place over the player";
    hud_.world().Frames(30);  // past 1 s
    EXPECT_TRUE(tips().empty()) << "the tip is still there after its animation";
    // These 40 frames outlast another half-second window, so the window does run out with a total
    // of 0 and must make nothing.
    hud_.world().Frames(40);
    EXPECT_TRUE(tips().empty()) << "no tip without coins";
}

// Each change of a bar, and the start of play, flashes it: its fill blinks and comes back opaque.
TEST_F(HudManagerTest, BarsFlashAtEachChangeAndEndOpaque) {
    GameObject* g = Guard("G");
    h_->AddEnemyHud(*g);
    GameObject* player = Guard("Player", {0, 0, 2});
    h_->AddPlayerHud(*player);
    auto fillAlpha = [](GameObject* bar) {
        return bar->transform()
            .Find(HudManager::kFillImageName)
            ->gameObject()
            .GetComponent<engine::Image>()
            ->color()
            .a;
    };
    struct Case {
        const char* what;
        std::function<void()> change;
        GameObject* bar;
    };
    GameObject* enemyBar = h_->mEnemyHuds.at(g).get();
    GameObject* playerBar = h_->mPlayerHud.get();
    for (const Case& c : {Case{"guard hit", [&] { h_->UpdateEnemyHud(*g, 0.5f); }, enemyBar},
                          Case{"player hurt", [&] { h_->UpdatePlayerHud(0.4f); }, playerBar},
                          Case{"play starts", [&] { h_->OnGameStart(); }, enemyBar}}) {
        // Lets any earlier flash run out, so the fill is opaque before the change and a low alpha
        // afterwards belongs to that change alone.
        hud_.world().Frames(30);
        ASSERT_FLOAT_EQ(fillAlpha(c.bar), 1.0f) << c.what;
        c.change();
        float lowest = 1;
        // The flash is over by the last frame, so the lowest alpha is gathered frame by frame;
        // looking only at the end would miss it.
        for (int i = 0; i < 30; ++i) {
            hud_.world().Frame();
            lowest = std::min(lowest, fillAlpha(c.bar));
        }
        EXPECT_LT(lowest, 0.5f) << c.what << ": the bar did not flash";
        EXPECT_FLOAT_EQ(fillAlpha(c.bar), 1.0f) << c.what;
    }
}

// Adds a path arrow built from a template written to a temporary folder, so the tests don't depend
// on a level's content.
class ArrowTipTest : public HudManagerTest {
  protected:
    // The path arrow as a level holds it: its two cells are switched-off children of its template.
    ui::ArrowTip* MakeTip() {
        if (!written_) {
            // The stream is a temporary, closed at the end of this statement, so the template is
            // fully on disk before it is loaded. The names in Arrow and Cube refer to the two
            // children below.
            std::ofstream(content_.path() / "ArrowTipTest.json") << R"({"name":"ArrowTip",
                "components":[{"type":"ArrowTip","Arrow":"Arrow","Cube":"Cube"}],
                "children":[{"name":"Arrow","active":false},{"name":"Cube","active":false}]})";
            // The new folder is added to the existing roots, so the content already in use can
            // still be found.
            auto roots = engine::Resources::Roots();
            roots.push_back(content_.path());
            engine::Resources::SetRoots(roots);
            written_ = true;
        }
        const engine::Template* t = engine::Resources::Load("ArrowTipTest");
        // Each call makes a new instance, while the template is written once per test. The result
        // is null if loading fails, which the callers assert on.
        GameObject* root = t ? engine::Instantiate(*t) : nullptr;
        return root ? root->GetComponent<ui::ArrowTip>() : nullptr;
    }
    test::TempFolder content_;
    bool written_ = false;
    static int Shown(const ui::ArrowTip& t) {
        int n = 0;
        for (auto& c : t.mCells) n += c->activeSelf();
        return n;
    }
};

TEST_F(ArrowTipTest, APathHasDotsEveryCellAndAHeadWithinTheLastCell) {
    struct Case {
        float length;
        std::vector<float> at;
        std::vector<const char*> kinds;
    };
    // Cells stand 2 apart and start strictly before the length: 5 gives 0, 2 and 4, but 2 gives
    // only 0. The last one is the head, so a single cell is an Arrow, and a zero or negative
    // length gives no cells.
    for (const Case& c : {Case{5, {0, 2, 4}, {"Cube", "Cube", "Arrow"}}, Case{2, {0}, {"Arrow"}},
                          Case{0, {}, {}}, Case{-1, {}, {}}}) {
        ui::ArrowTip* tip = MakeTip();
        ASSERT_TRUE(tip);
        tip->CreateArrow({1, 0, 1}, {0, 0, 1}, c.length);
        ASSERT_EQ(tip->mCells.size(), c.at.size()) << c.length;
        for (size_t i = 0; i < c.at.size(); ++i) {
            GameObject* cell = tip->mCells[i].get();
            EXPECT_EQ(cell->name(), c.kinds[i]);
            // New cells stay off until the reveal switches them on one by one.
            EXPECT_FALSE(cell->activeSelf());
            // The path starts at (1, 0, 1) and runs along z; cells are raised by half a unit.
            EXPECT_EQ(cell->transform().position(), vec3(1, 0.5f, 1 + c.at[i]));
        }
        EXPECT_FALSE(tip->Arrow->activeSelf());
        EXPECT_FALSE(tip->Cube->activeSelf());
        engine::Destroy(&tip->gameObject());
    }
}

// A weapon point far away (or not a point at all) makes a bounded path: before, 1e9 m made cells
// until memory ran out, and past 2^24 cells the loop no longer advanced.
TEST_F(ArrowTipTest, AFarOrNonFinitePathMakesBoundedCells) {
    struct Case {
        vec3 from;
        float length;
        size_t cells;
        const char* error;
    } cases[] = {
        {{0, 0, 0}, 1e9f, ui::ArrowTip::kMaxCells, "are drawn"},
        {{0, 0, 0}, std::numeric_limits<float>::infinity(), 0, "cannot be drawn"},
        {{0, 0, 0}, std::numeric_limits<float>::quiet_NaN(), 0, "cannot be drawn"},
        {{0, 0, std::numeric_limits<float>::infinity()}, 5, 0, "cannot be drawn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        ui::ArrowTip* tip = MakeTip();
        ASSERT_TRUE(tip);
        // Starts after the tip is made, so the count of 1 covers only what CreateArrow logs.
        engine::LogCapture log;
        tip->CreateArrow(c.from, {1, 0, 0}, c.length);
        EXPECT_EQ(tip->mCells.size(), c.cells);
        EXPECT_EQ(log.Count(engine::LogLevel::Error, c.error), 1);
        // back() on an empty vector is undefined, so only drawn paths are asked. A path that was
        // cut short still has to end in its head.
        if (c.cells) {
            EXPECT_EQ(tip->mCells.back()->name(), "Arrow");
        }
        engine::Destroy(&tip->gameObject());
    }
}

TEST_F(ArrowTipTest, TheRevealLoopsOneStepAtATime) {
    ui::ArrowTip* tip = MakeTip();
    ASSERT_TRUE(tip);
    tip->CreateArrow({0, 0, 0}, {1, 0, 0}, 5);
    // Set after the path is made and before any frame runs, so the whole reveal uses this step.
    tip->TimePerItem = 0.25f;  // four frames of 1/16 s, exact in binary
    std::vector<int> seen;
    for (int i = 0; i < 6; ++i) {
        hud_.world().Frames(4, 0.0625);
        seen.push_back(Shown(*tip));
    }
    // A length of 5 gives three cells, so the cycle has four states: one, two and three shown,
    // then none, and round again.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 0, 1, 2}));
    // However long the wait, a frame makes one step.
    tip->mTimer = 10;
    hud_.world().Frame(0.0625);
    EXPECT_EQ(Shown(*tip), 3);
    tip->HideArrow();
    EXPECT_FALSE(tip->gameObject().activeSelf());
}

}  // namespace
