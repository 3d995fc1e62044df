/*
 * Turns scene files, prefabs and templates into objects of a World. Loading resolves and parses
 * the file, then hands the document to a SceneBuilder inside Building, which opens the world's
 * build and closes it on success and failure alike. The check functions use a SceneBuilder too,
 * but on a local World that is discarded on return, so they skip that cleanup.
 */
#include "engine/scene/SceneLoader.h"

#include <filesystem>

#include "engine/core/Errors.h"
#include "engine/core/JsonText.h"
#include "engine/scene/Assets.h"
#include "engine/scene/detail/PrefabCache.h"
#include "engine/scene/detail/SceneBuilder.h"

namespace ck {

namespace {

/// Runs `build` inside an open build of `world`; on failure the objects it made are destroyed (at the end
/// of the frame, never awoken) and the error goes on.
template <class F>
auto Building(World& world, F&& build) {
  // Marks where this build's objects start: with 10 objects before and 13 at a failure, indices 10
  // to 12 are destroyed. This relies on new objects being appended.
  const std::size_t before = world.objects().size();
  world.BeginBuild();
  try {
    auto result = build();
    world.EndBuild();
    return result;
  } catch (...) {
    std::vector<GameObject*> made;
    // The pointers are gathered first, so the destroying loop does not walk the world's list while
    // calling Destroy.
    for (std::size_t i = before; i < world.objects().size(); ++i) made.push_back(world.objects()[i].get());
    for (GameObject* o : made) GameObject::Destroy(*o);
    world.EndBuild();
    throw;
  }
}

}  // namespace

nlohmann::json SceneLoader::ReadJsonFile(const std::string& path, const std::string& shownAs) {
  const std::string text = ReadInputFile(path, shownAs);
  try {
    return ParseJsonText(text, /*allowComments=*/true);
  } catch (const LoadError& e) {
    // The parser sees only text, so the file name is put in front here.
    throw LoadError(shownAs + ": " + e.what());
  }
}

nlohmann::json SceneLoader::ReadSceneFile(const std::string& assetPath, std::string& shown) {
  std::filesystem::path path = Assets::Resolve(assetPath);
  // Asset roots come first; a path that none of them resolves is then tried as a plain file path.
  if (path.empty() && std::filesystem::is_regular_file(assetPath)) path = assetPath;
  if (path.empty()) throw LoadError(assetPath + ": scene file not found");
  // Set before parsing, so the caller has the display name for the messages of the build that
  // follows.
  shown = Assets::Display(path);
  return ReadJsonFile(path.string(), shown);
}

std::vector<GameObject*> SceneLoader::LoadScene(World& world, const std::string& assetPath) {
  std::string shown;
  const nlohmann::json document = ReadSceneFile(assetPath, shown);
  return LoadScene(world, document, shown);
}

std::vector<GameObject*> SceneLoader::LoadScene(World& world, const nlohmann::json& document,
                                                const std::string& file) {
  return Building(world, [&] { return detail::SceneBuilder(world, false).BuildScene(document, file); });
}

GameObject& SceneLoader::Build(World& world, const Template& what, Transform* parent,
                               const std::optional<Pose>& pose) {
  // Tested before Building, so an empty template never opens a build.
  if (what.empty()) throw MissingReferenceError("the template to instantiate is empty");
  // The lambda returns a pointer because Building holds the result in an `auto` variable, which
  // would copy the object if given a reference.
  GameObject* root = Building(world, [&] {
    GameObject* made = &detail::SceneBuilder(world, false).BuildTemplate(what, parent);
    // Applied while the build is still open and after parenting, so the given pose replaces the
    // template's own before any Awake.
    if (pose) {
      made->transform().SetPosition(pose->position);
      made->transform().SetRotation(pose->rotation);
    }
    return made;
  });
  return *root;
}

void SceneLoader::CheckScene(const std::string& assetPath) {
  std::string shown;
  const nlohmann::json document = ReadSceneFile(assetPath, shown);
  World scratch;  // never closes its build: nothing in it wakes up
  scratch.BeginBuild();
  detail::SceneBuilder(scratch, true).BuildScene(document, shown);
}

void SceneLoader::CheckPrefab(const std::string& name) {
  World scratch;
  scratch.BeginBuild();
  // Without a scene around it, the prefab is built as a root, and the location carries only its
  // file name.
  detail::SceneBuilder(scratch, true)
      .BuildPrefab(name, nullptr, FieldLocation{"prefabs/" + name + ".json", "", "", ""});
}

// Drops parsed prefabs only; assets cached by Resources have their own ClearCache.
void SceneLoader::ClearCache() { detail::PrefabCache::Clear(); }

}  // namespace ck
