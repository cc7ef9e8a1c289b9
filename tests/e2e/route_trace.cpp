// Route planning aid, not a test (CTest does not run it): prints the player's and the guards' places
// every quarter second while a route runs, and with SHADOWSTEP_E2E_SHOTS=DIR writes start.png and
// end.png there.
//   E2E_LEVEL=1 E2E_AGENT=1 E2E_ROUTE=">-1.2,9 L1.6 N1" build/dev/tests/e2e/e2e_route_trace
#include <cstdio>
#include <cstdlib>

#include "game/base_enemy.h"
#include "tests/e2e/e2e_game.h"
#include "tests/support/temp_folder.h"

using namespace e2e;

TEST(Explore, Trace) {
    const char* route = std::getenv("E2E_ROUTE");
    ASSERT_NE(route, nullptr) << "set E2E_ROUTE";
    test::TempFolder save;
    Game g(save.path());
    BootSetup s;
    s.level = std::getenv("E2E_LEVEL") ? std::atoi(std::getenv("E2E_LEVEL")) : 1;
    s.agentLevel = std::getenv("E2E_AGENT") ? std::atoi(std::getenv("E2E_AGENT")) : 1;
    ASSERT_TRUE(g.Boot(s));
    ASSERT_TRUE(g.WaitUntil([&] { return g.IsOpen("MainUI") && g.HasPlayer(); }, "main"));
    g.Wait(0.3);
    g.Shot("start");
    int frame = 0;
    auto print = [&] {
        std::printf("t=%5.2f player %s st %d |", frame / 60.0, Describe(g.PlayerPosition()).c_str(),
                    g.PlayerState());
        for (auto& e : game::BaseEnemy::AllEnemys)
            if (e)
                std::printf(" %s %s st %d", e->name().c_str(), Describe(e->transform().position()).c_str(),
                            (int)e->CurState);
        for (const char* n : {"FinishUI", "FailUI"})
            if (g.IsOpen(n)) std::printf(" [%s]", n);
        std::printf("\n");
    };
    print();
    ASSERT_TRUE(g.Drive(ParseRoute(route), [&] {
        if (++frame % 15 == 0) print();
        return g.IsOpen("FinishUI") || g.IsOpen("FailUI");
    }));
    print();
    g.Shot("end");
    g.Wait(2.5);
    print();
}
