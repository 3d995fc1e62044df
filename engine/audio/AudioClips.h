#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace ck {

class AudioClip;

/// The clips loaded from the asset folders, each file read once and then shared.
class AudioClips {
 public:
  /// The clip at `relative` below the asset roots ("sounds/clear.wav"); nullptr with `error` set when
  /// there is no such file or it cannot be read.
  static std::shared_ptr<AudioClip> Find(std::string_view relative, std::string& error);
  /// Forgets every loaded clip (voices that are playing keep their samples).
  static void Clear();
};

}  // namespace ck
