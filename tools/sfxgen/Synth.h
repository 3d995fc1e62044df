#pragma once

#include <cstdint>
#include <vector>

namespace sfxgen {

/// A mono buffer being written at a fixed rate, with the few voices the game's sounds are made of.
/// Every voice adds into the buffer, so sounds are built by layering.
class Synth {
 public:
  static constexpr int kSampleRate = 44100;

  /// A buffer of `seconds` of silence.
  explicit Synth(double seconds);

  /// A bell-like note: a sine and two soft overtones, `attack` seconds to full level, then an
  /// exponential decay to 1/e every `decay` seconds. Times in seconds, frequency in Hz.
  void Bell(double start, double frequency, double gain, double attack, double decay);
  /// A sine whose pitch glides from `from` to `to` Hz over `length` seconds, decaying as Bell.
  void Sweep(double start, double length, double from, double to, double gain, double decay);
  /// A soft note for slow melodies: sine plus a little third harmonic, raised-cosine in and out.
  void Soft(double start, double length, double frequency, double gain);
  /// A burst of noise smoothed by a one-pole low-pass at about `cutoff` Hz, decaying every `decay` s.
  void Noise(double start, double length, double cutoff, double gain, double decay);

  /// Scales so the loudest sample reaches `peak`, fades in over 1 ms and fades the last `fadeOut` seconds
  /// to silence.
  void Finish(double peak, double fadeOut);
  const std::vector<float>& samples() const { return samples_; }

  /// A pseudo-random number in [0, 1), the same sequence on every machine.
  double Random();

 private:
  std::size_t Index(double seconds) const;

  std::vector<float> samples_;
  std::uint32_t seed_ = 0x2545F491u;
};

}  // namespace sfxgen
