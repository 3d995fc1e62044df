#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace ck {

/// Runs trials each in a forked child process, at most `jobs` at once, so that a trial that crashes or
/// hangs costs only itself: it becomes a failed trial with the reason, and the others go on. A child
/// starts as a copy of the caller, so the caller must hold no run of the game when it calls Run.
class TrialPool {
 public:
  /// What one child left: its output when it finished, else why it did not.
  struct Outcome {
    bool finished = false;  // the trial returned and the child exited normally
    std::string output;     // what the trial returned
    std::string failure;    // "crashed: signal 11 (Segmentation fault)", "hung: ...", ...
  };

  /// `timeoutSeconds` is wall-clock time per child.
  TrialPool(int jobs, double timeoutSeconds);

  /// Runs trial(0) .. trial(count - 1), each in its own child; outcomes in index order. An exception
  /// escaping a trial is a failure with its message.
  std::vector<Outcome> Run(std::size_t count, const std::function<std::string(std::size_t)>& trial) const;

  int jobs() const { return jobs_; }

 private:
  int jobs_;
  double timeoutSeconds_;
};

}  // namespace ck
