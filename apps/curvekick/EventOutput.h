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
  /// Whether a line could not be written (a full disk, a closed pipe); the lines after it are dropped.
  bool failed() const { return failed_; }
  /// Throws UsageError (exit status 2, as an unwritable target) when a line could not be written.
  void ThrowIfFailed() const;
  EventOutput(const EventOutput&) = delete;
  EventOutput& operator=(const EventOutput&) = delete;

 private:
  std::ofstream file_;
  std::string name_;
  bool open_ = false;
  bool failed_ = false;
};

}  // namespace ck
