#include "game/services/SoundManager.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Errors.h"
#include "engine/platform/EventStream.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/flow/SaveData.h"
#include "game/flow/SoundResourceSO.h"

namespace curvekick {

void SoundManager::Awake() {
  if (!_i) _i = this;
  audioSource = GetComponent<ck::AudioSource>();
  // The sound list (and every clip in it) is read now, while the scene loads, not on the frame that
  // plays the first sound (the first kick, the first clear screen).
  (void)SoundResourceSO::i();
}

void SoundManager::PlayOneShot(int resourceIndex, float volumeScale) {
  if (SaveData::i().isOffSE) return;
  if (resourceIndex < 0)
    throw ck::IndexOutOfRangeError("sound index " + std::to_string(resourceIndex) + " is negative");
  const auto sounds = SoundResourceSO::i();
  if (!sounds) return;
  const auto& resources = sounds->resources;
  if (resourceIndex > static_cast<int>(resources.size()) - 1) return;
  const auto& clip = resources[static_cast<std::size_t>(resourceIndex)].audioClip;
  if (!clip || clip->empty()) return;
  audioSource->PlayOneShot(clip, volumeScale);
  ck::EventStream::Emit("sound", {{"index", resourceIndex}});
}

void SoundManager::Register(ck::ComponentRegistry& registry) {
  registry.Register<SoundManager>("SoundManager");
}

}  // namespace curvekick
