/*
 * Builds small UI trees from JSON and checks how the pooled lists and grids size their Content,
 * when they switch on, move and fill an item, and how cleared items are used again. MakeContainer
 * builds a tree and points the fixture's fields at its nodes; Recorder returns a fill callback
 * that appends to `calls`, which the tests then compare with the live nodes. Both are shared
 * state, so a test that builds several containers destroys the old root first, and clears `calls`
 * where it reads them by index. Step runs frames where a result depends on time or on a deferred
 * destroy.
 */
#include <any>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log_capture.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/vertical_layout_group.h"
#include "tests/ui/ui_fixture.h"
#include "ui/widgets/click_listener.h"
#include "ui/widgets/horizontal_grid_list.h"
#include "ui/widgets/horizontal_list.h"
#include "ui/widgets/new_behaviour_script.h"
#include "ui/widgets/vertical_grid_list.h"
#include "ui/widgets/vertical_grid_list_with_desc.h"
#include "ui/widgets/vertical_list.h"

namespace ui {
namespace {

using engine::vec2;

// A container of `type` on a 300 x 250 viewport, its Content with `group` (fields given as JSON), an
// extra node under Content ahead of the items, and two switched-off item templates 60 and 40 high.
std::string ContainerJson(const std::string& type, const std::string& group) {
    // `group` is spliced in as it stands after a comma, so it must be one complete JSON component
    // object. The templates differ in both width and height, so a sum along the wrong axis gives a
    // different number.
    return R"({"name":"Root","components":[{"type":"RectTransform","sizeDelta":[300,250]},
        {"type":")" +
           type + R"(","Content":"Content"}],
      "children":[
        {"name":"Content","components":[{"type":"RectTransform","sizeDelta":[300,210]},)" +
           group + R"(],
         "children":[{"name":"Extra","components":[{"type":"RectTransform","sizeDelta":[10,10]}]}]},
        {"name":"Tall","active":false,"components":[{"type":"RectTransform","sizeDelta":[110,60]}]},
        {"name":"Short","active":false,"components":[{"type":"RectTransform","sizeDelta":[90,40]}]},
        {"name":"Desc","components":[{"type":"RectTransform","sizeDelta":[300,50]}]}]})";
}

constexpr const char* kVerticalGroup = R"({"type":"VerticalLayoutGroup","spacing":5})";
constexpr const char* kHorizontalGroup = R"({"type":"HorizontalLayoutGroup","spacing":5})";
// Padding reads left, right, top, bottom: the tests count 7 + 9 = 16 across and 20 at the top. The
// x spacing is 0, so 300 units hold exactly three columns.
constexpr const char* kGridGroup =
    R"({"type":"GridLayoutGroup","cellSize":[100,100],"spacing":[0,10],"padding":[7,9,20,30]})";

// The pointers kept here do not own their nodes. They dangle once a test destroys root, until the
// next MakeContainer sets them again.
class PooledListTest : public ui_testing::UiFixture {
  protected:
    // `type` serves as both the component's JSON type and part of the build name, and T must be
    // the matching class, or the lookup does not give the container. If the build fails the result
    // is null and only root has changed, so callers assert before they touch content or the
    // templates.
    template <class T>
    T* MakeContainer(const std::string& type, const std::string& group) {
        root = Build("ui/" + type, ContainerJson(type, group));
        if (!root) return nullptr;
        content = &Rect(*Child(*root, "Content"));
        tall = &Child(*root, "Tall")->transform();
        shortItem = &Child(*root, "Short")->transform();
        return root->GetComponent<T>();
    }
    // A fill callback that records the item, its parent and its sibling place at the call.
    ItemPool::CallBack Recorder() {
        // The callback holds `this`, so it must not run after the fixture is gone; a queued add
        // keeps it until a later resize. any_cast throws on any other type, so tests using this
        // recorder pass an int as the parameter.
        return [this](engine::Transform* item, const std::any& param) {
            calls.push_back({item, item->parent(), item->GetSiblingIndex(), item->gameObject().activeSelf(),
                             std::any_cast<int>(param)});
        };
    }
    // `sibling` and `active` are copies from the moment of the fill, while `item` still leads to
    // the live node. Comparing the two shows whether a step ran before or after the callback.
    struct Call {
        engine::Transform* item;
        engine::Transform* parent;
        int sibling;
        bool active;
        int param;
    };
    // Keeps the order of ForEach, so comparing two results checks the items' order as well as
    // their identity.
    std::vector<engine::Transform*> Shown(const ItemPool& items) const {
        std::vector<engine::Transform*> out;
        items.ForEach([&](engine::RectTransform& r) { out.push_back(&r); });
        return out;
    }

