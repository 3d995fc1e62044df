#pragma once

namespace ck {

/// curvekick in the browser page: the game on the page's canvas (WebGL 2), its frame run from the
/// animation frame, touch and mouse as the pointer, sound through Web Audio (started by the page on the
/// first touch), the save in local storage, paused while the tab is hidden. With `?scenario=` it replays
/// a scenario instead, as the headless runs do (PageOptions). The page learns how it went through
/// Module.ckStarted / Module.ckFailed / Module.ckScenarioDone and can ask for the scene (ck_page_state).
class WebRun {
 public:
  /// Sets the run up and hands its frames to the browser; returns at once (0), or 2 on bad input.
  static int Start();
};

}  // namespace ck
