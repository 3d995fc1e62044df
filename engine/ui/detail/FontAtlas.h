#pragma once

#include <memory>
#include <string>
#include <vector>

namespace ck {

class Texture;

/// One DejaVu Sans face baked by stb_truetype into a texture: white, alpha = coverage, Latin-1 glyphs.
/// Metrics are in pixels of the bake size, y up, from the pen on the baseline.
class FontAtlas {
 public:
  static constexpr float kBakeSize = 80.0f;  // pixels from the lowest descender to the highest ascender
  static constexpr const char* kFontDir = "/usr/share/fonts/truetype/dejavu/";

  struct Glyph {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // quad corners: x0,y0 bottom-left, x1,y1 top-right
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // uv of the top-left (u0, v0) and bottom-right (u1, v1)
    float advance = 0;
  };

  /// The regular or bold face, baked on first use; nullptr (one logged error) when the font is missing.
  static const FontAtlas* Get(bool bold);

  /// The glyph of a code point; '?' for code points outside the atlas.
  const Glyph& GlyphFor(char32_t codePoint) const;
  /// Extra advance between two code points (kerning), pixels.
  float Kerning(char32_t left, char32_t right) const;
  float ascent() const { return ascent_; }
  float descent() const { return descent_; }  // negative: below the baseline
  float lineGap() const { return lineGap_; }
  const Texture* texture() const { return texture_.get(); }

  ~FontAtlas();

 private:
  FontAtlas() = default;
  static std::unique_ptr<FontAtlas> Load(const std::string& path);

  struct Info;
  std::unique_ptr<Info> info_;
  std::vector<unsigned char> file_;
  std::vector<Glyph> glyphs_;  // code points kFirst .. kFirst + glyphs_.size() - 1
  float ascent_ = 0, descent_ = 0, lineGap_ = 0;
  std::shared_ptr<Texture> texture_;
};

/// Decodes UTF-8 into code points; malformed bytes become '?'.
std::u32string DecodeUtf8(const std::string& text);

}  // namespace ck
