#pragma once

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace ck::test {

/// A fresh folder under the temp dir, removed at the end of the test.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ck-audio-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

/// Collects the log's error entries while alive, and keeps standard error quiet.
class ErrorLog {
 public:
  ErrorLog() {
    Log::SetStderr(false);
    id_ = Log::AddSink([this](LogLevel level, const std::string& message) {
      if (level == LogLevel::Error) errors.push_back(message);
    });
  }
  ~ErrorLog() {
    Log::RemoveSink(id_);
    Log::SetStderr(true);
  }
  std::vector<std::string> errors;

 private:
  Log::SinkId id_;
};

/// Writes a PCM WAV file: `bits` 8 or 16, interleaved samples as stored (8-bit ones are unsigned).
inline void WriteWav(const std::filesystem::path& path, int channels, int rate, int bits,
                     const std::vector<int>& samples) {
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const std::uint32_t bytesPer = static_cast<std::uint32_t>(bits / 8);
  const std::uint32_t dataSize = static_cast<std::uint32_t>(samples.size()) * bytesPer;
  out.write("RIFF", 4);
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
