/*
 * Turns texture names into shared textures, either by painting a pattern in code or by reading a
 * picture under the asset roots. Get looks in the cache first, then among the names already known
 * to be missing, then tries the patterns and last the file, so a pattern wins over a picture of
 * the same name. Found and missing names both stay remembered in one static cache until ClearCache
 * empties it. ReadName checks names coming from data through Exists, which does its own lookup and
 * leaves that cache alone.
 */
#include "engine/render/Textures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/detail/StbImage.h"
#include "engine/scene/Assets.h"
#include "engine/scene/FieldCodec.h"

namespace ck {

namespace {

using Pixels = std::vector<std::uint8_t>;

// Procedural patterns are light (white and greys) so that a material's colour tints them.
void Put(Pixels& px, int size, int x, int y, float v, float a = 1.0f) {
  // Four bytes a pixel, row by row: at size 64, x = 3, y = 2 starts at byte (2 * 64 + 3) * 4 =
  // 524.
  const std::size_t i = (static_cast<std::size_t>(y) * size + x) * 4;
  // Adding 0.5 rounds to the nearest byte: 0.72 gives 183.6, stored as 184. The clamp keeps the
  // cast within 0 to 255.
  const auto c = static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
  px[i] = px[i + 1] = px[i + 2] = c;
  px[i + 3] = static_cast<std::uint8_t>(std::clamp(a, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// A small integer hash, so the grass grain is the same on every run.
float Hash(int x, int y) {
  // Unsigned arithmetic, because these products overflow and only unsigned overflow wraps by
  // definition.
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65535.0f;
}

std::shared_ptr<Texture> Make(int size, const std::function<void(Pixels&, int)>& draw,
                              Texture::Wrap wrap = Texture::Wrap::Repeat) {
  // Starts as opaque white, so a painter only has to write what differs; "Square" relies on this
  // and writes nothing.
  Pixels px(static_cast<std::size_t>(size) * size * 4, 255);
  draw(px, size);
  return Texture::FromPixels(size, size, px.data(), Texture::Filter::Linear, wrap);
}

std::shared_ptr<Texture> MakeProcedural(std::string_view name) {
  if (name == "White") return Texture::White();
  if (name == "Checker")
    return Make(64, [](Pixels& px, int n) {
      for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) Put(px, n, x, y, ((x / 8 + y / 8) % 2) ? 0.72f : 1.0f);
    });
  if (name == "Stripes")  // diagonal, so a scroll of one repeat on both axes is seamless
    return Make(64, [](Pixels& px, int n) {
      // The bands repeat every 32 texels along x + y, which divides the size of 64, so the edges
      // meet when the texture repeats.
      for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) Put(px, n, x, y, ((x + y) % 32) < 16 ? 1.0f : 0.45f);
    });
  if (name == "Grass")  // mown lawn: wide light and dark bands with a fine grain
    return Make(128, [](Pixels& px, int n) {
      // The grain darkens by at most 0.06, so light bands stay within 0.94 to 1.0 and dark ones
      // within 0.80 to 0.86.
      for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) Put(px, n, x, y, ((y / 32) % 2 ? 0.86f : 1.0f) - 0.06f * Hash(x, y));
    });
  if (name == "Dots")
    return Make(64, [](Pixels& px, int n) {
      for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
          // The middle of a 16-texel cell lies between texels 7 and 8, hence 7.5; the dot's radius
          // is 4 texels.
          const float dx = static_cast<float>(x % 16) - 7.5f, dy = static_cast<float>(y % 16) - 7.5f;
          Put(px, n, x, y, dx * dx + dy * dy < 16.0f ? 1.0f : 0.7f);
        }
    });
  if (name == "Circle")  // a soft round sprite for particles
    return Make(
        64,
        [](Pixels& px, int n) {
          for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
              const float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
              const float r = std::sqrt(dx * dx + dy * dy);
              // Opaque out to r = 0.75, then fading to nothing at r = 1; r = 0.9 gives alpha 0.4.
              // The colour stays white even where alpha is 0, so filtering does not darken the
              // rim.
              Put(px, n, x, y, 1.0f, std::clamp((1.0f - r) * 4.0f, 0.0f, 1.0f));
            }
        },
        Texture::Wrap::Clamp);
  if (name == "Square") return Make(4, [](Pixels&, int) {});
  return nullptr;
}

struct Cache {
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures;
  // Only the key counts; the bool is never read.
  std::map<std::string, bool, std::less<>> missing;  // names already reported
};
Cache& TheCache() {
  static Cache cache;
  return cache;
}

}  // namespace

const std::vector<std::string_view>& Textures::ProceduralNames() {
  static const std::vector<std::string_view> names = {"White", "Checker", "Stripes", "Grass",
                                                      "Dots",  "Circle",  "Square"};
  return names;
}

bool Textures::Exists(std::string_view name) {
  const auto& names = ProceduralNames();
  if (std::find(names.begin(), names.end(), name) != names.end()) return true;
  // Reads the whole picture on each call and throws the pixels away, so this costs far more than a
  // cached Get.
  const std::filesystem::path file = Assets::Resolve("textures/" + std::string(name) + ".png");
  int w = 0, h = 0;
  std::vector<std::uint8_t> px;
  return !file.empty() && detail::ReadImage(file.string(), w, h, px);
}

std::string Textures::ReadName(const nlohmann::json& value, ReadContext& ctx) {
  std::string name = ReadAs<std::string>(value, ctx);
  // An empty name passes unchecked and is returned as it is.
  if (!name.empty() && !Exists(name))
    throw FieldError("no texture \"" + name + "\" (no such pattern, no readable textures/" + name + ".png)");
  return name;
}

std::shared_ptr<Texture> Textures::Get(std::string_view name) {
  Cache& cache = TheCache();
  if (auto it = cache.textures.find(name); it != cache.textures.end()) return it->second;
  // A miss is final until ClearCache: a picture added later under this name is not looked for, and
  // the error is logged once.
  if (cache.missing.contains(name)) return nullptr;
  std::shared_ptr<Texture> texture = MakeProcedural(name);
  if (!texture) {
    const std::string relative = "textures/" + std::string(name) + ".png";
    const std::filesystem::path file = Assets::Resolve(relative);
    int w = 0, h = 0;
    std::vector<std::uint8_t> px;
    if (!file.empty() && detail::ReadImage(file.string(), w, h, px))
      texture = Texture::FromPixels(w, h, px.data());
  }
  if (!texture) {
    Log::Error("texture \"" + std::string(name) + "\" not found (no such pattern, no textures/" +
               std::string(name) + ".png)");
    cache.missing.emplace(name, true);
    return nullptr;
  }
  if (texture->name().empty()) texture->SetName(std::string(name));
  cache.textures.emplace(name, texture);
  return texture;
}

void Textures::ClearCache() {
  // Textures still held elsewhere live on through their shared_ptr; a later Get of a picture's
  // name makes a new one.
  TheCache().textures.clear();
  TheCache().missing.clear();
}

}  // namespace ck
