// gen_sounds OUT_DIR NAME...: synthesises each named clip into OUT_DIR/NAME.wav.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "tools/gen_sounds/sound_recipes.h"
#include "tools/gen_sounds/wav_writer.h"

int main(int argc, char** argv) {
    // The count includes the program name, so 3 means a directory and at least one clip name. Exit
    // code 2 marks wrong usage, 1 a failed run.
    if (argc < 3) {
        std::fprintf(stderr, "usage: gen_sounds OUT_DIR NAME...\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // A directory that already exists is no error for create_directories, so a repeated run passes
    // here.
    if (ec) {
        std::fprintf(stderr, "gen_sounds: cannot create %s: %s\n", dir.c_str(), ec.message().c_str());
        return 1;
    }
    // The first clip that fails ends the run; clips written before it stay on disk.
    for (int i = 2; i < argc; ++i) {
        const std::string name = argv[i];
        auto samples = gen_sounds::MakeSound(name);
        if (samples.empty()) {
            std::fprintf(stderr, "gen_sounds: no recipe for '%s'\n", name.c_str());
            return 1;
        }
        const auto file = dir / (name + ".wav");
        if (!gen_sounds::WriteWav(file, samples, gen_sounds::kSampleRate)) {
            std::fprintf(stderr, "gen_sounds: cannot write %s\n", file.c_str());
            return 1;
        }
    }
    return 0;
}
