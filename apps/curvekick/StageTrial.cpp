/*
 * Plays a drag's scenario headless and boils the run down to one line of JSON text. Trial and
 * probe work alike: a listener on the event stream is set up first, the run is played, and its
 * status then decides between success and failure, with the collected events supplying the
 * explanation. The trial plays the whole drag, while the probe plays only the launch and inspects
 * the session's world through a callback.
 */
#include "apps/curvekick/StageTrial.h"

#include <cmath>

#include "apps/curvekick/HeadlessRun.h"
#include "apps/curvekick/Scenario.h"
#include "apps/curvekick/SceneSnapshot.h"
#include "apps/curvekick/ScreenPoint.h"
#include "apps/curvekick/Session.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/EventStream.h"
#include "engine/platform/ScenarioProbe.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiQuery.h"

namespace ck {

namespace {

using json = nlohmann::json;

CommandLine Options(const std::optional<std::string>& assets) {
  CommandLine options;
  options.headless = true;
  options.assets = assets;
  return options;
}

/// Keeps the events a trial is judged by while it lives.
class TrialEvents {
 public:
  // The stream's callback holds `this`, so the object has to outlive the run and must not be
  // copied; both callers create it before they start playing.
  TrialEvents() {
    Log::SetStderr(false);
    EventStream::Open([this](const std::string& line) { Take(line); });
  }
  ~TrialEvents() { EventStream::Close(); }
  TrialEvents(const TrialEvents&) = delete;
  TrialEvents& operator=(const TrialEvents&) = delete;

  TrialResult result;
  std::string firstError;  // the first error in the log

 private:
  // Events are recognised by exact text in the raw line, so the match relies on the stream writing
  // no space after the colons.
  void Take(const std::string& line) {
    // Only a few kinds matter; most lines are skipped without parsing them.
    const bool kick = line.find("\"type\":\"kick\"") != std::string::npos;
    const bool goal = line.find("\"type\":\"goal\"") != std::string::npos;
    const bool failed = line.find("\"type\":\"expect_failed\"") != std::string::npos;
    const bool error = line.find("\"level\":\"error\"") != std::string::npos;
    if (!kick && !goal && !failed && !error) return;
    const json e = json::parse(line);
    if (kick) ++result.kicks;
    // -1 means no goal yet, so a later goal does not move the frame.
    if (goal && result.clearFrame < 0) result.clearFrame = e["frame"].get<long long>();
    if (failed && result.reason.empty())
      result.reason = "expected " + e["condition"].dump() + ", got " + e["actual"].dump();
    if (error && firstError.empty()) firstError = e["message"].get<std::string>();
  }
};

}  // namespace

json TrialResult::ToJson() const {
  return {{"cleared", cleared}, {"kicks", kicks}, {"clear_frame", clearFrame}, {"reason", reason}};
}

// `at` throws on a missing key, so the keys here have to stay the same as those ToJson writes.
TrialResult TrialResult::FromJson(const json& j) {
  TrialResult r;
  r.cleared = j.at("cleared").get<bool>();
  r.kicks = j.at("kicks").get<int>();
  r.clearFrame = j.at("clear_frame").get<long long>();
  r.reason = j.at("reason").get<std::string>();
  return r;
}

std::string StageTrial::Play(const StageDrag& drag, const std::optional<std::string>& assets) {
  TrialEvents events;
  const int status =
      HeadlessRun::Play(Options(assets), Scenario::Parse(drag.Scenario().dump(), "trial scenario"));
  TrialResult& r = events.result;
  // Only the run's status decides; a result can carry a goal frame and still not be cleared.
  r.cleared = status == 0;
  if (r.cleared) r.reason.clear();
  // A failure needs some reason text, because StageSearch tallies the reasons to explain a stage
  // that nothing clears.
  if (!r.cleared && r.reason.empty()) r.reason = "the run failed";
  if (!r.cleared && !events.firstError.empty()) r.reason += " (first error: " + events.firstError + ")";
  return r.ToJson().dump();
}

std::string StageTrial::Probe(const StageDrag& drag, const std::optional<std::string>& assets) {
  TrialEvents events;
  std::optional<glm::vec2> ball;
  json tappable = json::array();
  // Copies out a position and path strings instead of object pointers, so nothing kept here refers
  // to the session after the run.
  const auto look = [&](Session& session) {
    const World& world = session.engine().world();
    if (GameObject* o = world.FindWithTag("SoccerBall")) ball = ScreenPoint::Of(*o);
    for (const GameObject* o : world.InHierarchyOrder()) {
      if (!o->activeInHierarchy() || UiQuery::Describe(*o) || !ScreenPoint::Of(*o)) continue;
      for (const auto& c : o->components())
        if (dynamic_cast<const IPointerClickHandler*>(c.get())) {
          // Stopping at the first handler lists an object once even if several of its components
          // take clicks.
          tappable.push_back(SceneSnapshot::PathOf(*o));
          break;
        }
    }
  };
  const int status = HeadlessRun::Play(Options(assets),
                                       Scenario::Parse(drag.LaunchScenario().dump(), "probe scenario"), look);
  // Tested before the ball, so that a failed launch is not reported as a stage without one.
  if (status != 0)
    return json{{"error", "the stage's Game screen never showed: " + events.result.reason}}.dump();
  if (!ball) return json{{"error", "the stage has no ball (tag SoccerBall) in front of the camera"}}.dump();
  return json{{"ball", {std::round(ball->x), std::round(ball->y)}}, {"tappable", tappable}}.dump();
}

}  // namespace ck
