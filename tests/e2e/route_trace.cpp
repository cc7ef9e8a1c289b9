// Route planning aid, not a test (CTest does not run it): prints the player's, the guards' and the
// hostages' places every quarter second while a route runs, and with SHADOWSTEP_E2E_SHOTS=DIR writes
// start.png and end.png there.
//   E2E_LEVEL=1 E2E_AGENT=1 E2E_ROUTE=">-1.2,9 L1.6 N1" build/dev/tests/e2e/e2e_route_trace
// E2E_EVERY=N prints every N frames instead.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/scene/engine.h"
#include "engine/time/time.h"
#include "game/base_enemy.h"
#include "game/hostage.h"
#include "game/player_controller.h"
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
    const int every = std::getenv("E2E_EVERY") ? std::max(1, std::atoi(std::getenv("E2E_EVERY"))) : 15;
    int frame = 0;
    auto print = [&] {
        game::PlayerController* pc = game::PlayerController::Instance.get();
        std::printf("t=%5.2f g%.3f player %s st %d w %d |", frame / 60.0, engine::Time::time(),
                    Describe(g.PlayerPosition()).c_str(), g.PlayerState(),
                    pc ? static_cast<int>(pc->CurWeaponState) : -1);
        for (auto& e : game::BaseEnemy::AllEnemys)
            if (e)
                std::printf(" %s %s st %d", e->name().c_str(), Describe(e->transform().position()).c_str(),
                            (int)e->CurState);
        // Hostages: code, place and f(ollowing) or d(ead).
        for (game::Hostage* h : engine::FindObjectsOfType<game::Hostage>())
            std::printf(" %s %s%s", h->hostageCode.c_str(), Describe(h->transform().position()).c_str(),
                        h->dead   ? " d"
                        : h->safe ? " f"
                                  : "");
        for (const char* n : {"FinishUI", "FailUI"})
            if (g.IsOpen(n)) std::printf(" [%s]", n);
        std::printf("\n");
    };
    print();
    ASSERT_TRUE(g.Drive(ParseRoute(route), [&] {
        if (++frame % every == 0) print();
        return g.IsOpen("FinishUI") || g.IsOpen("FailUI");
    }));
    print();
    g.Shot("end");
    g.Wait(2.5);
    print();
}
