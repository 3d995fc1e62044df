#include "engine/render/Texture.h"

#include <algorithm>
#include <cstring>

#include "engine/render/GraphicsDevice.h"
#include "engine/render/detail/Gl.h"

namespace ck {

using namespace gl;

namespace {

#ifdef __EMSCRIPTEN__
constexpr bool kCanSwizzle = false;  // WebGL 2 leaves texture swizzles out
#else
constexpr bool kCanSwizzle = true;
#endif

// The next mipmap level of `texels` (w x h, `channels` bytes each): each texel the mean of the 2 x 2
// it covers (edge texels repeat where an odd size leaves one over).
void HalveTexels(const std::vector<std::uint8_t>& texels, int w, int h, int channels,
                 std::vector<std::uint8_t>& out) {
  const int nw = std::max(1, w / 2), nh = std::max(1, h / 2);
  out.resize(static_cast<std::size_t>(nw) * nh * channels);
  for (int y = 0; y < nh; ++y) {
    const int y0 = std::min(2 * y, h - 1), y1 = std::min(2 * y + 1, h - 1);
    for (int x = 0; x < nw; ++x) {
      const int x0 = std::min(2 * x, w - 1), x1 = std::min(2 * x + 1, w - 1);
      for (int c = 0; c < channels; ++c) {
        const auto at = [&](int tx, int ty) {
          return texels[(static_cast<std::size_t>(ty) * w + tx) * channels + c];
        };
        const int sum = at(x0, y0) + at(x1, y0) + at(x0, y1) + at(x1, y1);
        out[(static_cast<std::size_t>(y) * nw + x) * channels + c] = static_cast<std::uint8_t>((sum + 2) / 4);
      }
    }
  }
}

}  // namespace

std::shared_ptr<Texture> Texture::Make(int width, int height, int channels, const std::uint8_t* bytes,
                                       Filter filter, Wrap wrap) {
  std::shared_ptr<Texture> t(new Texture());
  t->width_ = std::max(1, width);
  t->height_ = std::max(1, height);
  t->channels_ = channels;
  t->pixels_.assign(static_cast<std::size_t>(t->width_) * t->height_ * channels, 255);
  if (bytes && width > 0 && height > 0) std::memcpy(t->pixels_.data(), bytes, t->pixels_.size());
  t->filter_ = filter;
  t->wrap_ = wrap;
  return t;
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, const std::uint8_t* rgba, Filter filter,
                                             Wrap wrap) {
  return Make(width, height, 4, rgba, filter, wrap);
}

std::shared_ptr<Texture> Texture::FromCoverage(int width, int height, const std::uint8_t* alpha,
                                               Filter filter, Wrap wrap) {
  return Make(width, height, 1, alpha, filter, wrap);
}

const std::shared_ptr<Texture>& Texture::White() {
  static const std::shared_ptr<Texture> white = [] {
    const std::uint8_t px[4] = {255, 255, 255, 255};
    auto t = FromPixels(1, 1, px, Filter::Nearest);
    t->SetName("White");
    return t;
  }();
  return white;
}

Texture::~Texture() {
  const GraphicsDevice* device = GraphicsDevice::Current();
  if (handle_ && device && device->serial() == deviceSerial_) glDeleteTextures(1, &handle_);
}

void Texture::Bind(int unit) const {
  const GraphicsDevice* device = GraphicsDevice::Current();
  if (!device) return;
  glActiveTexture(GL_TEXTURE0 + unit);
  if (handle_ && deviceSerial_ == device->serial()) {
    glBindTexture(GL_TEXTURE_2D, handle_);
    return;
  }
  // The pixels never change: they go to a device once, when it first draws the texture.
  glGenTextures(1, &handle_);
  deviceSerial_ = device->serial();
  glBindTexture(GL_TEXTURE_2D, handle_);
  const bool linear = filter_ == Filter::Linear;
  const bool mips = linear && wrap_ == Wrap::Repeat;  // tiled surfaces seen at a slant
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  mips ? GL_LINEAR_MIPMAP_LINEAR : (linear ? GL_LINEAR : GL_NEAREST));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
  const GLint wrap = wrap_ == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // A coverage texture is read by the shaders as white with that alpha: one byte a texel on the device
  // where the driver can swizzle, expanded to RGBA on upload where it cannot (WebGL 2 has no swizzle).
  const bool swizzle = kCanSwizzle && channels_ == 1;
  if (swizzle) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
  }
  std::vector<std::uint8_t> rgba;
  const auto upload = [&](int level, int w, int h, const std::vector<std::uint8_t>& texels) {
    if (swizzle || channels_ == 4) {
      glTexImage2D(GL_TEXTURE_2D, level, swizzle ? GL_R8 : GL_RGBA8, w, h, 0, swizzle ? GL_RED : GL_RGBA,
                   GL_UNSIGNED_BYTE, texels.data());
      return;
    }
    rgba.assign(texels.size() * 4, 255);
    for (std::size_t i = 0; i < texels.size(); ++i) rgba[i * 4 + 3] = texels[i];
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  };
  upload(0, width_, height_, pixels_);
  if (!mips) return;
  // The smaller levels are made here: Mesa's software glGenerateMipmap cost more than all the rest of
  // the first drawn frame.
  int w = width_, h = height_;
  std::vector<std::uint8_t> level, next;
  const std::vector<std::uint8_t>* from = &pixels_;
  for (int k = 1; w > 1 || h > 1; ++k) {
    HalveTexels(*from, w, h, channels_, next);
    w = std::max(1, w / 2);
    h = std::max(1, h / 2);
    upload(k, w, h, next);
    level.swap(next);
    from = &level;
  }
}

}  // namespace ck
