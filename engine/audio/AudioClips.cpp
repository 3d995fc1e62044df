/*
 * Resolves a relative path to a file, loads that file on first request and hands out the same clip
 * afterwards.
 */
#include "engine/audio/AudioClips.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/Assets.h"

namespace ck {

namespace {

std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;  // by resolved file path
  return clips;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClips::Find(std::string_view relative, std::string& error) {
  const std::filesystem::path file = Assets::Resolve(relative);
  if (file.empty()) {
    error = "no sound file \"" + std::string(relative) + "\" in the asset folders";
    return nullptr;
  }
  auto& cache = Cache();
  // Keyed by the resolved path, so different relative names that lead to one path share a clip.
  if (auto it = cache.find(file.string()); it != cache.end()) return it->second;
  auto clip = AudioClip::TryLoad(file, error);
  // Failures are not stored, so the next Find tries the file again.
  if (clip) cache.emplace(file.string(), clip);
  return clip;
}

void AudioClips::Clear() { Cache().clear(); }

}  // namespace ck
