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

// Each route waits where it is safe (still, hidden or out of earshot) for the gap the guards leave.
const LevelRoute kRoutes[] = {
    {1, 1, 1, kLevelOneRoute},
    // Knife each guard from behind: the first on the way to the west door, the second after it turns
    // east, the third from the crate inside the north-east door once it has walked past; then the exit.
    {2, 1, 1,
     ">-4,5 >-5.5,9 >-6.5,11.4 L2.3 >-4,15 L3.3 >5,19 >6.3,21.5 L4.3 >4,24.5 L0.5 >-5.5,26 >-5.5,28.5"},
    // Along the camouflage wall past the watcher, wait on its far end until the patroller walks east.
    {3, 1, 1, ">-3,4 >-6.5,6 >-6.6,10.2 @340:1.0 L1.2 >-5,28.5"},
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
