#pragma once
#include <cstdint>
#include <vector>

namespace gen_sounds {

// A mono buffer and the few plain synthesis steps the game's clips are made of. Every step adds into
// the buffer at a start time, so sounds layer; noise is seeded, so every build writes the same files.
class Synth {
  public:
    Synth(int sampleRate, float seconds, uint32_t seed);

    // Filtered noise with a 1 ms attack and an exponential decay (`decay` seconds to 1/e).
    // `lowpass` in Hz softens it: low for thuds, high for clicks.
    void NoiseBurst(float at, float length, float gain, float decay, float lowpass);
    // A sine whose pitch glides from `fromHz` to `toHz`, under an attack/decay envelope.
    void Tone(float at, float length, float gain, float fromHz, float toHz, float attack, float decay);
    // Soft-clipped sum of odd harmonics: a rougher voice than the sine.
    void Buzz(float at, float length, float gain, float fromHz, float toHz, float attack, float release);
    // Fades the last `seconds` linearly to silence.
    void FadeOut(float seconds);
    // Scales so that the loudest sample reaches `peak`.
    void Normalize(float peak);

    const std::vector<float>& samples() const { return samples_; }
    int sampleRate() const { return rate_; }

  private:
    float Noise();
    int rate_;
    std::vector<float> samples_;
    uint32_t state_;
};

}  // namespace gen_sounds
