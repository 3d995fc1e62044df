// A scene file as check-scenes reads it; one it accepts is then loaded into a live world, as the game
// would: either may refuse the input with a LoadError, neither may crash or hang.
#include <cstddef>
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/scene/SceneLoader.h"
#include "fuzz/FuzzInputs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ck::fuzz::Setup();
  const std::string file = ck::fuzz::WriteInput("scenes/fuzz.json", data, size).string();
  try {
    ck::SceneLoader::CheckScene(file);
  } catch (const ck::LoadError&) {
    return 0;
  }
  ck::Engine engine;
  try {
    ck::SceneLoader::LoadScene(engine.world(), file);
  } catch (const ck::LoadError&) {
  }
  return 0;
}
