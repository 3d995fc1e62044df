#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace ck::test {

/// A fresh folder under the temp dir, removed with everything in it at the end of the test.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ck-storage-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

/// Collects the log's error entries while alive, and keeps standard error quiet.
class ErrorLog {
 public:
  ErrorLog() {
    Log::SetStderr(false);
    id_ = Log::AddSink([this](LogLevel level, const std::string& message) {
      if (level == LogLevel::Error) errors.push_back(message);
    });
  }
  ~ErrorLog() {
    Log::RemoveSink(id_);
    Log::SetStderr(true);
  }
  std::vector<std::string> errors;

 private:
  Log::SinkId id_;
};

}  // namespace ck::test
