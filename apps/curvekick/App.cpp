/*
 * Turns the argument list into one command, runs it and settles the exit status. Parsing happens
 * inside the try block, so a bad option and a bad asset file end the same way: one line on `err`
 * and status 2. Scene checking hands its problem back as a value, while stage checking throws its
 * bad input.
 */
#include "apps/curvekick/App.h"

#include <exception>
#include <ostream>

#include "apps/curvekick/CheckScenes.h"
#include "apps/curvekick/CheckStages.h"
#include "apps/curvekick/CommandLine.h"
#include "apps/curvekick/HeadlessRun.h"
#include "apps/curvekick/UsageError.h"
#include "apps/curvekick/WindowedRun.h"
#include "engine/core/Errors.h"

namespace ck {

namespace {

// Messages stay on one line whatever a library put into them.
std::string OneLine(std::string text) {
  // Characters are swapped one for one, so a CR LF pair becomes two spaces.
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  return text;
}

}  // namespace

int App::Main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  try {
    const CommandLine options = CommandLine::Parse(args);
    switch (options.command) {
      case CommandLine::Command::Help:
        out << CommandLine::Usage();
        return 0;
      case CommandLine::Command::CheckScenes:
        if (const auto problem = CheckScenes::Check(options.assets)) {
          err << "curvekick: " << OneLine(*problem) << '\n';
          return 2;
        }
        out << "check-scenes: every scene, prefab and data asset is valid\n";
        return 0;
      case CommandLine::Command::CheckStages:
        return CheckStages::Run(options, out, err);
      case CommandLine::Command::Play:
        return options.headless ? HeadlessRun::Run(options) : WindowedRun::Run(options);
    }
  } catch (const UsageError& e) {
    err << "curvekick: " << OneLine(e.what()) << '\n';
  } catch (const LoadError& e) {
    err << "curvekick: " << OneLine(e.what()) << '\n';
  }
  // Reached only from the handlers, since all four cases return.
  return 2;
}

}  // namespace ck
