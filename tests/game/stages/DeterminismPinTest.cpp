// The determinism pin: one short scripted kick on stage 1, on the fixed headless clock, whose event stream
// is compared line by line with the committed expectation in pins/. Any change that makes the same run
// come out differently (a physics constant, the step, the order of updates, a kick formula) fails here.
//
// When a change is meant to alter the run, regenerate the expectation and commit it with the change:
//
//     CK_UPDATE_PINS=1 ctest --test-dir build -R DeterminismPin
//
// then look at the diff of tests/game/stages/pins/ before committing: it shows what the change did.
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/CurvekickRun.h"
#include "tests/support/NoLoginBonus.h"
#include "tests/support/TempFolder.h"

namespace {

using nlohmann::json;

const std::string kPin = std::string(CK_STAGE_PINS) + "/stage1_kick.jsonl";

/// The pinned form of a run: every event but the log, and each snapshot cut down to the bodies that move
/// (objects with a Rigidbody, by path and position), so a new decoration in the stage does not move the
/// pin while anything the physics does still does.
std::string Pinned(const ck::test::CurvekickRun& r) {
  std::string text;
  for (json e : r.events) {
    if (e["type"] == "log") continue;
    if (e["type"] == "snapshot") {
      json bodies = json::array();
      for (const json& o : e["objects"]) {
        const json& components = o["components"];
        if (std::find(components.begin(), components.end(), "Rigidbody") != components.end())
          bodies.push_back({{"path", o["path"]}, {"position", o["position"]}});
      }
      e["objects"] = bodies;
    }
    text += e.dump() + "\n";
  }
  return text;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(DeterminismPinTest, AScriptedKickOnStage1GivesThePinnedStream) {
  ck::test::TempFolder folder;
  const ck::test::CurvekickRun r = ck::test::RunCurvekick(
      CK_CURVEKICK_BINARY,
      ck::test::WithoutLoginBonus({"--headless", "--assets", CK_STAGE_ASSETS, "--scenario",
                                   std::string(CK_STAGE_SCENARIOS) + "/determinism_pin.json", "--events",
                                   "-"}),
      folder.path());
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  ASSERT_FALSE(r.OfType("kick").empty());
  ASSERT_FALSE(r.OfType("goal").empty());
  const std::string actual = Pinned(r);

  const char* update = std::getenv("CK_UPDATE_PINS");
  if (update && std::string(update) == "1") {
    std::ofstream(kPin, std::ios::binary) << actual;
    GTEST_SKIP() << "rewrote " << kPin << ": review its diff and commit it";
  }

  const std::string expected = ck::test::ReadFile(kPin);
  ASSERT_FALSE(expected.empty()) << kPin << " is missing: run CK_UPDATE_PINS=1 ctest -R DeterminismPin";
  const auto want = Lines(expected), got = Lines(actual);
  for (std::size_t i = 0; i < std::max(want.size(), got.size()); ++i) {
    const std::string w = i < want.size() ? want[i] : "(no line)", g = i < got.size() ? got[i] : "(no line)";
    ASSERT_EQ(w, g) << "the run left the pin at line " << i + 1 << " of " << kPin
                    << "; if the change is meant, update the pin: CK_UPDATE_PINS=1 ctest -R DeterminismPin";
  }
}

}  // namespace
