#pragma once

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"

namespace ck {

/// The log of windowed play, so the terminal stays quiet: every entry goes to `curvekick.log` in the
/// data folder (written afresh at each launch), and only errors still reach standard error, one line
/// each. Puts the standard-error sink back as it was when it goes.
class LogFile {
 public:
  explicit LogFile(const std::filesystem::path& folder);
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  /// Where the entries go; empty when the file could not be made (then errors still reach the terminal).
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::ofstream file_;
  Log::SinkId sink_ = -1;
};

}  // namespace ck
