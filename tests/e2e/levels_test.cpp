// Every shipped level won by its own route of joystick input, from the first touch to the win screen.
// Each route fixes the seed and the character level, so the weapon points draw the same weapons.
#include "tests/e2e/e2e_fixture.h"

namespace e2e {
namespace {

struct LevelRoute {
    int level;
    uint64_t seed;
    int agentLevel;
    const char* route;
};

void PrintTo(const LevelRoute& r, std::ostream* os) {
    *os << "level " << r.level;
}

const LevelRoute kRoutes[] = {
    {1, 1, 1, kLevelOneRoute},
};

class LevelWin : public E2eTest, public ::testing::WithParamInterface<LevelRoute> {};

TEST_P(LevelWin, ItsRouteReachesTheWinScreen) {
    const LevelRoute& r = GetParam();
    ASSERT_TRUE(StartToMainScreen({.seed = r.seed, .agentLevel = r.agentLevel, .level = r.level}));
    ASSERT_EQ(game().LevelName(), "Level" + std::to_string(r.level));
    ASSERT_TRUE(game().Drive(ParseRoute(r.route), [&] { return Won() || Lost(); }));
    ASSERT_TRUE(game().WaitUntil([&] { return Won() || Lost(); }, "the end of the level"));
    ASSERT_TRUE(Won()) << "caught at " << Describe(game().PlayerPosition());
    EXPECT_EQ(game().LevelStarts(), std::vector<int>{r.level});
    EXPECT_EQ(game().LevelEnds(), std::vector<std::string>{std::to_string(r.level) + ":0"});
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelWin, ::testing::ValuesIn(kRoutes),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

}  // namespace
}  // namespace e2e
