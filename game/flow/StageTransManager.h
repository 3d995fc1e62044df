#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace curvekick {

/// The stage number of the current run and the scene loads it turns into. Build index 0 is the launch
/// scene; in a multi-scene build stage n is build index n, in a single-scene build the one stage is build
/// index 1. Not attached to any scene: it lives for the whole process, and the stage number is not saved.
class StageTransManager {
 public:
  /// The one instance.
  static StageTransManager& i();

  std::int32_t currentStageNum = 1;  ///< the stage being played, from 1
  std::int32_t lastStageNum = 0;     ///< the highest stage number; 0 until the launch sets it
  bool isMultiScene = false;         ///< every stage is a scene of its own
  std::int32_t launchStageNum = 1;   ///< the stage the launch goes on to (the app's --stage)

  /// The stage number.
  std::int32_t CurrentStageNum() const { return currentStageNum; }
  /// Stores `value` clamped to 1..lastStageNum (the lower bound is tested first).
  void SetCurrentStageNum(std::int32_t value);

  /// Why a build of `sceneCount` scenes cannot be played (it needs the launch scene and at least one
  /// stage scene after it), or nothing when it can. The app checks its build list with this before launch.
  static std::optional<std::string> CheckBuild(int sceneCount);

  /// Sets the layout and the range at launch; in a multi-scene build the range ends at the number of
  /// scenes in the build minus 1. Loads nothing. Throws ck::LoadError (after setting the range) when the
  /// build has no stage scene, in either layout.
  void LoadStageOnAppLaunch(bool isMultiScene, std::int32_t startStageNum, std::int32_t lastStageNum);
  /// Advances the stage number (the last stage repeats) and loads it.
  void LoadNextStage();
  /// Stops every running tween without completing it and loads the current stage's scene at the end of
  /// the frame. Throws ck::LoadError when the build has no stage scene after the launch scene: the launch
  /// scene is never loaded as a stage.
  void ReLoadStage();
  /// One display string per stage, "<n>  <scene file name>" ("<n>  " in a single-scene build).
  std::vector<std::string> GetStageNames() const;

  /// The build index the current stage loads from.
  int StageBuildIndex() const { return isMultiScene ? currentStageNum : 1; }

 private:
  std::int32_t Clamp(std::int32_t value) const;

  friend class ProcessState;  // resets the one instance
  static StageTransManager _i;
};

}  // namespace curvekick
