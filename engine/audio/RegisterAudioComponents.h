#pragma once

#include "engine/scene/ComponentRegistry.h"

namespace ck {

/// Registers the audio module's components (AudioSource) with their scene fields.
void RegisterAudioComponents(ComponentRegistry& registry);

}  // namespace ck
