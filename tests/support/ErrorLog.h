#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace ck::test {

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
  ErrorLog(const ErrorLog&) = delete;
  ErrorLog& operator=(const ErrorLog&) = delete;

  std::vector<std::string> errors;  ///< the error messages, in order

 private:
  Log::SinkId id_;
};

}  // namespace ck::test
