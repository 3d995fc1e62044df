#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace ck {

/// The curvekick program: parses the command line and runs the chosen command. Bad input (an unknown
/// option, an unreadable or invalid scenario, scene or asset file) prints one line to `err` and gives
/// exit status 2.
class App {
 public:
  static int Main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

}  // namespace ck
