#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ck {
class ComponentRegistry;
class Text;
}  // namespace ck

namespace curvekick {

/// The coin counter: shows coinCount, which rolls up to the save record's coin count over 0.5 s from 0
/// when it starts and on to every new total.
class CoinCountView : public ck::Component {
 public:
  ck::Ref<ck::Text> coinCountText;  ///< scene-set
  std::int32_t coinCount = 0;       ///< the number shown

  /// How long one roll takes (seconds, game time).
  static constexpr float kRollSeconds = 0.5f;

  /// Starts the two watchers (the saved count and the shown count). Called once, by Start: the counter
  /// lives in the launch scene, whose save manager has loaded the record by then.
  void OnStart();

  void Start() override { OnStart(); }

  static void Register(ck::ComponentRegistry& registry);

 private:
  void CountUpAnim();
};

}  // namespace curvekick
