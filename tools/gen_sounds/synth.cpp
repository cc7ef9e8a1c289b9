/*
 * Mixes synthesised sounds into one float buffer whose length is fixed at construction.
 * NoiseBurst, Tone and Buzz turn a start time and a length into sample indexes, add to what is
 * already there and drop whatever would run past the end. FadeOut and Normalize rescale the
 * finished mix, so they belong after the layers. The noise state runs on from burst to burst, so
 * changing the order of NoiseBurst calls changes the samples.
 */
#include "tools/gen_sounds/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gen_sounds {

// 0.8 s at 22050 Hz gives 17640 samples, and a negative length gives none. A zero seed becomes 1,
// because the shifts and xors in Noise would keep a zero state at zero for ever.
Synth::Synth(int sampleRate, float seconds, uint32_t seed)
    : rate_(sampleRate),
      samples_(static_cast<size_t>(std::max(0.0f, seconds) * static_cast<float>(sampleRate)), 0.0f),
      state_(seed ? seed : 1) {}

float Synth::Noise() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Dividing by 2^31 maps the 32-bit state to 0..2, and the subtraction centres it: state
    // 0x80000000 gives 0.
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
}

constexpr float kAttack = 0.001f;

void Synth::NoiseBurst(float at, float length, float gain, float decay, float lowpass) {
    const size_t first = static_cast<size_t>(at * static_cast<float>(rate_));
    const size_t n = static_cast<size_t>(length * static_cast<float>(rate_));
    // One-pole low-pass: y += a * (x - y).
    const float a = 1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * lowpass / static_cast<float>(rate_));
    float y = 0;
    for (size_t i = 0; i < n && first + i < samples_.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate_);
        y += a * (Noise() - y);
        const float attack = std::min(1.0f, t / kAttack);  // a 1 ms rise keeps the onset from clicking
        samples_[first + i] += gain * attack * y * std::exp(-t / decay);
    }
}

void Synth::Tone(float at, float length, float gain, float fromHz, float toHz, float attack, float decay) {
    const size_t first = static_cast<size_t>(at * static_cast<float>(rate_));
    const size_t n = static_cast<size_t>(length * static_cast<float>(rate_));
    double phase = 0;
    for (size_t i = 0; i < n && first + i < samples_.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate_);
        const float hz = fromHz + (toHz - fromHz) * (t / length);
        // Summing the phase sample by sample keeps the wave continuous while hz changes.
        phase += 2.0 * std::numbers::pi * hz / rate_;
        const float env = (attack > 0 ? std::min(1.0f, t / attack) : 1.0f) * std::exp(-t / decay);
        samples_[first + i] += gain * env * static_cast<float>(std::sin(phase));
    }
}

void Synth::Buzz(float at, float length, float gain, float fromHz, float toHz, float attack, float release) {
    const size_t first = static_cast<size_t>(at * static_cast<float>(rate_));
    const size_t n = static_cast<size_t>(length * static_cast<float>(rate_));
    double phase = 0;
    for (size_t i = 0; i < n && first + i < samples_.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate_);
        // The glide is geometric, so equal times give equal pitch ratios: halfway from 210 to 85
        // Hz is about 134 Hz, not 147.5. Both pitches must be above zero.
        const float hz = fromHz * std::pow(toHz / fromHz, t / length);
        phase += 2.0 * std::numbers::pi * hz / rate_;
        float v = 0;
        for (int k = 1; k <= 7; k += 2) v += static_cast<float>(std::sin(phase * k)) / static_cast<float>(k);
        const float up = attack > 0 ? std::min(1.0f, t / attack) : 1.0f;
        const float down = release > 0 ? std::clamp((length - t) / release, 0.0f, 1.0f) : 1.0f;
        samples_[first + i] += gain * up * down * std::tanh(1.5f * v);
    }
}

void Synth::FadeOut(float seconds) {
    const size_t n = std::min(samples_.size(), static_cast<size_t>(seconds * static_cast<float>(rate_)));
    // Counts back from the end: the last sample is multiplied by 0, the first faded one by (n - 1)
    // / n.
    for (size_t i = 0; i < n; ++i)
        samples_[samples_.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
}

void Synth::Normalize(float peak) {
    float m = 0;
    for (float s : samples_) m = std::max(m, std::abs(s));
    // A silent buffer has no peak to scale to, and dividing by it would fill the buffer with NaN.
    if (m <= 0) return;
    for (float& s : samples_) s *= peak / m;
}

}  // namespace gen_sounds
