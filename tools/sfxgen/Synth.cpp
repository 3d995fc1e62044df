/*
 * Builds a sound by adding voices into one float buffer whose length is fixed at construction,
 * then levels the sum in a final pass. Each voice turns its start time into a sample index, works
 * out an envelope and a waveform per sample and adds their product, so voices may overlap and are
 * cut at the buffer's end. The noise voice draws on a generator seed kept in the object, so the
 * order of noise calls changes what they sound like. Finish measures the summed buffer, so it
 * belongs after the last voice.
 */
#include "tools/sfxgen/Synth.h"

#include <algorithm>
#include <cmath>

namespace sfxgen {

namespace {

constexpr double kTwoPi = 6.283185307179586;

}  // namespace

Synth::Synth(double seconds) : samples_(Index(seconds), 0.0f) {}

std::size_t Synth::Index(double seconds) const {
  // Rounds to the nearest sample, so 0.001 s gives 44 (from 44.1); a negative time becomes 0
  // instead of wrapping round as an unsigned value.
  return static_cast<std::size_t>(std::max(0.0, std::round(seconds * kSampleRate)));
}

double Synth::Random() {
  // xorshift32: small and reproducible
  seed_ ^= seed_ << 13;
  // The state must not be zero: the shifts and xors would keep it at zero for good.
  seed_ ^= seed_ >> 17;
  seed_ ^= seed_ << 5;
  return static_cast<double>(seed_) / 4294967296.0;
}

void Synth::Bell(double start, double frequency, double gain, double attack, double decay) {
  const std::size_t first = Index(start);
  for (std::size_t i = first; i < samples_.size(); ++i) {
    const double t = static_cast<double>(i - first) / kSampleRate;
    const double envelope = std::min(1.0, t / attack) * std::exp(-t / decay);
    // The envelope is also near zero at the first sample, so the attack must have passed before
    // this test may end the note. The decay alone reaches 1e-4 after about 9.2 decays, 0.92 s for
    // a decay of 0.1.
    if (t > attack && envelope < 1e-4) break;
    const double phase = kTwoPi * frequency * t;
    // the overtones die faster than the fundamental, as on a struck bar
    const double tone = std::sin(phase) + 0.3 * std::sin(2 * phase) * std::exp(-t / (decay * 0.4)) +
                        0.12 * std::sin(3 * phase) * std::exp(-t / (decay * 0.25));
    samples_[i] += static_cast<float>(gain * envelope * tone);
  }
}

void Synth::Sweep(double start, double length, double from, double to, double gain, double decay) {
  double phase = 0;
  const std::size_t first = Index(start), last = std::min(samples_.size(), Index(start + length));
  for (std::size_t i = first; i < last; ++i) {
    const double t = static_cast<double>(i - first) / kSampleRate;
    const double frequency = from * std::pow(to / from, t / length);  // an even glide in pitch
    // The phase is summed step by step because the frequency changes; 400 to 100 Hz passes 200 Hz
    // at half time. Both ends must be above zero for the ratio to work.
    phase += kTwoPi * frequency / kSampleRate;
    const double envelope = std::min(1.0, t / 0.003) * std::exp(-t / decay);
    samples_[i] += static_cast<float>(gain * envelope * std::sin(phase));
  }
}

void Synth::Soft(double start, double length, double frequency, double gain) {
  const std::size_t first = Index(start), last = std::min(samples_.size(), Index(start + length));
  for (std::size_t i = first; i < last; ++i) {
    const double t = static_cast<double>(i - first) / kSampleRate;
    const double envelope = 0.5 - 0.5 * std::cos(kTwoPi * t / length);  // one smooth swell
    const double phase = kTwoPi * frequency * t;
    samples_[i] += static_cast<float>(gain * envelope * (std::sin(phase) + 0.15 * std::sin(3 * phase)));
  }
}

void Synth::Noise(double start, double length, double cutoff, double gain, double decay) {
  // The share of the gap to the new random value closed per sample: a cutoff of 1000 Hz gives
  // about 0.13, and a higher one lets more hiss through.
  const double alpha = 1 - std::exp(-kTwoPi * cutoff / kSampleRate);
  double smoothed = 0;
  const std::size_t first = Index(start), last = std::min(samples_.size(), Index(start + length));
  for (std::size_t i = first; i < last; ++i) {
    const double t = static_cast<double>(i - first) / kSampleRate;
    smoothed += alpha * ((Random() * 2 - 1) - smoothed);
    samples_[i] += static_cast<float>(gain * std::exp(-t / decay) * smoothed);
  }
}

void Synth::Finish(double peak, double fadeOut) {
  float loudest = 0;
  for (float s : samples_) loudest = std::max(loudest, std::abs(s));
  // A silent buffer has no peak to divide by and stays silent.
  const float scale = loudest > 0 ? static_cast<float>(peak) / loudest : 0.0f;
  const std::size_t fade = std::min(samples_.size(), Index(fadeOut));
  const std::size_t fadeIn = std::min(samples_.size(), Index(0.001));  // no click at the very start
  for (std::size_t i = 0; i < samples_.size(); ++i) {
    float s = samples_[i] * scale;
    if (i < fadeIn) s *= static_cast<float>(i) / static_cast<float>(fadeIn);
    const std::size_t fromEnd = samples_.size() - i;
    // The count from the end runs down to 1, so the last sample becomes exactly 0: a fade of 4
    // samples multiplies by 3/4, 2/4, 1/4 and 0. With no fade the test never holds, which avoids a
    // division by zero.
    if (fromEnd <= fade) s *= static_cast<float>(fromEnd - 1) / static_cast<float>(fade);
    samples_[i] = s;
  }
}

}  // namespace sfxgen