    engine::GameObject* root = nullptr;
    engine::RectTransform* content = nullptr;
    engine::Transform* tall = nullptr;
    engine::Transform* shortItem = nullptr;
    std::vector<Call> calls;
};

// The 10 x 10 extra node under Content must not count: two tall items and a short one give 60 + 60
// + 40 and two gaps of 5, so 170.
TEST_F(PooledListTest, ListsSumTheirItemsAlongTheirAxisAndKeepTheOtherSize) {
    struct Case {
        bool vertical;
        int talls, shorts;
        float expected;  // along the axis; spacing 5
    } cases[] = {
        {true, 0, 0, 0},  // an empty list is 0 long, not -spacing
        {true, 1, 0, 60}, {true, 2, 1, 60 + 60 + 40 + 5 * 2},
        {false, 0, 0, 0}, {false, 1, 2, 110 + 90 + 90 + 5 * 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.vertical ? "vertical " : "horizontal ") << c.talls << "+" << c.shorts);
        engine::RectTransform* parentContent = nullptr;
        float along = 0, across = 0;
        if (c.vertical) {
            auto* list = MakeContainer<VerticalList>("VerticalList", kVerticalGroup);
            ASSERT_NE(list, nullptr);
            parentContent = content;
            // Mixes adds that leave the size alone with adds that resize. The closing
            // ResizeContent is what measures the cases with no short items, including the empty
            // list.
            for (int i = 0; i < c.talls; ++i) list->AddChildWithOutResizeContent(tall, Recorder(), i);
            for (int i = 0; i < c.shorts; ++i) list->AddChild(shortItem, Recorder(), i);
            list->ResizeContent();
            along = content->size().y;
            across = content->size().x;
            EXPECT_EQ(across, 300);
        } else {
            auto* list = MakeContainer<HorizontalList>("HorizontalList", kHorizontalGroup);
            ASSERT_NE(list, nullptr);
            parentContent = content;
            for (int i = 0; i < c.talls; ++i) list->AddChildWithOutResizeContent(tall, Recorder(), i);
            for (int i = 0; i < c.shorts; ++i) list->AddChild(shortItem, Recorder(), i);
            list->ResizeContent();
            along = content->size().x;
            across = content->size().y;
            EXPECT_EQ(across, 210);
        }
        EXPECT_FLOAT_EQ(along, c.expected);
        // Filled under Content, in the template's (switched-off) state; placed after the shown items.
        for (const Call& call : calls) {
            EXPECT_EQ(call.parent, parentContent);
            EXPECT_FALSE(call.active);
        }
        // The extra node held place 0 before the adds. Items at 0, 1, 2 therefore show that each
        // new one goes in behind the earlier items but ahead of that node.
        for (int i = 0; i < static_cast<int>(calls.size()); ++i)
            EXPECT_EQ(calls[i].item->GetSiblingIndex(), i);
        // The records point into the tree destroyed next, and the checks above must see only the
        // current case's calls.
        calls.clear();
        scene().DestroyImmediate(root);
    }
}

