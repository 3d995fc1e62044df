/*
 * Decides for each stage whether some drag clears it, and leaves the proof on disk. Run validates
 * the assets first, then takes the stages one at a time: SearchStage probes the launch, hands
 * StageSearch a callback that plays batches of drags in the pool, and returns a verdict. Run turns
 * that verdict into a replay file, a report entry and a progress line. The report is written once,
 * after the last stage, so an exception on the way leaves no new report.
 */
#include "apps/curvekick/CheckStages.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <thread>

#include <nlohmann/json.hpp>

#include "apps/curvekick/CheckScenes.h"
#include "apps/curvekick/StageSearch.h"
#include "apps/curvekick/StageTrial.h"
#include "apps/curvekick/TrialPool.h"
#include "apps/curvekick/UsageError.h"
#include "engine/core/Errors.h"
#include "engine/scene/Assets.h"

namespace ck {

namespace {

using json = nlohmann::ordered_json;
namespace fs = std::filesystem;

std::string FileName(int stage) {
  // The width in %02d is a minimum: stage 3 gives stage-03.json and stage 100 gives
  // stage-100.json. The longest int still fits in the buffer.
  char name[32];
  std::snprintf(name, sizeof name, "stage-%02d.json", stage);
  return name;
}

void Write(const fs::path& file, const json& value) {
  std::ofstream f(file, std::ios::binary | std::ios::trunc);
  f << value.dump(2) << '\n';
  if (!f) throw UsageError(file.string() + ": cannot write");
}

// Rounds to one decimal of a percent: a share of 0.1234 becomes 123.4, rounds to 123 and gives
// 12.3.
double Percent(double share) { return std::round(share * 1000.0) / 10.0; }

/// Plays the stage's drags, each in a child; a child that crashed or hung is a try that missed.
StageVerdict SearchStage(int stage, const CommandLine& options, const TrialPool& pool) {
  StageDrag base;
  base.stage = stage;
  // The probe runs in a child as well, so a launch that crashes or hangs becomes this stage's
  // reason and the remaining stages are still checked.
  const TrialPool::Outcome probe =
      pool.Run(1, [&](std::size_t) { return StageTrial::Probe(base, options.assets); }).front();
  StageVerdict failed;
  if (!probe.finished) {
    failed.reason = "the stage's launch " + probe.failure;
    return failed;
  }
  const nlohmann::json found = nlohmann::json::parse(probe.output);
  if (found.contains("error")) {
    failed.reason = found["error"].get<std::string>();
    return failed;
  }
  // The drags start at the ball the probe found. This has to be set before the first search, and
  // before `base` is copied for the tapping search below.
  base.from = {found["ball"][0].get<float>(), found["ball"][1].get<float>()};

  const StageSearch::Evaluate evaluate = [&](const std::vector<StageDrag>& drags) {
    const auto outcomes =
        pool.Run(drags.size(), [&](std::size_t i) { return StageTrial::Play(drags[i], options.assets); });
    std::vector<TrialResult> results;
    // An outcome that did not finish still adds an entry, with only its reason filled in, so the
    // results keep the length and order of the outcomes.
    for (const TrialPool::Outcome& o : outcomes) {
      TrialResult r;
      if (o.finished)
        r = TrialResult::FromJson(nlohmann::json::parse(o.output));
      else
        r.reason = "the try " + o.failure;
      results.push_back(r);
    }
    return results;
  };
  StageVerdict verdict = StageSearch::Search(base, evaluate);
  // Figures that take taps may have to be tapped out of the way first: the search is made once more
  // with every such figure tapped, and the way that clears more of the grid is the stage's.
  if (found["tappable"].empty()) return verdict;
  StageDrag tapping = base;
  // Taps on one figure follow each other: with paths A and B and two taps each, the list would be
  // A, A, B, B.
  for (const auto& path : found["tappable"])
    for (int i = 0; i < StageDrag::kTapsEach; ++i) tapping.taps.push_back(path.get<std::string>());
  StageVerdict tapped = StageSearch::Search(tapping, evaluate);
  // Summed before the verdict may be replaced, because the assignment below overwrites its own
  // count. The report then shows the tries of both searches.
  const int trials = verdict.trials + tapped.trials;
  // Only a strictly larger share wins, so a tie keeps the way without taps. When neither search
  // clears the stage, the reason from the first one stays.
  if (tapped.clearable && (!verdict.clearable || tapped.share() > verdict.share())) verdict = tapped;
  verdict.trials = trials;
  return verdict;
}

json Entry(int stage, const std::string& scene, const StageVerdict& v) {
  json e = {{"stage", stage},
            {"scene", scene},
            {"clearable", v.clearable},
            {"share", std::round(v.share() * 1000.0) / 1000.0},
            {"window_px", v.window},
            {"grid_clears", v.gridClears},
            {"grid_trials", v.gridTrials},
            {"trials", v.trials},
            {"waits", v.waits}};
  // An entry carries either `drag` and `replay` or a `reason`, never both; a reader can tell them
  // apart by which key is there.
  if (v.drag) {
    const glm::vec2 to = v.drag->to();
    e["drag"] = {{"wait", v.drag->wait},
                 {"from", {v.drag->from.x, v.drag->from.y}},
                 {"to", {to.x, to.y}},
                 {"travel", v.drag->travel},
                 {"taps", v.drag->taps}};
    e["replay"] = FileName(stage);
  } else {
    e["reason"] = v.reason;
  }
  return e;
}

}  // namespace

int CheckStages::Run(const CommandLine& options, std::ostream& out, std::ostream& err) {
  if (const auto problem = CheckScenes::Check(options.assets)) throw LoadError(*problem);
  const std::vector<std::string> scenes = Assets::List("scenes", ".json");
  // The first scene is the launch scene, so four files make three stages and stage N sits at index
  // N in the list. The check above guarantees at least one stage.
  const int stages = static_cast<int>(scenes.size()) - 1;
  if (options.stage && *options.stage > stages)
    throw UsageError("stage " + std::to_string(*options.stage) + " is beyond the build list: it has " +
                     std::to_string(stages) + (stages == 1 ? " stage" : " stages"));
  const fs::path folder = options.out.value_or(kDefaultOut);
  std::error_code ec;
  // The error code is not looked at: the is_directory test decides, and it accepts a folder that
  // was already there.
  fs::create_directories(folder, ec);
  if (!fs::is_directory(folder)) throw UsageError(folder.string() + ": cannot make the out folder");

  // hardware_concurrency() may return 0 when the core count is unknown, hence the floor of one
  // job.
  const int jobs = options.jobs.value_or(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
  const TrialPool pool(jobs, kTrialTimeoutSeconds);
  const int first = options.stage.value_or(1), last = options.stage.value_or(stages);

  json report = {{"stages", json::array()}};
  int unclearable = 0;
  for (int stage = first; stage <= last; ++stage) {
    const std::string scene = fs::path(scenes[static_cast<std::size_t>(stage)]).filename().string();
    err << "check-stages: stage " << stage << " of " << stages << " (" << scene << ")..." << std::flush;
    const StageVerdict v = SearchStage(stage, options, pool);
    const fs::path replay = folder / FileName(stage);
    if (v.drag) {
      Write(replay, v.drag->Scenario());
    } else {
      fs::remove(replay, ec);  // an old replay would claim a clear this run did not find
      ++unclearable;
    }
    report["stages"].push_back(Entry(stage, scene, v));
    // A clearable verdict has to carry a drag, since this branch dereferences it.
    if (v.clearable)
      err << " clearable: " << v.drag->Describe() << "; " << Percent(v.share()) << "% of " << v.gridTrials
          << " grid drags clear, window " << v.window << " px, " << v.trials << " tries\n";
    else
      err << " NOT clearable in " << v.trials << " tries: " << v.reason << '\n';
  }
  report["clearable"] = unclearable == 0;
  Write(folder / "report.json", report);
  const int checked = last - first + 1;
  if (unclearable == 0)
    out << "check-stages: " << checked << (checked == 1 ? " stage" : " stages") << " clearable; replays in "
        << folder.string() << "\n";
  else
    out << "check-stages: " << unclearable << " of " << checked << (checked == 1 ? " stage" : " stages")
        << " cannot be cleared; see " << (folder / "report.json").string() << "\n";
  return unclearable == 0 ? 0 : 1;
}

}  // namespace ck
