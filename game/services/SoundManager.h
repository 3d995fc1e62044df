#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ck {
class AudioSource;
class ComponentRegistry;
}  // namespace ck

namespace curvekick {

/// The game's one sound-effect player: plays a sound of the sound list (SoundResourceSO) by its index,
/// once, on the audio source of its own object, unless sound effects are switched off.
class SoundManager : public ck::Component {
 public:
  ck::Ref<ck::AudioSource> audioSource;  ///< the audio source on the same object, fetched at creation

  /// The first manager created that still exists; null before that or once it is destroyed.
  static const ck::Ref<SoundManager>& i() { return _i; }

  /// Plays sound `resourceIndex` once, mixed over whatever this source still plays. Does nothing while
  /// sound effects are off, for an index past the end of the list or an empty clip. A negative index
  /// throws ck::IndexOutOfRangeError.
  void PlayOneShot(int resourceIndex) { PlayOneShot(resourceIndex, 1.0f); }
  /// PlayOneShot at `volumeScale` (0 to 1) of the source's volume: an impact as loud as it was hard.
  void PlayOneShot(int resourceIndex, float volumeScale);

  /// Also loads the sound list, so no sound's first play reads files.
  void Awake() override;

  static void Register(ck::ComponentRegistry& registry);

 private:
  static inline ck::Ref<SoundManager> _i;
};

}  // namespace curvekick
