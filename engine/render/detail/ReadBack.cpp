/*
 * Copies the bound framebuffer into memory in one GL read, then reverses the row order in place
 * and overwrites every alpha byte.
 */
#include "engine/render/detail/ReadBack.h"

#include <cstring>

#include "engine/render/detail/Gl.h"

namespace ck::detail {

using namespace gl;

RgbaImage ReadFramebuffer(int width, int height) {
  RgbaImage image;
  image.width = width;
  image.height = height;
  image.pixels.resize(static_cast<std::size_t>(width) * height * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> swap(row);
  // Half the rows suffice because each step swaps a pair: with height 5, rows 0 and 4 trade
  // places, then 1 and 3, and row 2 stays.
  for (int y = 0; y < height / 2; ++y) {
    std::uint8_t* a = &image.pixels[y * row];
    std::uint8_t* b = &image.pixels[(height - 1 - y) * row];
    std::memcpy(swap.data(), a, row);
    std::memcpy(a, b, row);
    std::memcpy(b, swap.data(), row);
  }
  for (std::size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;  // the screen is opaque
  return image;
}

}  // namespace ck::detail
