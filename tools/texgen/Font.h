#pragma once

#include <string>
#include <vector>

namespace texgen {

/// A line of text rasterised with stb_truetype: coverage values, one a pixel, and the box they fill.
struct TextBitmap {
  int width = 0, height = 0;
  std::vector<float> coverage;

  /// The same text grown by `radius` pixels on every side (for an outline drawn under it).
  TextBitmap Dilated(int radius) const;
};

/// Renders `text` (ASCII) from the TrueType file at `fontPath`, `pixelHeight` pixels tall, with
/// `padding` empty pixels around it. Empty when the font cannot be read.
TextBitmap RenderText(const std::string& fontPath, const std::string& text, float pixelHeight, int padding);

}  // namespace texgen
