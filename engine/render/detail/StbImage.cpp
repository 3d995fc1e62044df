#include "engine/render/detail/StbImage.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>
#pragma GCC diagnostic pop

#include <fstream>
#include <string>

namespace ck::detail {

bool WritePng(const std::string& path, int width, int height, const std::uint8_t* rgba) {
  // One filter for every row (Paeth, which suits rendered frames best) instead of stb trying all five
  // on each row and keeping the smallest: the search was a quarter of a screenshot run.
  stbi_write_force_png_filter = 4;
  // Encoded in memory and written here: stb's own file writer does not check its writes (a full disk).
  std::string png;
  auto append = [](void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                               static_cast<std::size_t>(size));
  };
  if (!stbi_write_png_to_func(append, &png, width, height, 4, rgba, width * 4)) return false;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(png.data(), static_cast<std::streamsize>(png.size()));
  out.close();
  return static_cast<bool>(out);
}

bool ReadImage(const std::string& path, int& width, int& height, std::vector<std::uint8_t>& rgba) {
  int w = 0, h = 0, channels = 0;
  stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
  if (!data) return false;
  width = w;
  height = h;
  rgba.assign(data, data + static_cast<std::size_t>(w) * h * 4);
  stbi_image_free(data);
  return true;
}

}  // namespace ck::detail
