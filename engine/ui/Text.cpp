/*
 * Lays a string out in lines and emits its glyphs as textured quads. Arrange decodes, breaks and
 * measures the text and scales atlas pixels to canvas units; PreferredSize stops there, while
 * Populate places the block in the rectangle and draws it in one or more passes. Measuring and
 * drawing must add the same advances and kerning, or centred and right-aligned lines drift. No
 * layout is kept between calls.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <vector>

#include "engine/ui/detail/FontAtlas.h"
#include "engine/ui/detail/QuadEmit.h"

namespace ck {

namespace {

struct Line {
  std::u32string chars;
  float width = 0;  // canvas units
};

float Advance(const FontAtlas& font, const std::u32string& s, float ratio) {
  float w = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    w += font.GlyphFor(s[i]).advance;
    if (i + 1 < s.size()) w += font.Kerning(s[i], s[i + 1]);
  }
  return w * ratio;
}

// Breaks at '\n' and, with a positive wrapWidth, between words; a word longer than the width stays whole.
std::vector<Line> BreakLines(const FontAtlas& font, const std::u32string& text, float ratio,
                             float wrapWidth) {
  std::vector<Line> lines;
  std::size_t start = 0;
  // The <= lets the empty paragraph after a final '\n' through: "a\n" gives "a" and "", and an
  // empty text gives one empty line, so the list always has a line.
  while (start <= text.size()) {
    std::size_t end = text.find(U'\n', start);
    if (end == std::u32string::npos) end = text.size();
    const std::u32string paragraph = text.substr(start, end - start);
    if (wrapWidth <= 0) {
      lines.push_back({paragraph, Advance(font, paragraph, ratio)});
    } else {
      Line current;
      std::size_t i = 0;
      // Not the same as current.chars being non-empty: a leading space makes an empty first word,
      // and this flag keeps that space in the line.
      bool any = false;
      while (i <= paragraph.size()) {
        std::size_t space = paragraph.find(U' ', i);
        if (space == std::u32string::npos) space = paragraph.size();
        const std::u32string word = paragraph.substr(i, space - i);
        std::u32string candidate = any ? current.chars + U' ' + word : word;
        const float w = Advance(font, candidate, ratio);
        // The first word is taken whatever its width, and the small margin keeps rounding from
        // wrapping a line that just fits. At width 100, words of 60 and 50 go on two lines and the
        // space between them is dropped.
        if (any && w > wrapWidth + 1e-3f) {
          lines.push_back(current);
          current = {word, Advance(font, word, ratio)};
        } else {
          current = {std::move(candidate), w};
        }
        any = true;
        i = space + 1;
      }
      lines.push_back(current);
    }
    start = end + 1;
  }
  return lines;
}

struct Layout {
  std::vector<Line> lines;
  float ratio = 1;       // canvas units per atlas pixel
  float lineHeight = 0;  // baseline to baseline, canvas units
  float blockHeight = 0;
};

Layout Arrange(const FontAtlas& font, const std::string& text, float fontSize, float lineSpacing,
               float wrapWidth) {
  Layout layout;
  layout.ratio = fontSize / FontAtlas::kBakeSize;
  layout.lines = BreakLines(font, DecodeUtf8(text), layout.ratio, wrapWidth);
  layout.lineHeight = (font.ascent() - font.descent() + font.lineGap()) * layout.ratio * lineSpacing;
  layout.blockHeight =
      (layout.lines.size() - 1) * layout.lineHeight + (font.ascent() - font.descent()) * layout.ratio;
  return layout;
}

}  // namespace

glm::vec2 Text::PreferredSize() const {
  const FontAtlas* font = FontAtlas::Get(bold_);
  if (!font || text_.empty()) return glm::vec2(0.0f);
  const Layout layout = Arrange(*font, text_, fontSize_, lineSpacing_, 0.0f);
  float width = 0;
  for (const Line& l : layout.lines) width = std::max(width, l.width);
  return {width, layout.blockHeight};
}

void Text::Populate(const glm::mat4& toScreen, const UiRect& rect, Color color, Draw2D& out) const {
  const FontAtlas* font = FontAtlas::Get(bold_);
  if (!font || text_.empty() || fontSize_ <= 0) return;
  const Layout layout = Arrange(*font, text_, fontSize_, lineSpacing_, wrap_ ? rect.width : 0.0f);
  // Relies on the order of TextAnchor's values: MiddleRight is 5, giving column 2 and row 1.
  const int column = static_cast<int>(alignment_) % 3;  // 0 left, 1 centre, 2 right
  const int row = static_cast<int>(alignment_) / 3;     // 0 upper, 1 middle, 2 lower

  // Top edge of the block, y up: with y 0, height 200 and a block of 140, upper gives 200, middle
  // 170 and lower 140.
  float top = rect.y + rect.height;
  if (row == 1) top = rect.y + rect.height * 0.5f + layout.blockHeight * 0.5f;
  if (row == 2) top = rect.y + layout.blockHeight;
  const float firstBaseline = top - font->ascent() * layout.ratio;

  // Glyphs and their steps are looked up once, not once per shadow and outline pass; lines follow each
  // other in the list.
  struct Placed {
    const FontAtlas::Glyph* glyph;
    float advance, kerning;  // canvas units
  };
  std::vector<Placed> placed;
  for (const Line& line : layout.lines) {
    for (std::size_t i = 0; i < line.chars.size(); ++i) {
      const FontAtlas::Glyph& g = font->GlyphFor(line.chars[i]);
      const float kerning =
          i + 1 < line.chars.size() ? font->Kerning(line.chars[i], line.chars[i + 1]) * layout.ratio : 0.0f;
      placed.push_back({&g, g.advance * layout.ratio, kerning});
    }
  }

  auto pass = [&](glm::vec2 offset, const Color& c) {
    float baseline = firstBaseline + offset.y;
    // Runs on across lines, so a pass must walk them in the order in which placed was filled.
    std::size_t next = 0;
    for (const Line& line : layout.lines) {
      float x = rect.x + offset.x;
      if (column == 1) x += (rect.width - line.width) * 0.5f;
      if (column == 2) x += rect.width - line.width;
      for (const std::size_t end = next + line.chars.size(); next < end; ++next) {
        const Placed& p = placed[next];
        const FontAtlas::Glyph& g = *p.glyph;
        if (g.x1 > g.x0 && g.y1 > g.y0)
          EmitQuad(out, toScreen, {x + g.x0 * layout.ratio, baseline + g.y0 * layout.ratio},
                   {x + g.x1 * layout.ratio, baseline + g.y1 * layout.ratio}, {g.u0, g.v0}, {g.u1, g.v1}, c,
                   font->texture());
        x += p.advance;
        x += p.kerning;
      }
      baseline -= layout.lineHeight;
    }
  };

  // Shadow, then outline, then the text itself, so that later quads cover earlier ones.
  if (shadow_) {
    Color c = shadowColor_;
    // Fades with the text: shadow alpha 0.5 under text alpha 0.5 gives 0.25.
    c.a *= color.a;
    pass(shadowOffset_, c);
  }
  if (outline_ && outlineWidth_ > 0) {
    Color c = outlineColor_;
    c.a *= color.a;
    // d is w over the square root of two, so diagonal copies sit as far out as straight ones:
    // width 3 gives about 2.12 on both axes.
    const float w = outlineWidth_, d = outlineWidth_ * 0.7071f;
    const glm::vec2 offsets[8] = {{w, 0}, {-w, 0}, {0, w}, {0, -w}, {d, d}, {-d, d}, {d, -d}, {-d, -d}};
    for (const glm::vec2& o : offsets) pass(o, c);
  }
  pass({0.0f, 0.0f}, color);
}

}  // namespace ck
