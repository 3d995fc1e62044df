#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/scene/Template.h"

namespace ck {

/// Builds scene files, prefabs and templates into a World (the format is described in README.md).
/// Each build runs inside World::BeginBuild/EndBuild, so every field and reference of the file is bound
/// before the first Awake. Errors are LoadErrors whose message names the file, the object, the component
/// and the field.
class SceneLoader {
 public:
  /// A world pose for a template's root, set before its Awake.
  struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  };

  /// Builds the scene file at `assetPath` ("scenes/01_Stage.json", found through Assets, or a file path);
  /// returns its root objects.
  static std::vector<GameObject*> LoadScene(World& world, const std::string& assetPath);
  /// Builds an already parsed scene document; `file` names it in messages.
  static std::vector<GameObject*> LoadScene(World& world, const nlohmann::json& document,
                                            const std::string& file);
  /// Builds a template under `parent` (a root when null), at `pose` when given; returns its root object.
  /// Throws MissingReferenceError for an empty template.
  static GameObject& Build(World& world, const Template& what, Transform* parent = nullptr,
                           const std::optional<Pose>& pose = std::nullopt);

  /// Reads and parses a JSON file; LoadError "file: bad JSON at line L, column C: ..." or "file: cannot
  /// read the file".
  static nlohmann::json ReadJsonFile(const std::string& path, const std::string& shownAs);
  /// Finds the scene file at `assetPath` as LoadScene does and parses it; `shown` gets the name messages
  /// use. LoadError "path: scene file not found" or ReadJsonFile's.
  static nlohmann::json ReadSceneFile(const std::string& assetPath, std::string& shown);
  /// Checks a scene or prefab file by building it into a scratch world and throwing it away; templates
  /// written inline are built too. Throws LoadError.
  static void CheckScene(const std::string& assetPath);
  static void CheckPrefab(const std::string& name);
  /// Forgets the parsed prefab files (after the files or the asset roots changed).
  static void ClearCache();
};

}  // namespace ck
