#pragma once

#include <string>

#include "apps/curvekick/CommandLine.h"

namespace ck {

/// `curvekick`: plays in a window. The mouse is one finger; closing the window or Escape quits;
/// minimising pauses the application. The store is the user's data folder unless --data-dir is given.
class WindowedRun {
 public:
  /// Plays until the player quits; returns the exit status (0). When no display is available, prints
  /// one line saying so, with the headless command to use instead, and returns 2.
  static int Run(const CommandLine& options);

  /// The one-line message shown when no window can be opened.
  static std::string NoDisplayMessage(const std::string& reason);
};

}  // namespace ck
