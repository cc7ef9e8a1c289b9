#include <gtest/gtest.h>

#include "engine/scene/engine.h"
#include "game/dont_destroy.h"
#include "game/num_str_utils.h"
#include "tests/game/game_world.h"

namespace {

TEST(NumStrUtils, GroupsTruncateToTwoDecimalsWithTheirSuffix) {
    struct Case {
        int64_t num;
        const char* text;
    };
    for (Case c : {Case{0, "0"}, Case{7, "7"}, Case{999, "999"}, Case{1000, "1.00K"}, Case{1050, "1.05K"},
                   Case{999999, "999.99K"}, Case{2345678, "2.34M"}, Case{1000000000, "1.00B"},
                   Case{1000000000000LL, "1.00T"}, Case{-5, ""}}) {
        EXPECT_EQ(game::NumStrUtils::NumToStr(c.num), c.text) << c.num;
    }
}

TEST(DontDestroy, ItsObjectSurvivesASceneLoadAfterItsFirstFrame) {
    test::GameWorld world;
    engine::GameObject* keep = engine::CreateGameObject("keep");
    keep->AddComponent<game::DontDestroy>();
    engine::Ref<engine::GameObject> other = engine::CreateGameObject("other");
    world.Frame();
    ASSERT_TRUE(world.engine().LoadSceneNow("Main"));
    EXPECT_EQ(engine::FindGameObject("keep"), keep);
    EXPECT_FALSE(other);
}

}  // namespace
