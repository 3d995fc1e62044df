#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "apps/curvekick/App.h"

int main(int argc, char** argv) {
  // A closed pipe on --events - is an error the run reports (exit 2), not a signal that kills it.
  std::signal(SIGPIPE, SIG_IGN);
  return ck::App::Main(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
