// A prefab file as check-scenes reads it (prefabs/fuzz.json in front of the shipped prefabs).
#include <cstddef>
#include <cstdint>

#include "engine/core/Errors.h"
#include "engine/scene/SceneLoader.h"
#include "fuzz/FuzzInputs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ck::fuzz::Setup();
  ck::fuzz::WriteInput("prefabs/fuzz.json", data, size);
  ck::SceneLoader::ClearCache();
  try {
    ck::SceneLoader::CheckPrefab("fuzz");
  } catch (const ck::LoadError&) {
  }
  return 0;
}
