#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Subsystem.h"

namespace ck {

class World;

/// Scene loading by build index. The build list is the ordered list of scene files; index 0 is the
/// launch scene. A load requested during the frame happens at its end (after destroyed objects are freed):
/// every object not marked DontDestroyOnLoad is destroyed, the scene is built (Awake and OnEnable of its
/// objects run), then sceneLoaded is raised with the build index, before the new objects' Start.
class SceneManager : public Subsystem {
 public:
  /// Loads into `world`; the default is the world of the engine that exists when the first load runs.
  SceneManager() = default;
  explicit SceneManager(World& world) : world_(&world) {}

  /// The scene manager of the current engine; throws MissingReferenceError when it has none.
  static SceneManager& Instance();

  /// Sets the build list: asset paths such as "scenes/01_Stage.json".
  void SetBuildList(std::vector<std::string> paths);
  /// Build list from every *.json in `folder` of the asset roots, sorted by file name.
  void LoadBuildListFromFolder(const std::string& folder = "scenes");
  int sceneCountInBuildSettings() const { return static_cast<int>(buildList_.size()); }
  /// Throws IndexOutOfRangeError for a bad index.
  const std::string& GetScenePathByBuildIndex(int buildIndex) const;

  /// Requests a load at the end of this frame (the last request of a frame wins). Throws
  /// IndexOutOfRangeError for a bad index at once.
  void LoadScene(int buildIndex);
  /// Loads now (the launch). Throws IndexOutOfRangeError, or LoadError for a broken file (the current
  /// scene is kept when the file cannot be parsed).
  void LoadSceneNow(int buildIndex);
  /// Build index of the scene loaded last; -1 before the first load.
  int activeSceneBuildIndex() const { return active_; }
  /// The error of the first requested load that failed (a broken scene file): what is left of the world
  /// is no scene at all, so the run that owns the manager ends with it. Nothing while every load held.
  const std::optional<std::string>& failedLoad() const { return loadError_; }
  /// With true, a failed requested load is only kept in failedLoad() for the owner to report (a run that
  /// ends with it), not logged as well.
  void SetOwnerReportsFailedLoads(bool owner) { ownerReports_ = owner; }
  /// True while a requested load waits for the end of the frame.
  bool loadPending() const { return pending_.has_value(); }

  /// Raised after each load with the build index: after the new objects' Awake, before their Start.
  Event<int> sceneLoaded;

  /// Checks every scene, prefab and data asset under `assetsRoot` without keeping anything; returns the
  /// first error message, or nothing when every file is fine.
  static std::optional<std::string> ValidateAll(const std::string& assetsRoot);

  void OnEndOfFrame() override;

 private:
  World& world();
  void CheckIndex(int buildIndex) const;

  World* world_ = nullptr;
  std::vector<std::string> buildList_;
  std::optional<int> pending_;
  long long requestFrame_ = 0;  // the frame of the first request of the pending load
  std::optional<std::string> loadError_;
  bool ownerReports_ = false;
  int active_ = -1;
};

}  // namespace ck
