#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/flow/ScreenState.h"

namespace ck {
class ComponentRegistry;
class Transform;
}  // namespace ck

namespace curvekick {

class BaseCanvasManager;

/// The persistent root of the launch scene: fixes the frame rate, owns every canvas manager below
/// canvasesParentTf, starts the stage numbering, chooses between the splash and the first stage at
/// launch, and re-initialises the canvases after every scene load.
class UIManager : public ck::Component {
 public:
  ck::Ref<ck::Transform> canvasesParentTf;           ///< the object all canvases live under; scene-set
  bool isShowSplash = false;                         ///< launch through the splash screen; scene-set
  ScreenState initializeScreen = ScreenState::Game;  ///< assigned after every scene load; scene-set
  bool isMultiScene = false;                         ///< every stage is a scene of its own; scene-set
  /// Every canvas manager below canvasesParentTf in hierarchy order, inactive ones included; the order
  /// of every broadcast.
  std::vector<ck::Ref<BaseCanvasManager>> baseCanvasManagers;

  void Awake() override;
  void Start() override;
  void Update() override;

  static void Register(ck::ComponentRegistry& registry);

 private:
  void SetCanvases();
  void SceneLoaded(int buildIndex);
  void ReportScreenChanges();
};

}  // namespace curvekick
