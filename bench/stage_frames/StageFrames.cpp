// Frame cost of every stage in the build list, played headless through its clearing drag as a player
// would: the game's own session, the real input path and the fixed 1/60 s frame, without drawing.
//
// The drag of each stage comes from clearings.json (the stage tests' drags, by the end of the scene
// file's name), else from a
// scenario in a --scenarios folder that starts with that stage's number ("stage": N, as the stage checker
// writes them), else the stage idles 10 s and says so. Prints one line per stage: frames played on the
// stage, the frame that loaded it, mean, 99th percentile and worst frame in microseconds, and whether
// the drag cleared it; then a summary line naming the heaviest stage. Wall times: load the machine
// lightly when comparing runs.
//
//     stage_frames [--scenarios DIR]... [--only FILE-END]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/curvekick/Scenario.h"
#include "apps/curvekick/ScenarioRunner.h"
#include "apps/curvekick/Session.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/MainLoop.h"
#include "engine/scene/SceneManager.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kIdle = R"({"steps": [{"wait_for": {"screen": "Game"}, "timeout": 5}, {"wait": 10}]})";
// The save the stage tests launch with: the login bonus was taken an hour ago, so no wheel opens.
constexpr const char* kSave =
    R"({"isOffSE":false,"isOffVibration":false,"coinCount":0,"receivedLoginBonusUserDateTime":)"
    R"({"year":2026,"month":6,"day":1,"hour":9,"minute":0,"second":0}})";

// A drag of `dx` pixels sideways after `wait` seconds of play, as the mechanism stages' test plays it.
ck::Scenario TimedDrag(int stage, double wait, int dx) {
  const json scenario = {{"now", "2026-06-01T10:00:00"},
                         {"data", {{"save", kSave}}},
                         {"steps",
                          {{{"wait_for", {{"screen", "Splash"}}}, {"timeout", 1}},
                           {{"wait_for", {{"screen", "Game"}, {"stage", stage}}}, {"timeout", 6}},
                           {{"wait", wait}},
                           {{"drag", {{"from", {540, 600}}, {"to", {540 + dx, 760}}, {"seconds", 0.4}}}},
                           {{"wait_for", {{"screen", "Clear"}}}, {"timeout", 5}}}}};
  return ck::Scenario::Parse(scenario.dump(), "timed drag");
}

struct StageRun {
  std::string file;
  std::string drag;  // where the drag came from
  bool hasDrag = true;
  int frames = 0;
  double loadUs = 0, meanUs = 0, p99Us = 0, maxUs = 0;
  bool cleared = false;
};

std::vector<std::string> BuildList() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(fs::path(CK_SOURCE_ASSETS) / "scenes"))
    if (entry.path().extension() == ".json") names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Scenarios that start with a stage number, by that number.
std::map<int, std::string> NumberedScenarios(const std::vector<std::string>& folders) {
  std::map<int, std::string> found;
  for (const std::string& folder : folders)
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      if (entry.path().extension() != ".json") continue;
      std::ifstream in(entry.path());
      const json j = json::parse(in, nullptr, false);
      if (j.is_object() && j.contains("stage") && j["stage"].is_number_integer())
        found.emplace(j["stage"].get<int>(), entry.path().string());
    }
  return found;
}

