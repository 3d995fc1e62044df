/*
 * Keeps the stage number within its range and turns it into scene loads. LoadStageOnAppLaunch has
 * to run first, because it sets the range and the layout that the other methods read.
 * LoadNextStage moves the number and hands over to ReLoadStage, the one place here that loads a
 * scene.
 */
#include "game/flow/StageTransManager.h"

#include <filesystem>

#include "engine/core/Errors.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"

namespace curvekick {

StageTransManager StageTransManager::_i;

StageTransManager& StageTransManager::i() { return _i; }

// With lastStageNum 3, a value of 0 gives 1 and a value of 4 gives 3.
std::int32_t StageTransManager::Clamp(std::int32_t value) const {
  if (value < 1) return 1;
  if (value > lastStageNum) return lastStageNum;
  return value;
}

void StageTransManager::SetCurrentStageNum(std::int32_t value) { currentStageNum = Clamp(value); }

std::optional<std::string> StageTransManager::CheckBuild(int sceneCount) {
  if (sceneCount >= 2) return std::nullopt;
  return "the build list has " + std::to_string(sceneCount) + (sceneCount == 1 ? " scene" : " scenes") +
         ": a stage scene must follow the launch scene";
}

void StageTransManager::LoadStageOnAppLaunch(bool multiScene, std::int32_t startStageNum, std::int32_t last) {
  const int sceneCount = ck::SceneManager::Instance().sceneCountInBuildSettings();
  isMultiScene = multiScene;
  // Four scenes in the build give stages 1 to 3; the caller's `last` is then ignored.
  if (multiScene) last = sceneCount - 1;
  lastStageNum = last;
  // Clamp reads lastStageNum, so the range must be stored before this line.
  currentStageNum = Clamp(startStageNum);
  if (auto error = CheckBuild(sceneCount)) throw ck::LoadError(*error);
}

void StageTransManager::LoadNextStage() {
  SetCurrentStageNum(currentStageNum + 1);
  ReLoadStage();
}

void StageTransManager::ReLoadStage() {
  ck::SceneManager& scenes = ck::SceneManager::Instance();
  const int buildIndex = StageBuildIndex();
  if (buildIndex < 1 || buildIndex >= scenes.sceneCountInBuildSettings())
    throw ck::LoadError(CheckBuild(scenes.sceneCountInBuildSettings())
                            .value_or("no stage scene at build index " + std::to_string(buildIndex)));
  // Comes after the index check, so a throw leaves the running tweens untouched.
  ck::Tweens::KillAll();
  scenes.LoadScene(buildIndex);
}

std::vector<std::string> StageTransManager::GetStageNames() const {
  std::vector<std::string> names;
  for (std::int32_t n = 1; n <= lastStageNum; ++n) {
    std::string name = std::to_string(n) + "  ";
    if (isMultiScene)
      name +=
          std::filesystem::path(ck::SceneManager::Instance().GetScenePathByBuildIndex(n)).filename().string();
    names.push_back(std::move(name));
  }
  return names;
}

}  // namespace curvekick
