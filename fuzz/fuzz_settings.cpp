// The settings assets and the project's physics settings: the input is tried as each of them in turn, as
// the launch checks them.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/Errors.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/scene/Resources.h"
#include "fuzz/FuzzInputs.h"
#include "game/flow/DebugSettingSO.h"
#include "game/flow/GameSettingSO.h"
#include "game/flow/SoundResourceSO.h"
#include "game/flow/VibrateSettingSO.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ck::fuzz::Setup();
  for (const char* path : {curvekick::DebugSettingSO::kResourcePath, curvekick::GameSettingSO::kResourcePath,
                           curvekick::SoundResourceSO::kResourcePath,
                           curvekick::VibrateSettingSO::kResourcePath, ck::PhysicsSettings::kResourcePath}) {
    ck::fuzz::WriteInput("Resources/" + std::string(path) + ".json", data, size);
    ck::Resources::ClearCache();
    try {
      ck::Resources::CheckDeclared();
    } catch (const ck::LoadError&) {
    }
    std::filesystem::remove(ck::fuzz::Scratch() / ("Resources/" + std::string(path) + ".json"));
  }
  return 0;
}
