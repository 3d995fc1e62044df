#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/DeviceClock.h"

namespace ck {

/// What the curvekick command line asked for.
struct CommandLine {
  enum class Command { Play, CheckScenes, CheckStages, Help };
  Command command = Command::Play;
  bool headless = false;
  std::optional<int> screenWidth, screenHeight;  // pixels
  std::optional<std::string> assets;             // folder with scenes/, prefabs/, Resources/ ...
  std::optional<std::string> dataDir;            // folder of the persistent store
  std::optional<std::uint32_t> seed;
  std::optional<std::string> scenario;
  std::optional<std::string> events;      // "-" is standard output
  std::optional<double> seconds;          // game seconds
  std::optional<std::string> screenshot;  // PNG path
  std::optional<int> stage;           // the stage the run starts at, from 1 (check-stages: the one to check)
  std::optional<int> jobs;            // check-stages: tries at once
  std::optional<std::string> out;     // check-stages: folder of the replays and the report
  std::optional<std::string> record;  // windowed: the scenario file the run is recorded into
  std::optional<LocalDateTime> now;   // the device's local time at launch (pinned, then advancing)

  /// Parses the arguments after the program name; throws UsageError with a one-line message.
  static CommandLine Parse(const std::vector<std::string>& args);
  /// The usage text printed by --help.
  static std::string Usage();
};

}  // namespace ck
