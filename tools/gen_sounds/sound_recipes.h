#pragma once
#include <string_view>
#include <vector>

namespace gen_sounds {

constexpr int kSampleRate = 22050;

// The clip named `name` (file name without ".wav"), or an empty buffer for an unknown name.
std::vector<float> MakeSound(std::string_view name);

}  // namespace gen_sounds
