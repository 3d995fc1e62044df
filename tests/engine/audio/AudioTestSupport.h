/*
 * Produces small sound files for tests in one pass: a 44-byte RIFF header whose sizes are worked
 * out beforehand from the sample count, then the samples.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "tests/support/ErrorLog.h"
#include "tests/support/TempFolder.h"

namespace ck::test {

/// Writes a PCM WAV file: `bits` 8 or 16, interleaved samples as stored (8-bit ones are unsigned).
inline void WriteWav(const std::filesystem::path& path, int channels, int rate, int bits,
                     const std::vector<int>& samples) {
  std::ofstream out(path, std::ios::binary);
  // Copies the bytes as they lie in memory, so the little-endian order RIFF needs comes from the
  // host being little-endian.
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const std::uint32_t bytesPer = static_cast<std::uint32_t>(bits / 8);
  const std::uint32_t dataSize = static_cast<std::uint32_t>(samples.size()) * bytesPer;
  out.write("RIFF", 4);
  // The RIFF size leaves out its own tag and size field: 44 header bytes minus 8 is 36.
  u32(36 + dataSize);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(static_cast<std::uint16_t>(channels));
  u32(static_cast<std::uint32_t>(rate));
  u32(static_cast<std::uint32_t>(rate * channels) * bytesPer);
  u16(static_cast<std::uint16_t>(channels * static_cast<int>(bytesPer)));
  u16(static_cast<std::uint16_t>(bits));
  out.write("data", 4);
  u32(dataSize);
  for (int s : samples) {
    if (bits == 8) {
      out.put(static_cast<char>(s));
    } else {
      u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(s)));
    }
  }
}

}  // namespace ck::test
