#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "tests/e2e/e2e_game.h"
#include "tests/support/temp_folder.h"

namespace e2e {

// Winning routes by level: each starts at the first touch of the level's main screen.
// Level 1: north to the door's west side, wait there while the guard walks away east, then up the
// room's west half and round into the exit.
inline const char* const kLevelOneRoute = ">-1.2,9 L1.6 >0,13.5 >-3.5,17.5 >-1.5,21.5 >0,24.5";
// Level 1 into the guard's lane while it walks toward the door.
inline const char* const kIntoTheGuardsView = "N2";

// One program on a fresh save folder.
class E2eTest : public ::testing::Test {
  protected:
    E2eTest() : game_(std::make_unique<Game>(save_.path())) {}

    // Boots and waits for the main screen over a loaded level with its player, then a moment more:
    // a player's first touch comes after the screen has shown.
    ::testing::AssertionResult StartToMainScreen(const BootSetup& setup = {}) {
        if (::testing::AssertionResult r = game().Boot(setup); !r) return r;
        if (::testing::AssertionResult r =
                game().WaitUntil([this] { return game().IsOpen("MainUI") && game().HasPlayer(); },
                                 "the main screen over a loaded level");
            !r)
            return r;
        game().Wait(0.3);
        return ::testing::AssertionSuccess();
    }
    bool Won() { return game().IsOpen("FinishUI"); }
    bool Lost() { return game().IsOpen("FailUI"); }
    Game& game() { return *game_; }

    test::TempFolder save_;
    std::unique_ptr<Game> game_;
};

}  // namespace e2e
