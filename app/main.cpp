// The composition root: picks the backends, registers component types, loads the scene, runs the loop.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <memory>

#include "app/options.h"
#include "app/registration.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/engine.h"
#include "engine/storage/save_folder.h"
#include "engine/storage/storage.h"
#include "engine/time/clock.h"

namespace {

// Headless runs step a fixed 1/60 s per frame, so a run is the same whatever the machine's speed.
class FrameClock : public engine::Clock {
public:
    double Now() override { return now_; }
    void Tick() { now_ += 1.0 / 60.0; }

private:
    double now_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    app::Options options;
    if (auto code = app::ParseOptions(argc, argv, options)) return *code;
    if (options.seed) engine::Random::Global().Seed(*options.seed);

    auto folder = engine::SaveFolder::Resolve(options.dataDir.empty()
                                                  ? std::nullopt
                                                  : std::optional<std::filesystem::path>(options.dataDir));
    if (!folder) {
        std::fprintf(stderr, "shadowstep: %s\n", folder.message().c_str());
        return 1;
    }
    if (engine::Status s = engine::Storage::Open(*folder); !s)
        engine::Log::Error("stored settings unavailable, progress will not be kept: ", s.message());

    app::SetContentRoots();
    auto clockOwned = std::make_unique<FrameClock>();
    FrameClock* clock = clockOwned.get();
    engine::Engine engine(std::move(clockOwned));
    app::RegisterAllComponents(engine.registry());
    if (!options.headless) {
        std::fprintf(stderr, "shadowstep: a window needs the platform layer; run with --headless --frames N\n");
        return 2;
    }
    if (!engine.LoadSceneNow("Main")) {
        std::fprintf(stderr, "shadowstep: the scene 'Main' could not be loaded (see the error above)\n");
        return 1;
    }
    for (int i = 0; options.frames < 0 || i < options.frames; ++i) {
        clock->Tick();
        engine.Frame();
        if (engine.quitRequested()) break;
    }
    engine.Quit();
    engine::Storage::Close();
    return 0;
}
