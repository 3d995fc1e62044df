#include "apps/curvekick/CommandLine.h"

#include <charconv>
#include <cmath>

#include "apps/curvekick/UsageError.h"

namespace ck {

namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

}  // namespace

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
  CommandLine cl;
  std::size_t i = 0;
  if (!args.empty() && args[0] == "check-scenes") {
    cl.command = Command::CheckScenes;
    i = 1;
  }
  auto value = [&](const std::string& option) -> const std::string& {
    if (i + 1 >= args.size()) throw UsageError("option " + option + " needs a value");
    return args[++i];
  };
  for (; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool checking = cl.command == Command::CheckScenes;
    if (a == "--help" || a == "-h") {
      cl.command = Command::Help;
    } else if (a == "--assets") {
      cl.assets = value(a);
    } else if (checking) {
      throw UsageError("check-scenes takes only --assets DIR, not " + a);
    } else if (a == "--headless") {
      cl.headless = true;
    } else if (a == "--screen") {
      const std::string& v = value(a);
      const auto x = v.find('x');
      int w = 0, h = 0;
      if (x == std::string::npos || !ParseNumber(v.substr(0, x), w) || !ParseNumber(v.substr(x + 1), h) ||
          w <= 0 || h <= 0)
        throw UsageError("--screen expects WIDTHxHEIGHT in pixels, got \"" + v + "\"");
      cl.screenWidth = w;
      cl.screenHeight = h;
    } else if (a == "--data-dir") {
      cl.dataDir = value(a);
      if (cl.dataDir->empty()) throw UsageError("--data-dir expects a folder, got an empty name");
    } else if (a == "--seed") {
      const std::string& v = value(a);
      std::uint32_t seed = 0;
      if (!ParseNumber(v, seed))
        throw UsageError("--seed expects a whole number from 0 to 4294967295, got \"" + v + "\"");
      cl.seed = seed;
    } else if (a == "--scenario") {
      cl.scenario = value(a);
    } else if (a == "--events") {
      cl.events = value(a);
    } else if (a == "--seconds") {
      const std::string& v = value(a);
      double s = 0;
      if (!ParseNumber(v, s) || !std::isfinite(s) || s < 0)
        throw UsageError("--seconds expects a number of seconds >= 0, got \"" + v + "\"");
      cl.seconds = s;
    } else if (a == "--screenshot") {
      cl.screenshot = value(a);
    } else if (a == "--stage") {
      const std::string& v = value(a);
      int stage = 0;
      if (!ParseNumber(v, stage) || stage < 1)
        throw UsageError("--stage expects a stage number from 1, got \"" + v + "\"");
      cl.stage = stage;
    } else if (a == "--now") {
      const std::string& v = value(a);
      cl.now = DeviceClock::Parse(v);
      if (!cl.now)
        throw UsageError("--now expects a local date and time YYYY-MM-DDTHH:MM:SS, got \"" + v + "\"");
    } else {
      throw UsageError("unknown option " + a + " (see curvekick --help)");
    }
  }
  if (cl.command == Command::Play && !cl.headless) {
    if (cl.scenario) throw UsageError("--scenario needs --headless");
    if (cl.screenshot) throw UsageError("--screenshot needs --headless");
  }
  return cl;
}

std::string CommandLine::Usage() {
  return "usage:\n"
         "  curvekick [options]                     play in a window\n"
         "  curvekick --headless [options]          no window: fixed 1/60 s frames, seeded randomness\n"
         "  curvekick check-scenes [--assets DIR]   validate every scene, prefab and data asset\n"
         "options:\n"
         "  --screen WxH        screen size in pixels (1080x1920)\n"
         "  --assets DIR        where scenes/, prefabs/, Resources/ ... are\n"
         "  --data-dir DIR      where the persistent key-value store lives\n"
         "  --seed N            seed of the random source\n"
         "  --scenario FILE     run the steps of a scenario (headless)\n"
         "  --events FILE       write the event stream there (- is standard output)\n"
         "  --seconds S         stop a headless run after S seconds of game time (60)\n"
         "  --screenshot FILE   with --headless: write a PNG of the last frame\n"
         "  --stage N           start at stage N, after the launch scene as usual (1)\n"
         "  --now TIME          the device's local time at launch, YYYY-MM-DDTHH:MM:SS (the real clock)\n"
         "exit status: 0 finished and every expect held, 1 an expect failed or a wait_for timed out,\n"
         "             2 bad input (option, scenario, scene or asset file)\n";
}

}  // namespace ck
