#pragma once

#include <string>

#include "game/flow/SettingsAsset.h"

namespace curvekick {

/// Development switches, set from the debug screen for the rest of the run.
class DebugSettingSO : public SettingsAsset<DebugSettingSO> {
 public:
  static constexpr const char* kResourcePath = "VantorAssets/DebugSettingSO";  ///< under Resources/

  /// A note for whoever edits the asset; no effect on behaviour.
  std::string document = kDocument;
  bool isDelayScreenTrans = false;  ///< the result canvases appear after 4.2 s instead of 1.2 s
  bool hideGameCanvas = false;      ///< the game canvas stays hidden from the next scene load on
  bool hideConfetti = false;        ///< the clear screen's confetti stays hidden

  /// The game never runs inside an authoring editor, so the switches always start false, whatever the
  /// asset file says.
  void OnEnable();

  /// The authoring note the constructor puts in `document`.
  static const char* const kDocument;
};

}  // namespace curvekick
