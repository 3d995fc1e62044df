#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/flow/BaseCanvasManager.h"

namespace ck {
class Button;
class ComponentRegistry;
class Text;
}  // namespace ck

namespace curvekick {

/// The overlay during play: the stage label ("LEVEL 001") and a retry button that reloads the stage
/// while the game is being played. Stays up under the result screens.
class GameCanvasManager : public BaseCanvasManager {
 public:
  ck::Ref<ck::Text> stageNumText;   ///< the stage label; scene-set
  ck::Ref<ck::Button> retryButton;  ///< scene-set

  /// The instance, set in OnStart.
  static const ck::Ref<GameCanvasManager>& i() { return _i; }

  void OnStart() override;
  void OnInitialize() override;

  /// "LEVEL " and the stage number with at least three digits: 1 gives LEVEL 001, 1234 LEVEL 1234.
  static std::string StageLabel(int stageNum);

  static void Register(ck::ComponentRegistry& registry);

 protected:
  void OnOpen() override {}
  void OnClose() override {}

 private:
  void ShowStageNumText(int stageNum);
  void OnClickRetryButton();

  static inline ck::Ref<GameCanvasManager> _i;
};

}  // namespace curvekick
