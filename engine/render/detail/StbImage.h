#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ck::detail {

/// Writes RGBA8 pixels (top row first) as a PNG; false when the file cannot be written.
bool WritePng(const std::string& path, int width, int height, const std::uint8_t* rgba);
/// Reads a picture file as RGBA8, top row first; false (and nothing filled) when unreadable.
bool ReadImage(const std::string& path, int& width, int& height, std::vector<std::uint8_t>& rgba);

}  // namespace ck::detail
