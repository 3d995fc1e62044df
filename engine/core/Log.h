#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace ck {

enum class LogLevel { Info, Error };

/// The log: information and error entries, sent to every sink in order (standard error by default; the
/// headless runner adds the event stream).
class Log {
 public:
  using Sink = std::function<void(LogLevel, const std::string&)>;
  using SinkId = int;

  static void Info(std::string_view message);
  static void Error(std::string_view message);
  static void Write(LogLevel level, std::string_view message);

  static SinkId AddSink(Sink sink);
  static void RemoveSink(SinkId id);
  /// Turns the standard-error sink on or off (tests keep their output quiet).
  static void SetStderr(bool on);
};

}  // namespace ck
