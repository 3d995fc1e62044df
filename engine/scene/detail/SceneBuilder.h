#pragma once

#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/scene/ReadContext.h"
#include "engine/scene/Template.h"

namespace ck::detail {

/// Turns object descriptions into game objects of a world (the caller opens and closes the build).
/// Each file (scene, prefab, inline template) is read with its own ReadContext, so its references are
/// paths inside that file and are bound once the file's objects exist; the overrides a file writes on a
/// prefab instance are read with the file's own context, after the prefab is complete.
class SceneBuilder {
 public:
  /// With `checking`, inline templates met in fields are built too (into the same world) to check them.
  SceneBuilder(World& world, bool checking) : world_(world), checking_(checking) {}

  /// Builds a scene document {"objects": [...]}; returns its root objects.
  std::vector<GameObject*> BuildScene(const nlohmann::json& document, const std::string& file);
  /// Builds a template under `parent`.
  GameObject& BuildTemplate(const Template& what, Transform* parent);
  /// Builds the prefab `name` under `parent`; `usedAt` names where it was asked for, in messages.
  GameObject& BuildPrefab(const std::string& name, Transform* parent, const FieldLocation& usedAt);

 private:
  GameObject& BuildObject(const nlohmann::json& desc, Transform* parent, ReadContext& ctx,
                          const std::string& parentPath, const std::string& defaultName);
  GameObject& BuildInstance(const nlohmann::json& desc, Transform* parent, ReadContext& ctx,
                            const std::string& parentPath);
  /// Applies the keys of a description to an object; `overriding` matches components and children to
  /// the ones the object already has.
  void Apply(GameObject& object, const nlohmann::json& desc, ReadContext& ctx, const std::string& path,
             bool overriding, bool instance);
  void ApplyTransform(GameObject& object, const nlohmann::json& desc, ReadContext& ctx,
                      const std::string& path);
  void ApplyComponents(GameObject& object, const nlohmann::json& list, ReadContext& ctx,
                       const std::string& path, bool overriding);
  void ApplyChildren(GameObject& object, const nlohmann::json& list, ReadContext& ctx,
                     const std::string& path, bool overriding);
  void Prepare(ReadContext& ctx);

  World& world_;
  bool checking_;
  std::vector<std::string> prefabStack_;    // prefabs being built, outermost first (cycle check)
  std::set<std::string> checkedTemplates_;  // inline templates built while checking
};

}  // namespace ck::detail