// The second item is the short one, so its height of 40 marks it when the items return from the
// pool.
TEST_F(PooledListTest, ClearedItemsComeBackFromThePoolShownInTheOldOrder) {
    auto* list = MakeContainer<VerticalList>("VerticalList", kVerticalGroup);
    ASSERT_NE(list, nullptr);
    for (int i = 0; i < 3; ++i) list->AddChildWithOutResizeContent(i == 1 ? shortItem : tall, Recorder(), i);
    std::vector<engine::Transform*> first = Shown(list->items());
    int nodes = content->childCount();
    list->ClearChilds();
    EXPECT_EQ(list->items().Count(), 0);
    EXPECT_EQ(list->items().pooled(), 3u);
    EXPECT_EQ(content->childCount(), nodes);  // cleared items stay under Content, switched off
    for (engine::Transform* t : first) EXPECT_FALSE(t->gameObject().activeSelf());

    // ResizeContentByChild measures the active nodes under Content: only the extra 10-high node now.
    list->ResizeContentByChild();
    // A single active node has no gap beside it, so no spacing is added to the 10.
    EXPECT_FLOAT_EQ(content->size().y, 10);

    calls.clear();
    // Each add asks for the tall template, yet the pool hands back its nodes in their old order
    // whatever their template was. The second one is still 40 high, which the sums below rely on.
    for (int i = 0; i < 3; ++i) list->AddChild(tall, Recorder(), 10 + i);
    EXPECT_EQ(Shown(list->items()), first);
    EXPECT_EQ(content->childCount(), nodes);  // nothing new was cloned
    for (int i = 0; i < 3; ++i) {
        // An item from the pool is switched on again, unlike a fresh clone in this list, which
        // keeps the template's switched-off state.
        EXPECT_TRUE(first[i]->gameObject().activeSelf());
        EXPECT_EQ(calls[i].item, first[i]);
        EXPECT_EQ(calls[i].param, 10 + i);
    }
    list->ResizeContent();
    // Here the 10 is two gaps of 5, as only listed items count: 170. In the next sum the 10 is the
    // extra node's height and the gaps are three: 185.
    EXPECT_FLOAT_EQ(content->size().y, 60 + 40 + 60 + 10);
    list->ResizeContentByChild();  // the three items and the extra node
    EXPECT_FLOAT_EQ(content->size().y, 60 + 40 + 60 + 10 + 5 * 3);
}

TEST_F(PooledListTest, SetAsLastIndexScrollsOnlyAListTallerThanItsViewport) {
    auto* list = MakeContainer<VerticalList>("VerticalList", kVerticalGroup);
    ASSERT_NE(list, nullptr);
    // The x of 7 is there to show that scrolling changes y and leaves x alone.
    content->SetAnchoredPosition({7, 0});
    for (int i = 0; i < 3; ++i) list->AddChild(tall, Recorder(), i);  // 190 < 250
    list->SetAsLastIndex();
    EXPECT_EQ(content->anchoredPosition(), vec2(7, 0));
    list->AddChild(tall, Recorder(), 3);
    list->AddChild(shortItem, Recorder(), 4);  // 4 x 60 + 40 + 4 x 5 = 300
    list->SetAsLastIndex();
    // The content is 300 high in a viewport of 250, so 50 units of scroll bring its end into view.
    EXPECT_EQ(content->anchoredPosition(), vec2(7, 50));
}

