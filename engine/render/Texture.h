#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace ck {

/// An RGBA8 texture, or a coverage texture of one byte a texel drawn as white with that alpha (a font
/// atlas: a quarter of the memory). The pixels stay in memory and are sent to the graphics device when first
/// drawn, so textures can be made (a font atlas, a procedural pattern) before a device exists or without one.
/// Shared through std::shared_ptr: renderers, materials and UI images hold it.
class Texture {
 public:
  enum class Filter { Linear, Nearest };
  enum class Wrap { Repeat, Clamp };

  /// Copies `rgba` (width * height * 4 bytes, top row first); linear filtering, repeating.
  static std::shared_ptr<Texture> FromPixels(int width, int height, const std::uint8_t* rgba,
                                             Filter filter = Filter::Linear, Wrap wrap = Wrap::Repeat);
  /// Copies `alpha` (width * height bytes, top row first): white, with that alpha.
  static std::shared_ptr<Texture> FromCoverage(int width, int height, const std::uint8_t* alpha,
                                               Filter filter = Filter::Linear, Wrap wrap = Wrap::Repeat);
  /// A 1 x 1 white texture (materials and quads without a picture sample it).
  static const std::shared_ptr<Texture>& White();

  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  glm::ivec2 size() const { return {width_, height_}; }
  /// Bytes a texel: 4 (RGBA) or 1 (coverage).
  int channels() const { return channels_; }
  /// width * height * channels() bytes, top row first.
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  Filter filter() const { return filter_; }
  Wrap wrap() const { return wrap_; }
  /// The name it was found by (Textures::Get), or "" for textures made from pixels.
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  /// Makes the texture current on a texture unit of the graphics device (render internals only).
  void Bind(int unit) const;

 private:
  Texture() = default;

  static std::shared_ptr<Texture> Make(int width, int height, int channels, const std::uint8_t* bytes,
                                       Filter filter, Wrap wrap);

  int width_ = 0, height_ = 0, channels_ = 4;
  std::vector<std::uint8_t> pixels_;
  Filter filter_ = Filter::Linear;
  Wrap wrap_ = Wrap::Repeat;
  std::string name_;
  mutable std::uint32_t handle_ = 0;        // device texture, 0 until first bound
  mutable std::uint64_t deviceSerial_ = 0;  // which device made handle_
};

}  // namespace ck
