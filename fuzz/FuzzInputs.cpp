/*
 * Prepares the process for fuzzing once and turns each input into a file on disk. Setup must run
 * before a target loads anything by name, since it sets the asset roots.
 */
#include "fuzz/FuzzInputs.h"

#include <unistd.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/scene/Assets.h"
#include "game/RegisterAllComponents.h"

namespace ck::fuzz {

const std::filesystem::path& Scratch() {
  // The process id keeps parallel fuzzers from overwriting each other's inputs.
  static const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("ck-fuzz-" + std::to_string(::getpid()));
  return dir;
}

void Setup() {
  static bool done = false;
  if (done) return;
  done = true;
  Log::SetStderr(false);  // bad inputs are expected: their errors would flood the fuzzer's output
  std::filesystem::create_directories(Scratch());
  Assets::SetRoots({Scratch(), CK_FUZZ_ASSETS, CK_GENERATED_ASSETS});
  curvekick::RegisterAllComponents();
}

std::filesystem::path WriteInput(const std::string& relative, const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path file = Scratch() / relative;
  std::filesystem::create_directories(file.parent_path());
  // The temporary stream closes at the end of this statement, so the file is complete before its
  // path is returned.
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return file;
}

}  // namespace ck::fuzz
