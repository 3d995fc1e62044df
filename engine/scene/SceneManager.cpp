/*
 * Keeps an ordered list of scene files and swaps the world's contents for one of them, either at
 * once or at the end of the frame. LoadScene only checks and records an index; OnEndOfFrame takes
 * it, clears the request and runs LoadSceneNow, turning an exception into stored error text. A
 * direct LoadSceneNow call lets such exceptions reach its caller. ValidateAll stands apart: it
 * swaps the shared asset roots for the length of the check and touches no manager's state.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"

namespace ck {

SceneManager& SceneManager::Instance() {
  SceneManager* manager = Engine::Current().GetSubsystem<SceneManager>();
  if (!manager) throw MissingReferenceError("the engine has no SceneManager");
  return *manager;
}

World& SceneManager::world() { return world_ ? *world_ : Engine::Current().world(); }

void SceneManager::SetBuildList(std::vector<std::string> paths) { buildList_ = std::move(paths); }

void SceneManager::LoadBuildListFromFolder(const std::string& folder) {
  std::vector<std::string> paths = Assets::List(folder, ".json");
  // Comparing names as text lets prefixes such as 01_ and 02_ set the build index, but 10_ sorts
  // before 2_, so numbers need equal width.
  std::stable_sort(paths.begin(), paths.end(), [](const std::string& a, const std::string& b) {
    return std::filesystem::path(a).filename() < std::filesystem::path(b).filename();
  });
  SetBuildList(std::move(paths));
}

void SceneManager::CheckIndex(int buildIndex) const {
  if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings())
    throw IndexOutOfRangeError("build index " + std::to_string(buildIndex) +
                               " is out of range (the build list has " +
                               std::to_string(sceneCountInBuildSettings()) + " scenes)");
}

const std::string& SceneManager::GetScenePathByBuildIndex(int buildIndex) const {
  CheckIndex(buildIndex);
  return buildList_[static_cast<std::size_t>(buildIndex)];
}

void SceneManager::LoadScene(int buildIndex) {
  CheckIndex(buildIndex);
  // Only the first request of a pending load sets the frame; a later one replaces just the index.
  // Requests for 2 and then 3 in frame 40 load scene 3 with requestFrame_ 40.
  if (!pending_) requestFrame_ = Engine::Exists() ? Engine::Current().frameCount() : 0;
  pending_ = buildIndex;
}

void SceneManager::LoadSceneNow(int buildIndex) {
  std::string shown;
  // Parse before destroying anything: a file that is not JSON keeps the current scene.
  const nlohmann::json document = SceneLoader::ReadSceneFile(GetScenePathByBuildIndex(buildIndex), shown);
  World& w = world();
  w.DestroyNonPersistent();
  active_ = buildIndex;
  SceneLoader::LoadScene(w, document, shown);
  World::Guard(nullptr, "sceneLoaded", [&] { sceneLoaded.Invoke(buildIndex); });
}

void SceneManager::OnEndOfFrame() {
  if (!pending_) return;
  const int buildIndex = *pending_;
  // Cleared before loading, so a LoadScene call made while the scene is built or by a sceneLoaded
  // listener stays pending for the next OnEndOfFrame call.
  pending_.reset();
  if (Engine::Exists()) Engine::Current().BeforeSceneLoad(requestFrame_);
  try {
    LoadSceneNow(buildIndex);
  } catch (const std::exception& e) {
    if (!loadError_) loadError_ = e.what();
    if (!ownerReports_) Log::Error(std::string("scene load failed: ") + e.what());
  }
}

std::optional<std::string> SceneManager::ValidateAll(const std::string& assetsRoot) {
  const std::vector<std::filesystem::path> saved = Assets::Roots();
  std::vector<std::filesystem::path> roots{assetsRoot};
  for (std::size_t i = 1; i < saved.size(); ++i) roots.push_back(saved[i]);  // generated assets stay
  Assets::SetRoots(roots);
  std::optional<std::string> error;
  try {
    for (const std::string& scene : Assets::List("scenes", ".json")) SceneLoader::CheckScene(scene);
    for (const std::string& prefab : Assets::List("prefabs", ".json", true)) {
      // Cuts the folder and the extension: "prefabs/enemies/bat.json" has 24 characters, and 24 -
      // 8 - 5 leaves the 11 of "enemies/bat".
      const std::string name =
          prefab.substr(std::string("prefabs/").size(),
                        prefab.size() - std::string("prefabs/").size() - std::string(".json").size());
      SceneLoader::CheckPrefab(name);
    }
    const std::string resources = "Resources/", json = ".json";
    for (const std::string& data : Assets::List("Resources", json, true)) {
      const std::filesystem::path file = Assets::Resolve(data);
      const std::string shown = Assets::Display(file);
      const std::string path = data.substr(resources.size(), data.size() - resources.size() - json.size());
      Resources::Check(path, SceneLoader::ReadJsonFile(file.string(), shown), shown);
    }
    Resources::CheckDeclared();
  } catch (const std::exception& e) {
    error = e.what();
  }
  // Reached after a failed check too, because the catch above keeps the message instead of
  // rethrowing.
  Assets::SetRoots(saved);
  return error;
}

}  // namespace ck
