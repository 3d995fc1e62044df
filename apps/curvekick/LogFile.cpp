/*
 * Replaces the log's own standard-error output with a sink that splits entries by level, for as
 * long as the object lives.
 */
#include "apps/curvekick/LogFile.h"

#include <iostream>
#include <system_error>

namespace ck {

LogFile::LogFile(const std::filesystem::path& folder) {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  file_.open(folder / "curvekick.log", std::ios::trunc);
  if (file_) path_ = folder / "curvekick.log";
  Log::SetStderr(false);
  sink_ = Log::AddSink([this](LogLevel level, const std::string& message) {
    const char* tag = level == LogLevel::Error ? "[error] " : "[info] ";
    if (file_) file_ << tag << message << '\n' << std::flush;
    if (level == LogLevel::Error) std::cerr << tag << message << '\n';
  });
}

LogFile::~LogFile() {
  // The sink uses `file_` through `this`, so it is removed before the members are destroyed.
  Log::RemoveSink(sink_);
  Log::SetStderr(true);
}

}  // namespace ck