// The side padding does not narrow the room for columns: 300 still holds three cells of 100
// despite the 7 + 9. Rows round up, so 7 items in 3 columns take 3 rows, 300 + 20 + 20 = 340, and
// in 2 columns 4 rows, 400 + 30 + 20 = 450.
TEST_F(PooledListTest, VerticalGridHeightFromColumnsThatFitTheWidth) {
    struct Case {
        float width;
        int items;
        float height;  // cell 100, spacing y 10, top padding 20; the bottom padding is not added
    } cases[] = {
        {300, 7, 100 * 3 + 10 * 2 + 20},  // 3 columns, 3 rows
        {300, 6, 100 * 2 + 10 + 20},
        {299, 7, 100 * 4 + 10 * 3 + 20},  // 2 columns
        {50, 2, 100 * 2 + 10 + 20},       // narrower than a cell: one column, not a division by zero
        {300, 0, 20},                     // no rows: the padding only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " wide, " << c.items << " items");
        auto* grid = MakeContainer<VerticalGridList>("VerticalGridList", kGridGroup);
        ASSERT_NE(grid, nullptr);
        // Must come before the resize, because the number of columns is worked out from this
        // width.
        content->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, c.width);
        for (int i = 0; i < c.items; ++i) grid->AddChildWithoutResizeContent(tall, Recorder(), i);
        grid->ResizeContent();
        EXPECT_FLOAT_EQ(content->size().y, c.height);
        EXPECT_FLOAT_EQ(content->size().x, c.width);
        scene().DestroyImmediate(root);

        auto* desc = MakeContainer<VerticalGridListWithDesc>("VerticalGridListWithDesc", kGridGroup);
        ASSERT_NE(desc, nullptr);
        content->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, c.width);
        for (int i = 0; i < c.items; ++i) desc->AddChildWithoutResizeContent(tall, Recorder(), i);
        // The height can be asked for before ResizeContent applies it; both must agree.
        EXPECT_FLOAT_EQ(desc->getHeight(), c.height);
        desc->ResizeContent();
        EXPECT_FLOAT_EQ(content->size().y, c.height);
        scene().DestroyImmediate(root);
    }
}

TEST_F(PooledListTest, GridAddsSwitchOnSortAndFillInTheirOwnOrder) {
    // Content holds an extra node first, so a clone lands at place 1 and the sibling move takes it to
    // place 0: the callback sees which came first.
    auto* grid = MakeContainer<VerticalGridList>("VerticalGridList", kGridGroup);
    ASSERT_NE(grid, nullptr);
    engine::Transform* item = grid->AddChildWithoutResizeContent(tall, Recorder(), 0);
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].sibling, 1);  // filled before the move
    EXPECT_TRUE(calls[0].active);    // switched on although the template is off
    EXPECT_EQ(item->GetSiblingIndex(), 0);
    EXPECT_EQ(grid->GetAllChilds().size(), 1u);
    grid->AddChild(tall, Recorder(), 1);  // direct add: template state, place unchanged
    EXPECT_FALSE(calls[1].active);
    // The first item moved to place 0 and pushed the extra node to 1, so a clone that is not moved
    // stays last, at 2.
    EXPECT_EQ(calls[1].item->GetSiblingIndex(), 2);
    // Two items share one row of three columns: 100 plus the top padding of 20.
    EXPECT_FLOAT_EQ(content->size().y, 120);  // resized
    scene().DestroyImmediate(root);
    // The second half reads calls[0] and calls[1] afresh, so records of the destroyed grid must
    // go.
    calls.clear();

    auto* desc = MakeContainer<VerticalGridListWithDesc>("VerticalGridListWithDesc", kGridGroup);
    ASSERT_NE(desc, nullptr);
    item = desc->AddChildWithoutResizeContent(tall, Recorder(), 0);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(calls[0].sibling, 0);  // filled after the move
    EXPECT_TRUE(calls[0].active);
    desc->AddChild(tall, Recorder(), 1);
    EXPECT_FALSE(calls[1].active);
    EXPECT_EQ(calls[1].item->GetSiblingIndex(), 2);
}

