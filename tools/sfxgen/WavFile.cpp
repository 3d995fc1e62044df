#include "tools/sfxgen/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace sfxgen {

namespace {

// WAV is little-endian whatever the machine.
void Put(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

bool WriteWav16(const std::filesystem::path& path, const std::vector<float>& samples, int sampleRate) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  const auto rate = static_cast<std::uint32_t>(sampleRate);
  out.write("RIFF", 4);
  Put(out, 36 + dataBytes, 4);
  out.write("WAVEfmt ", 8);
  Put(out, 16, 4);        // format chunk size
  Put(out, 1, 2);         // PCM
  Put(out, 1, 2);         // mono
  Put(out, rate, 4);      // frames per second
  Put(out, rate * 2, 4);  // bytes per second
  Put(out, 2, 2);         // bytes per frame
  Put(out, 16, 2);        // bits per sample
  out.write("data", 4);
  Put(out, dataBytes, 4);
  for (float s : samples) {
    const auto value = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    Put(out, static_cast<std::uint16_t>(value), 2);
  }
  return static_cast<bool>(out);
}

}  // namespace sfxgen
