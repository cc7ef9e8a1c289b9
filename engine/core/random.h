#pragma once
#include <cstdint>
#include <random>

namespace engine {

// Seeded random source with the engine's conventions:
// Range(float a, float b) includes both ends; Range(int a, int b) excludes b.
class Random {
  public:
    explicit Random(uint64_t seed = 0x5eed);
    void Seed(uint64_t seed);
    float Range(float a, float b);
    int Range(int a, int b);
    float Value();  // [0, 1], both ends included

    // The process-wide source that game code draws from (seeded by --seed).
    static Random& Global();

  private:
    std::mt19937_64 engine_;
};

}  // namespace engine