// Adds without a resize only queue here. ResizeContent then takes from the queue: items from the
// pool follow one another within the same call, but a new clone ends that call's work.
TEST_F(PooledListTest, HorizontalGridServesQueuedAddsFromThePoolAndClonesOnePerResize) {
    // 210 high, cell 100, spacing 10: 2 rows; width = columns x 100 + left 7 + right 9.
    auto* grid = MakeContainer<HorizontalGridList>("HorizontalGridList", kGridGroup);
    ASSERT_NE(grid, nullptr);
    for (int i = 0; i < 3; ++i) grid->AddChildWithoutResizeContent(tall, Recorder(), i);
    EXPECT_TRUE(calls.empty());
    grid->ResizeContent();
    // The width already counts the queued items: three in 2 rows need 2 columns, 200 + 16 = 216,
    // though only one exists so far.
    EXPECT_FLOAT_EQ(content->size().x, 2 * 100 + 16);
    ASSERT_EQ(calls.size(), 1u);  // one new clone, the other two wait
    EXPECT_EQ(grid->pendingCount(), 2u);
    EXPECT_TRUE(calls[0].active);
    EXPECT_EQ(calls[0].sibling, 0);  // filled after the move past the extra node
    grid->ResizeContent();
    grid->ResizeContent();
    EXPECT_EQ(grid->pendingCount(), 0u);
    EXPECT_EQ(grid->items().Count(), 3);
    EXPECT_FLOAT_EQ(content->size().x, 2 * 100 + 16);

    // Returns the three clones to the pool, which sets up the longer chain below.
    grid->ClearChild();
    calls.clear();
    for (int i = 0; i < 4; ++i) grid->AddChildWithoutResizeContent(tall, Recorder(), 10 + i);
    grid->ResizeContent();  // three from the pool, then one clone ends the chain
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(grid->pendingCount(), 0u);
    // The queue is served first in, first out, across the change from pooled items to a clone.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(calls[i].param, 10 + i);

    // Items added at once count beside the queued ones.
    grid->addChild(shortItem, Recorder(), 20);
    // Five items in 2 rows need 3 columns, and this add resizes by itself.
    EXPECT_FLOAT_EQ(content->size().x, 3 * 100 + 16);
    // The row count does not drop below one, so the five items then stand in five columns.
    content->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, 40);  // lower than a cell
    grid->ResizeContent();
    EXPECT_FLOAT_EQ(content->size().x, 5 * 100 + 4 * 0 + 16);
}

TEST_F(PooledListTest, HorizontalGridChainStopsWhenACallbackDestroysTheList) {
    auto* grid = MakeContainer<HorizontalGridList>("HorizontalGridList", kGridGroup);
    ASSERT_NE(grid, nullptr);
    for (int i = 0; i < 2; ++i) grid->AddChildWithoutResizeContent(tall, Recorder(), i);
    // Each resize makes one clone, and ClearChild then pools both. Without two pooled items the
    // chain would end after one fill anyway, and the test would show nothing.
    grid->ResizeContent();
    grid->ResizeContent();
    grid->ClearChild();
    int filled = 0;
    for (int i = 0; i < 2; ++i)
        grid->AddChildWithoutResizeContent(
            tall,
            [&](engine::Transform*, const std::any&) {
                ++filled;
                engine::Destroy(root);
            },
            i);
    // Both queued adds could be served in this one call. The first callback destroys the root, so
    // the second must not be filled.
    grid->ResizeContent();
    EXPECT_EQ(filled, 1);
}

