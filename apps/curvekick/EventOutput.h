#pragma once

#include <fstream>
#include <optional>
#include <string>

namespace ck {

/// Opens the event stream on a file, or on standard output for "-", for as long as it lives; with no
/// target it leaves the stream closed.
class EventOutput {
 public:
  /// Throws UsageError when the file cannot be written.
  explicit EventOutput(const std::optional<std::string>& target);
  ~EventOutput();
  /// Closes the stream early.
  void Close();
  EventOutput(const EventOutput&) = delete;
  EventOutput& operator=(const EventOutput&) = delete;

 private:
  std::ofstream file_;
  bool open_ = false;
};

}  // namespace ck
