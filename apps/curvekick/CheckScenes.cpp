/*
 * Points the asset roots at the chosen folder, registers the components and counts the scenes,
 * then leaves the validation to SceneManager; the roots stay set afterwards, and CheckStages::Run
 * lists its scenes from them.
 */
#include "apps/curvekick/CheckScenes.h"

#include <filesystem>

#include "engine/scene/Assets.h"
#include "engine/scene/SceneManager.h"
#include "game/RegisterAllComponents.h"

namespace ck {

std::optional<std::string> CheckScenes::Check(const std::optional<std::string>& assets) {
  if (assets) {
    if (!std::filesystem::is_directory(*assets)) return *assets + ": no such assets folder";
    Assets::SetRoots({*assets, CK_GENERATED_ASSETS});
  }
  curvekick::RegisterAllComponents();
  const std::string root = Assets::Roots().empty() ? std::string("assets") : Assets::Roots().front().string();

  const std::vector<std::string> scenes = Assets::List("scenes", ".json");
  if (scenes.empty())
    return root + "/scenes: no scene files: the build list needs a launch scene and a stage";
  // An empty list has already returned, so front() has an element here.
  if (scenes.size() < 2)
    return Assets::Display(Assets::Resolve(scenes.front())) +
           ": the build list has no stage scene after the launch scene";
  return SceneManager::ValidateAll(root);
}

}  // namespace ck