// Opening the panel has two effects: it hangs under the chosen item's row, and the rows below move
// down by its height of 50. Choosing another item must undo the earlier move first.
TEST_F(PooledListTest, DescriptionOpensUnderTheChosenRowAndMovesTheRowsBelow) {
    auto* list = MakeContainer<VerticalGridListWithDesc>("VerticalGridListWithDesc", kGridGroup);
    ASSERT_NE(list, nullptr);
    auto& desc = Rect(*Child(*root, "Desc"));
    // Anchoring the panel to the top centre with its pivot at the top makes its anchored y the
    // distance from the top of Content to its own top edge.
    list->SetDescNode(&desc);
    EXPECT_EQ(desc.pivot().y, 1);
    EXPECT_EQ(desc.anchorMin(), vec2(0.5f, 1));
    EXPECT_EQ(desc.anchorMax(), vec2(0.5f, 1));
    for (int i = 0; i < 8; ++i) list->AddChildWithoutResizeContent(tall, Recorder(), i);
    list->ResizeContent();
    auto* group = Child(*root, "Content")->GetComponent<engine::GridLayoutGroup>();
    Step(5);  // 0.083 s: the grid still places the items
    EXPECT_TRUE(group->enabled());
    Step(2);
    EXPECT_FALSE(group->enabled());  // frozen, so that the items can be moved by hand

    std::vector<engine::RectTransform*> items;
    list->items().ForEach([&](engine::RectTransform& r) { items.push_back(&r); });
    std::vector<float> y0;
    // Read only after the grid is switched off. Taken before the layout had placed the items,
    // these would be useless as a base.
    for (auto* r : items) y0.push_back(r->anchoredPosition().y);
    // Measured from the starting places and not from the last move, so a shift left over from an
    // earlier choice would show up as -100 or as a stray -50.
    auto moved = [&](size_t i) { return items[i]->anchoredPosition().y - y0[i]; };

    // 3 columns; index 4 is in row 1, so the panel hangs at the top of row 2 and items 6, 7 move down.
    list->SetDescIndex(4);
    EXPECT_EQ(desc.parent(), content);
    // Index 4 in 3 columns is row 1, and the panel goes below two rows of 100 + 10, at -220. The
    // top padding of 20 is not part of this offset.
    EXPECT_EQ(desc.anchoredPosition(), vec2(0, -(100 + 10) * 2));
    for (size_t i = 0; i < items.size(); ++i) EXPECT_FLOAT_EQ(moved(i), i >= 6 ? -50 : 0) << i;
    // Eight items take 3 rows, 300 + 20 + 20 = 340, and the open panel adds its own 50.
    EXPECT_FLOAT_EQ(content->size().y, 340 + 50);

    list->SetDescIndex(0);  // items 6, 7 come back up; items 3 and later go down
    EXPECT_EQ(desc.anchoredPosition(), vec2(0, -(100 + 10)));
    for (size_t i = 0; i < items.size(); ++i) EXPECT_FLOAT_EQ(moved(i), i >= 3 ? -50 : 0) << i;
    // Items 3 to 7 are the ones below row 0; pushed() holds just those currently moved.
    EXPECT_EQ(list->pushed().size(), 5u);

    list->SetDescIndex(7);  // the last row: nothing below it moves
    for (size_t i = 0; i < items.size(); ++i) EXPECT_FLOAT_EQ(moved(i), 0) << i;
    EXPECT_TRUE(list->pushed().empty());

    engine::LogCapture log;
    list->SetDescIndex(8);
    list->SetDescIndex(-1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "outside the 8 items"), 2);
    // Still the place for index 7, below three rows: a refused index leaves the open panel where
    // it was.
    EXPECT_EQ(desc.anchoredPosition(), vec2(0, -(100 + 10) * 3));
}

