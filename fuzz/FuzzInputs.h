#pragma once

// What the fuzz targets share: a scratch asset root in front of the shipped assets, where each input is
// written as the file the game would read.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace ck::fuzz {

/// Registers every component once and puts a scratch root in front of the shipped assets.
void Setup();
/// The scratch root (under the system's temporary folder, one per process).
const std::filesystem::path& Scratch();
/// Writes `size` bytes to `relative` under the scratch root; returns the file's path.
std::filesystem::path WriteInput(const std::string& relative, const std::uint8_t* data, std::size_t size);

}  // namespace ck::fuzz
