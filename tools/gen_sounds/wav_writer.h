#pragma once
#include <filesystem>
#include <vector>

namespace gen_sounds {

// Writes mono 16-bit PCM; samples are clamped to -1..1. False when the file cannot be written.
bool WriteWav(const std::filesystem::path& file, const std::vector<float>& samples, int sampleRate);

}  // namespace gen_sounds