TEST_F(PooledListTest, DemoFillsTwelveItemsWhoseClicksOpenTheDescription) {
    root = Build("ui/Demo", R"({"name":"Root","components":[{"type":"RectTransform"},
        {"type":"VerticalGridListWithDesc","Content":"Content"},
        {"type":"NewBehaviourScript","List":".","Item":"Item","Desc":"Desc"}],
      "children":[
        {"name":"Content","components":[{"type":"RectTransform","sizeDelta":[300,0]},
            {"type":"GridLayoutGroup","cellSize":[100,100],"spacing":[0,10]}]},
        {"name":"Item","active":false,"components":[{"type":"RectTransform"}]},
        {"name":"Desc","components":[{"type":"RectTransform","sizeDelta":[300,50]}]}]})");
    ASSERT_NE(root, nullptr);
    // The list is filled during this first frame, not while the tree is built.
    Step();
    auto* list = root->GetComponent<VerticalGridListWithDesc>();
    ASSERT_EQ(list->items().Count(), 12);
    content = &Rect(*Child(*root, "Content"));
    // Twelve items in 3 columns take 4 rows; this grid has no padding, so the height is 430.
    EXPECT_FLOAT_EQ(content->size().y, 100 * 4 + 10 * 3);
    engine::RectTransform* fifth = list->items().children()[4].get();
    auto* click = fifth->gameObject().GetComponent<ClickListener>();
    ASSERT_NE(click, nullptr);
    EXPECT_FALSE(click->isRewardBtn);
    engine::PointerEventData tap;
    // Calls the handler directly, so the test needs no pointer position or hit test.
    click->OnPointerClick(tap);
    // Found under Content because opening the panel moves it there from the root. The fifth item
    // has index 4, in row 1, hence two rows down.
    EXPECT_EQ(Rect(*Child(*root, "Content/Desc")).anchoredPosition(), vec2(0, -(100 + 10) * 2));
    EXPECT_FLOAT_EQ(content->size().y, 100 * 4 + 10 * 3 + 50);
}

TEST_F(PooledListTest, BadAddsAreLoggedAndAddNothing) {
    auto* list = MakeContainer<VerticalList>("VerticalList", kVerticalGroup);
    ASSERT_NE(list, nullptr);
    engine::GameObject* loose = MakeUi("Loose");  // not built from a template
    // Has no RectTransform, so it passes as a template but is refused as an item.
    engine::GameObject* plain = Build("ui/Plain", R"({"name":"Plain"})");
    ASSERT_NE(plain, nullptr);
    // Starts after the nodes are built, so the counts below cover the adds alone.
    engine::LogCapture log;
    list->AddChild(nullptr, Recorder(), 0);
    list->AddChild(&loose->transform(), Recorder(), 1);
    list->AddChild(&plain->transform(), Recorder(), 2);
    EXPECT_EQ(list->items().Count(), 0);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no item template"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "cannot be cloned"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "is not a UI node"), 1);

    list->AddChild(tall, nullptr, 3);  // no callback: logged, the item is still shown
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no callback"), 1);
    EXPECT_EQ(list->items().Count(), 1);

    // With Content gone an add is refused outright; the count stays at the one item added without
    // a callback.
    list->Content = nullptr;
    list->AddChild(tall, Recorder(), 4);
    list->SetAsLastIndex();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no Content"), 3);  // the add, its resize, the scroll
    EXPECT_EQ(list->items().Count(), 1);
}

TEST_F(PooledListTest, DestroyedItemsDropOutOfTheListAndThePool) {
    auto* list = MakeContainer<VerticalList>("VerticalList", kVerticalGroup);
    ASSERT_NE(list, nullptr);
    for (int i = 0; i < 3; ++i) list->AddChild(tall, Recorder(), i);
    // Destroy takes effect only as the frame runs, so Step has to come before the list is measured
    // again.
    engine::Destroy(&calls[1].item->gameObject());
    Step();
    list->ResizeContent();
    EXPECT_FLOAT_EQ(content->size().y, 60 * 2 + 5);
    list->ClearChilds();
    // Only the two surviving items reach the pool; the destroyed one is not counted.
    EXPECT_EQ(list->items().pooled(), 2u);
    // Uses the records of the first adds, so they may be cleared only after this.
    engine::Destroy(&calls[0].item->gameObject());
    Step();
    calls.clear();
    list->AddChild(tall, Recorder(), 0);  // the dead pooled item is skipped
    list->AddChild(tall, Recorder(), 1);  // the pool is empty: a clone
    EXPECT_EQ(list->items().Count(), 2);
    // One pooled item survived and served the first add, which leaves the pool empty for the
    // second.
    EXPECT_EQ(list->items().pooled(), 0u);
}

}  // namespace
}  // namespace ui
