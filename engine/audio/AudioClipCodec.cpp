/*
 * Reads a sound field: null and "" clear it, and a path goes through the shared clip cache. Any
 * failure throws FieldError before `out` is assigned, so the old clip stays.
 */
#include "engine/audio/AudioClipCodec.h"

#include "engine/audio/AudioClips.h"

namespace ck {

void FieldCodec<std::shared_ptr<AudioClip>>::Read(const nlohmann::json& value,
                                                  std::shared_ptr<AudioClip>& out, ReadContext&) {
  if (value.is_null() || (value.is_string() && value.get_ref<const std::string&>().empty())) {
    out = nullptr;
    return;
  }
  if (!value.is_string()) throw FieldError("expected a sound file path, got " + DescribeJson(value));
  std::string error;
  auto clip = AudioClips::Find(value.get_ref<const std::string&>(), error);
  if (!clip) throw FieldError(error);
  out = std::move(clip);
}

}  // namespace ck