StageRun Play(int stage, const std::string& file, const ck::Scenario& scenario, std::string drag) {
  ck::Session::Desc desc;
  desc.memoryStore = true;
  desc.stage = stage;
  desc.data = scenario.data;
  desc.now = scenario.now;
  if (scenario.seed) desc.seed = *scenario.seed;
  ck::Session session(desc);
  session.Launch();
  ck::ScenarioRunner runner(scenario.steps, session.engine().world(), session.Queries());
  ck::SceneManager& scenes = ck::SceneManager::Instance();

  StageRun run{file, std::move(drag)};
  std::vector<double> frames;
  bool onStage = scenes.activeSceneBuildIndex() == stage;
  while (runner.BeforeFrame()) {
    const auto start = std::chrono::steady_clock::now();
    session.engine().Frame(ck::MainLoop::kHeadlessFrameSeconds);
    const double us =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    if (onStage) {
      frames.push_back(us);
    } else if (scenes.activeSceneBuildIndex() == stage) {
      run.loadUs = us;  // the frame whose end loaded the stage
      onStage = true;
    }
  }
  run.cleared = runner.finished() && !runner.failed();
  run.frames = static_cast<int>(frames.size());
  if (!frames.empty()) {
    double total = 0;
    for (double f : frames) total += f;
    run.meanUs = total / static_cast<double>(frames.size());
    std::sort(frames.begin(), frames.end());
    run.p99Us = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
    run.maxUs = frames.back();
  }
  return run;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> folders;
  std::string only;  // play only the stages whose file ends so (for a profile of one stage)
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--scenarios" && i + 1 < argc) {
      folders.emplace_back(argv[++i]);
    } else if (arg == "--only" && i + 1 < argc) {
      only = argv[++i];
    } else {
      std::fprintf(
          stderr,
          "stage_frames: unknown argument %s (usage: stage_frames [--scenarios DIR]... [--only FILE-END])\n",
          arg.c_str());
      return 2;
    }
  }
  ck::Log::SetStderr(false);
  const fs::path root = fs::path(CK_SOURCE_ASSETS).parent_path();
  std::ifstream in(root / "bench/stage_frames/clearings.json");
  const json table = json::parse(in)["stages"];
  const std::map<int, std::string> numbered = NumberedScenarios(folders);

  const std::vector<std::string> scenes = BuildList();
  std::vector<StageRun> runs;
  for (int stage = 1; stage < static_cast<int>(scenes.size()); ++stage) {
    const std::string& file = scenes[static_cast<std::size_t>(stage)];
    if (!file.ends_with(only)) continue;
    std::optional<ck::Scenario> scenario;
    std::string drag = "none: idles 10 s";
    const auto entry = std::find_if(table.items().begin(), table.items().end(),
                                    [&](const auto& item) { return file.ends_with(item.key()); });
    if (entry != table.items().end() && entry.value().is_string()) {
      drag = entry.value().get<std::string>();
      scenario = ck::Scenario::Load((root / drag).string());
    } else if (entry != table.items().end()) {
      const double wait = entry.value().at("wait").get<double>();
      const int dx = entry.value().at("dx").get<int>();
      drag = "wait " + std::to_string(wait).substr(0, 3) + " s, dx " + std::to_string(dx);
      scenario = TimedDrag(stage, wait, dx);
    } else if (const auto at = numbered.find(stage); at != numbered.end()) {
      drag = at->second;
      scenario = ck::Scenario::Load(drag);
    } else {
      scenario = ck::Scenario::Parse(kIdle, "idle");
    }
    StageRun& r = runs.emplace_back(Play(stage, file, *scenario, drag));
    r.hasDrag = drag.rfind("none", 0) != 0;
    std::printf(
        "stage-frames: stage=%d file=%s frames=%d load_us=%.0f mean_us=%.1f p99_us=%.1f max_us=%.1f "
        "cleared=%s drag=%s\n",
        stage, r.file.c_str(), r.frames, r.loadUs, r.meanUs, r.p99Us, r.maxUs,
        !r.hasDrag  ? "-"
        : r.cleared ? "yes"
                    : "NO",
        r.drag.c_str());
    std::fflush(stdout);
  }
  if (runs.empty()) return 1;
  const auto heaviest = std::max_element(
      runs.begin(), runs.end(), [](const StageRun& a, const StageRun& b) { return a.meanUs < b.meanUs; });
  const long long cleared =
      std::count_if(runs.begin(), runs.end(), [](const StageRun& r) { return r.hasDrag && r.cleared; });
  const long long undragged =
      std::count_if(runs.begin(), runs.end(), [](const StageRun& r) { return !r.hasDrag; });
  std::printf(
      "stage-frames: stages=%zu cleared=%lld without_drag=%lld heaviest=%s mean_us=%.1f p99_us=%.1f "
      "max_us=%.1f\n",
      runs.size(), cleared, undragged, heaviest->file.c_str(), heaviest->meanUs, heaviest->p99Us,
      heaviest->maxUs);
  // A drag that no longer clears its stage is a fault to look at, not a figure.
  return cleared + undragged == static_cast<long long>(runs.size()) ? 0 : 1;
  return 0;
}
