#include "engine/ui/detail/FontAtlas.h"

#include <algorithm>
#include <fstream>
#include <iterator>

// Static copies of stb, private to this file; their unused parts are no concern of ours.
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#define STBRP_STATIC
#define STB_RECT_PACK_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include "stb_rect_pack.h"
#include "stb_truetype.h"
#pragma GCC diagnostic pop

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace ck {

namespace {
constexpr int kFirst = 32;
constexpr int kCount = 256 - kFirst;
constexpr int kAtlasWidth = 2048;
constexpr int kAtlasHeight = 1024;
}  // namespace

struct FontAtlas::Info {
  stbtt_fontinfo font;
  float scale = 1;
};

FontAtlas::~FontAtlas() = default;

std::unique_ptr<FontAtlas> FontAtlas::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Error("font " + path + " not found");
    return nullptr;
  }
  std::unique_ptr<FontAtlas> atlas(new FontAtlas());
  atlas->file_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  atlas->info_ = std::make_unique<Info>();
  const unsigned char* data = atlas->file_.data();
  if (!stbtt_InitFont(&atlas->info_->font, data, stbtt_GetFontOffsetForIndex(data, 0))) {
    Log::Error("font " + path + " cannot be read");
    return nullptr;
  }
  atlas->info_->scale = stbtt_ScaleForPixelHeight(&atlas->info_->font, kBakeSize);

  std::vector<unsigned char> coverage(kAtlasWidth * kAtlasHeight);
  std::vector<stbtt_packedchar> packed(kCount);
  stbtt_pack_context pack;
  bool ok = stbtt_PackBegin(&pack, coverage.data(), kAtlasWidth, kAtlasHeight, 0, 2, nullptr) != 0;
  if (ok) {
    ok = stbtt_PackFontRange(&pack, data, 0, kBakeSize, kFirst, kCount, packed.data()) != 0;
    stbtt_PackEnd(&pack);
  }
  if (!ok) {
    Log::Error("font " + path + " does not fit its atlas");
    return nullptr;
  }

  // The glyphs fill the atlas from the top: keep the rows they use (a power of two, for the mipmaps).
  int used = 1;
  for (const stbtt_packedchar& p : packed) used = std::max(used, static_cast<int>(p.y1) + 1);
  int height = 1;
  while (height < used) height *= 2;
  height = std::min(height, kAtlasHeight);

  atlas->glyphs_.resize(kCount);
  for (int i = 0; i < kCount; ++i) {
    float x = 0, y = 0;
    stbtt_aligned_quad q;
    stbtt_GetPackedQuad(packed.data(), kAtlasWidth, height, i, &x, &y, &q, 0);
    Glyph& g = atlas->glyphs_[i];
    // stb's quads run y down from the baseline; ours run y up.
    g.x0 = q.x0;
    g.x1 = q.x1;
    g.y0 = -q.y1;
    g.y1 = -q.y0;
    g.u0 = q.s0;
    g.v0 = q.t0;
    g.u1 = q.s1;
    g.v1 = q.t1;
    g.advance = x;
  }
  int ascent = 0, descent = 0, lineGap = 0;
  stbtt_GetFontVMetrics(&atlas->info_->font, &ascent, &descent, &lineGap);
  atlas->ascent_ = ascent * atlas->info_->scale;
  atlas->descent_ = descent * atlas->info_->scale;
  atlas->lineGap_ = lineGap * atlas->info_->scale;

  // One byte a texel (white with the glyphs' coverage as alpha). Repeat rather than clamp: it gives
  // mipmaps (smoother small text), and Mesa's software driver keeps memory it never frees for clamped
  // textures without them.
  atlas->texture_ = Texture::FromCoverage(kAtlasWidth, height, coverage.data(), Texture::Filter::Linear,
                                          Texture::Wrap::Repeat);
  return atlas;
}

const FontAtlas* FontAtlas::Get(bool bold) {
  // Each style is baked the first time it is asked for: a screen without bold text never bakes bold.
  if (bold) {
    static const std::unique_ptr<FontAtlas> heavy = Load(std::string(kFontDir) + "DejaVuSans-Bold.ttf");
    return heavy.get();
  }
  static const std::unique_ptr<FontAtlas> regular = Load(std::string(kFontDir) + "DejaVuSans.ttf");
  return regular.get();
}

const FontAtlas::Glyph& FontAtlas::GlyphFor(char32_t codePoint) const {
  if (codePoint < static_cast<char32_t>(kFirst) || codePoint >= static_cast<char32_t>(kFirst + kCount))
    codePoint = U'?';
  return glyphs_[codePoint - kFirst];
}

float FontAtlas::Kerning(char32_t left, char32_t right) const {
  return stbtt_GetCodepointKernAdvance(&info_->font, static_cast<int>(left), static_cast<int>(right)) *
         info_->scale;
}

std::u32string DecodeUtf8(const std::string& text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || (extra > 0 && i + extra >= text.size())) {
      out.push_back(U'?');
      ++i;
      continue;
    }
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    bool good = true;
    for (int k = 1; k <= extra; ++k) {
      const auto n = static_cast<unsigned char>(text[i + k]);
      if ((n >> 6) != 0x2) good = false;
      cp = (cp << 6) | (n & 0x3F);
    }
    out.push_back(good ? cp : U'?');
    i += good ? extra + 1 : 1;
  }
  return out;
}

}  // namespace ck
