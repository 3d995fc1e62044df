/*
 * Turns a line of text into a grid of coverage values from 0 to 1, and can thicken that grid for
 * an outline. RenderText walks the string twice with the same pen steps, first to size the bitmap
 * and then to draw each glyph into it. Dilated works on the finished bitmap and returns a larger
 * one, leaving the source unchanged.
 */
#include "tools/texgen/Font.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace texgen {

TextBitmap TextBitmap::Dilated(int radius) const {
  TextBitmap out{width + 2 * radius, height + 2 * radius, {}};
  out.coverage.assign(static_cast<std::size_t>(out.width) * out.height, 0.0f);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const float c = coverage[y * width + x];
      if (c <= 0) continue;
      for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
          const float d = std::hypot(static_cast<float>(dx), static_cast<float>(dy));
          // Full weight up to radius - 0.5, then a one-pixel fade: with radius 11, a distance of
          // 10 gives 1, 11 gives 0.5 and 12 gives 0, so the brush is a soft-edged disc.
          const float w = std::clamp(radius + 0.5f - d, 0.0f, 1.0f) * c;
          float& o = out.coverage[(y + radius + dy) * out.width + (x + radius + dx)];
          o = std::max(o, w);
        }
    }
  return out;
}

TextBitmap RenderText(const std::string& fontPath, const std::string& text, float pixelHeight, int padding) {
  std::ifstream in(fontPath, std::ios::binary);
  std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  stbtt_fontinfo font;
  // The empty check comes first so that stb never reads a missing file's buffer. The font keeps
  // pointing into data, which must outlive it.
  if (data.empty() || !stbtt_InitFont(&font, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0)))
    return {};
  const float scale = stbtt_ScaleForPixelHeight(&font, pixelHeight);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&font, &ascent, &descent, &gap);

  float pen = 0;
  // Advances and kerning here must match the drawing loop below, or the width won't fit the
  // glyphs.
  for (std::size_t i = 0; i < text.size(); ++i) {
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&font, text[i], &advance, &bearing);
    pen += advance * scale;
    if (i + 1 < text.size()) pen += scale * stbtt_GetCodepointKernAdvance(&font, text[i], text[i + 1]);
  }
  TextBitmap out;
  out.width = static_cast<int>(std::ceil(pen)) + 2 * padding;
  // descent is negative below the baseline, so subtracting it adds to the height.
  out.height = static_cast<int>(std::ceil((ascent - descent) * scale)) + 2 * padding;
  out.coverage.assign(static_cast<std::size_t>(out.width) * out.height, 0.0f);

  const float baseline = padding + ascent * scale;
  pen = static_cast<float>(padding);
  for (std::size_t i = 0; i < text.size(); ++i) {
    int x0, y0, x1, y1;
    stbtt_GetCodepointBitmapBox(&font, text[i], scale, scale, &x0, &y0, &x1, &y1);
    const int w = x1 - x0, h = y1 - y0;
    if (w > 0 && h > 0) {
      std::vector<unsigned char> glyph(static_cast<std::size_t>(w) * h);
      stbtt_MakeCodepointBitmap(&font, glyph.data(), w, h, w, scale, scale, text[i]);
      const int left = static_cast<int>(std::lround(pen)) + x0,
                top = static_cast<int>(std::lround(baseline)) + y0;
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          const int ox = left + x, oy = top + y;
          // Glyphs may overhang their advance box; those pixels are clipped.
          if (ox < 0 || oy < 0 || ox >= out.width || oy >= out.height) continue;
          float& o = out.coverage[oy * out.width + ox];
          // Taking the maximum keeps a glyph's blank pixels from erasing an overlapping neighbour.
          o = std::max(o, glyph[y * w + x] / 255.0f);
        }
    }
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&font, text[i], &advance, &bearing);
    pen += advance * scale;
    if (i + 1 < text.size()) pen += scale * stbtt_GetCodepointKernAdvance(&font, text[i], text[i + 1]);
  }
  return out;
}

}  // namespace texgen
