#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/CurvekickRun.h"
#include "tests/support/NoLoginBonus.h"
#include "tests/support/StageFiles.h"

namespace ck::test {

/// Plays one stage of an assets folder through the real binary and the real input path: headless, started
/// with --stage, driven by a scenario's drags and taps, its events on standard output and no login wheel.
/// Each run gets a data folder of its own under `folder`, so no run sees what an earlier one stored.
class StagePlayer {
 public:
  StagePlayer(std::string binary, std::filesystem::path assets, std::filesystem::path folder)
      : binary_(std::move(binary)), assets_(std::move(assets)), folder_(std::move(folder)) {}

  /// The number of the stage whose scene file is "NN_<name>.json".
  int Number(const std::string& name) const {
    return StageOf(assets_, std::string("_").append(name).append(".json"));
  }

  /// Runs `scenario` on stage `stage`.
  CurvekickRun Play(int stage, const std::filesystem::path& scenario) {
    const std::filesystem::path data = folder_ / std::string("data").append(std::to_string(runs_++));
    return RunCurvekick(
        binary_,
        WithoutLoginBonus({"--headless", "--assets", assets_.string(), "--data-dir", data.string(), "--stage",
                           std::to_string(stage), "--scenario", scenario.string(), "--events", "-"}),
        folder_);
  }
  /// Runs `scenario` on the stage whose scene file is "NN_<name>.json".
  CurvekickRun Play(const std::string& name, const std::filesystem::path& scenario) {
    return Play(Number(name), scenario);
  }

 private:
  std::string binary_;
  std::filesystem::path assets_, folder_;
  int runs_ = 0;
};

}  // namespace ck::test
