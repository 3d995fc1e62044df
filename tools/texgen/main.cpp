// texgen: paints the game's pictures (splash, icons, badge, login wheel, coin, switches) as PNG files.
//   texgen OUTPUT_DIR [FONT_DIR]   writes OUTPUT_DIR/<name>.png for every picture
//   texgen --list                  prints the names, one a line

#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/texgen/Pictures.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: texgen OUTPUT_DIR [FONT_DIR] | --list\n");
    return 2;
  }
  const std::string arg = argv[1];
  const std::string fontDir = argc == 3 ? argv[2] : "/usr/share/fonts/truetype/dejavu";
  const auto pictures = texgen::MakePictures(fontDir);
  if (arg == "--list") {
    for (const auto& p : pictures) std::printf("%s\n", p.name.c_str());
    return 0;
  }
  std::error_code error;
  std::filesystem::create_directories(arg, error);
  for (const auto& p : pictures) {
    const auto file = std::filesystem::path(arg) / (p.name + ".png");
    if (!p.canvas.SavePng(file)) {
      std::fprintf(stderr, "texgen: cannot write %s\n", file.c_str());
      return 1;
    }
  }
  return 0;
}
