#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/scene/FieldCodec.h"

namespace ck {

/// An audio clip field in a scene or data file: the clip's path below an asset root
/// ("sounds/clear.wav"), or null or "" for no clip. A missing or unreadable file is a load error.
template <>
struct FieldCodec<std::shared_ptr<AudioClip>> {
  static void Read(const nlohmann::json& value, std::shared_ptr<AudioClip>& out, ReadContext& ctx);
};

}  // namespace ck
