#include "engine/render/Texture.h"

#include <algorithm>
#include <cstring>

#include "engine/render/GraphicsDevice.h"
#include "engine/render/detail/Gl.h"

namespace ck {

using namespace gl;

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, const std::uint8_t* rgba, Filter filter,
                                             Wrap wrap) {
  std::shared_ptr<Texture> t(new Texture());
  t->width_ = std::max(1, width);
  t->height_ = std::max(1, height);
  t->pixels_.assign(static_cast<std::size_t>(t->width_) * t->height_ * 4, 255);
  if (rgba && width > 0 && height > 0) std::memcpy(t->pixels_.data(), rgba, t->pixels_.size());
  t->filter_ = filter;
  t->wrap_ = wrap;
  return t;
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
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
  if (mips) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace ck
