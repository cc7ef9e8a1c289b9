// The composition root: parses the command line and runs the game.
#include <csignal>
#include <cstdio>

#include "app/game_app.h"
#include "app/options.h"
#include "engine/core/full_stack_thread.h"

namespace {

int RunGame(int argc, char** argv) {
    app::Options options;
    if (auto code = app::ParseOptions(argc, argv, options)) return *code;
    app::GameApp game;
    if (engine::Status s = game.Boot(options); !s) {
        std::fprintf(stderr, "shadowstep: %s\n", s.message().c_str());
        return 2;
    }
    for (int i = 0; (options.frames < 0 || i < options.frames) && game.running(); ++i) game.Frame();
    int code = game.exitCode();
    game.Shutdown();
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    // Past a file size limit a write must fail as a save error, not end the process.
    std::signal(SIGXFSZ, SIG_IGN);
    // The game's thread, not this one, calls into the SDK's JVM: the JVM would guard this thread's
    // stack at its own thread stack size, a fraction of what the loop is given here.
    return engine::FullStackThread::Run([argc, argv] { return RunGame(argc, argv); });
}
