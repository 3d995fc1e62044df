// An animation controller file (animations/fuzz.json), with the clips it names.
#include <cstddef>
#include <cstdint>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Errors.h"
#include "fuzz/FuzzInputs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ck::fuzz::Setup();
  ck::fuzz::WriteInput("animations/fuzz.json", data, size);
  ck::AnimatorController::ClearCache();
  try {
    ck::AnimatorController::Load("fuzz");
  } catch (const ck::LoadError&) {
  }
  return 0;
}
