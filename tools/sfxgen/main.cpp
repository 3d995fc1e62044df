// sfxgen: writes the game's sound effects as WAV files (16-bit PCM, mono, 44100 Hz).
//   sfxgen OUTPUT_DIR     writes OUTPUT_DIR/<name>.wav for every sound
//   sfxgen --list         prints the names, one a line

#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/sfxgen/Sounds.h"
#include "tools/sfxgen/Synth.h"
#include "tools/sfxgen/WavFile.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: sfxgen OUTPUT_DIR | --list\n");
    return 2;
  }
  const std::string arg = argv[1];
  const auto sounds = sfxgen::MakeSounds();
  if (arg == "--list") {
    for (const auto& sound : sounds) std::printf("%s\n", sound.name.c_str());
    return 0;
  }
  const std::filesystem::path dir = arg;
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  for (const auto& sound : sounds) {
    const auto file = dir / (sound.name + ".wav");
    if (!sfxgen::WriteWav16(file, sound.samples, sfxgen::Synth::kSampleRate)) {
      std::fprintf(stderr, "sfxgen: cannot write %s\n", file.c_str());
      return 1;
    }
  }
  return 0;
}
