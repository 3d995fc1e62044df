/*
 * Reads the arguments from left to right into a CommandLine and refuses whatever does not fit the
 * chosen command. A leading check-scenes or check-stages picks the command; otherwise it is play.
 * The order of the branches in Parse says who may use an option: those before a command's refusal
 * are open to it, and those after it are not. Rules about pairs of options wait until the loop is
 * over. Fields left empty mean "not given", so the code that runs the command picks the default.
 */
#include "apps/curvekick/CommandLine.h"

#include <charconv>
#include <cmath>

#include "apps/curvekick/UsageError.h"

namespace ck {

namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
  // from_chars skips no leading spaces and stops at the first character that does not fit, so the
  // end test refuses "12px". Empty text and a number too large for T come back as an error code.
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

}  // namespace

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
  CommandLine cl;
  std::size_t i = 0;
  // The command word counts only as the first argument; anywhere else it ends up as an unknown
  // option. Starting at 1 keeps the loop from reading it again.
  if (!args.empty() && args[0] == "check-scenes") {
    cl.command = Command::CheckScenes;
    i = 1;
  } else if (!args.empty() && args[0] == "check-stages") {
    cl.command = Command::CheckStages;
    i = 1;
  }
  // Moves `i` onto the value, and the loop's own step then goes past it. For "--seed 7" at index
  // 0, `i` becomes 1, "7" is returned and the next option is read at 2.
  auto value = [&](const std::string& option) -> const std::string& {
    if (i + 1 >= args.size()) throw UsageError("option " + option + " needs a value");
    return args[++i];
  };
  for (; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Worked out anew on each pass because --help changes the command. Parsing goes on after it,
    // so an unknown option later in the line still throws.
    const bool checkingScenes = cl.command == Command::CheckScenes;
    const bool checkingStages = cl.command == Command::CheckStages;
    if (a == "--help" || a == "-h") {
      cl.command = Command::Help;
    } else if (a == "--assets") {
      // Tested before the check-scenes refusal, which makes it the one option with a value that
      // all commands share.
      cl.assets = value(a);
    } else if (checkingScenes) {
      throw UsageError("check-scenes takes only --assets DIR, not " + a);
    } else if (a == "--stage") {
      const std::string& v = value(a);
      int stage = 0;
      // Only the lower bound can be tested here; how many stages exist is known once the assets
      // are listed, and CheckStages::Run tests against that.
      if (!ParseNumber(v, stage) || stage < 1)
        throw UsageError("--stage expects a stage number from 1, got \"" + v + "\"");
      cl.stage = stage;
    } else if (checkingStages && a == "--jobs") {
      const std::string& v = value(a);
      int jobs = 0;
      if (!ParseNumber(v, jobs) || jobs < 1 || jobs > 1024)
        throw UsageError("--jobs expects a number of tries at once from 1 to 1024, got \"" + v + "\"");
      cl.jobs = jobs;
    } else if (checkingStages && a == "--out") {
      cl.out = value(a);
    } else if (checkingStages) {
      throw UsageError("check-stages takes only --assets DIR, --stage N, --jobs J and --out DIR, not " + a);
    } else if (a == "--headless") {
      cl.headless = true;
    } else if (a == "--screen") {
      const std::string& v = value(a);
      const auto x = v.find('x');
      int w = 0, h = 0;
      // The test for a missing x must come first, since npos + 1 wraps to 0 and would read the
      // whole text as the height. "1080x1920" splits at index 4; "1080x1920x2" fails because
      // "1920x2" is not a number.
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
      // The unsigned 32-bit type sets the range: both "-1" and 4294967296 are refused.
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
      // from_chars also accepts "inf" and "nan", which the finite test turns away. Zero is
      // allowed.
      if (!ParseNumber(v, s) || !std::isfinite(s) || s < 0)
        throw UsageError("--seconds expects a number of seconds >= 0, got \"" + v + "\"");
      cl.seconds = s;
    } else if (a == "--screenshot") {
      cl.screenshot = value(a);
    } else if (a == "--record") {
      cl.record = value(a);
    } else if (a == "--now") {
      const std::string& v = value(a);
      cl.now = DeviceClock::Parse(v);
      if (!cl.now)
        throw UsageError("--now expects a local date and time YYYY-MM-DDTHH:MM:SS, got \"" + v + "\"");
    } else {
      throw UsageError("unknown option " + a + " (see curvekick --help)");
    }
  }
  // Tested after the loop so that --scenario may stand before --headless. With --help the command
  // is no longer play, and these rules do not apply.
  if (cl.command == Command::Play && !cl.headless) {
    if (cl.scenario) throw UsageError("--scenario needs --headless");
    if (cl.screenshot) throw UsageError("--screenshot needs --headless");
  }
  if (cl.command == Command::Play && cl.headless && cl.record) {
    throw UsageError("--record records play in a window; a headless run is already a scenario");
  }
  return cl;
}

std::string CommandLine::Usage() {
  // Values in brackets at the end of a line are defaults kept elsewhere: 60 is
  // HeadlessRun::kDefaultSeconds and ./check-stages is CheckStages::kDefaultOut. Change them
  // together.
  return "usage:\n"
         "  curvekick [options]                     play in a window\n"
         "  curvekick --headless [options]          no window: fixed 1/60 s frames, seeded randomness\n"
         "  curvekick check-scenes [--assets DIR]   validate every scene, prefab and data asset\n"
         "  curvekick check-stages [--assets DIR] [--stage N] [--jobs J] [--out DIR]\n"
         "                                          prove every stage (or stage N) clearable; a replay\n"
         "                                          scenario per stage and report.json in DIR\n"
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
         "  --record FILE       in a window: write what the player did as a scenario that replays headless\n"
         "  --jobs J            check-stages: tries at once (the machine's cores)\n"
         "  --out DIR           check-stages: where the replays and report.json go (./check-stages)\n"
         "exit status: 0 finished and every expect held (check-stages: every stage clearable), 1 an expect\n"
         "             failed or a wait_for timed out (check-stages: a stage cannot be cleared),\n"
         "             2 bad input (option, scenario, scene or asset file)\n";
}

}  // namespace ck
