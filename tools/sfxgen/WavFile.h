#pragma once

#include <filesystem>
#include <vector>

namespace sfxgen {

/// Writes mono samples (-1 to 1, clipped) as a 16-bit PCM WAV file; returns false when it cannot.
bool WriteWav16(const std::filesystem::path& path, const std::vector<float>& samples, int sampleRate);

}  // namespace sfxgen
