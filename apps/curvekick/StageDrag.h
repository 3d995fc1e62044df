#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

namespace ck {

/// One try at a stage, as a player would make it: after the stage opens, tap the listed figures, wait,
/// then drag from a point sideways by `travel` and let go. Written out, it is a scenario that launches the
/// game, plays the drag and expects the stage to be cleared by that one kick: the stage checker's trials and
/// the replay files it writes are the same text.
struct StageDrag {
  static constexpr double kDragSeconds = 0.4;  // the finger's travel time, game seconds
  static constexpr float kRise = 40.0f;        // pixels the finger rises while it slides sideways
  // From the release: the kicker's run-up, the flight and the 6 s a kick has before its lose check.
  static constexpr double kClearTimeout = 7.0;  // seconds
  // A launch that shows the login wheel never reaches the stage: the clock is fixed twelve hours after
  // the record's last bonus (the default record's date, as the tests launch), so none is due.
  static constexpr const char* kNow = "2000-01-01T12:00:00";
  static constexpr const char* kSave =
      R"({"isOffSE":false,"isOffVibration":false,"coinCount":0,"receivedLoginBonusUserDateTime":)"
      R"({"year":2000,"month":1,"day":1,"hour":0,"minute":0,"second":0}})";
  static constexpr unsigned kSeed = 12345;
  static constexpr double kTapSeconds = 0.3;  // before each tap

  /// A figure that takes taps (a wobbling figure falls on its third) is tapped this often, before the
  /// wait, when the search tries taps first.
  static constexpr int kTapsEach = 3;

  int stage = 1;
  double wait = 0;                // seconds from the stage's Game screen to the finger going down
  glm::vec2 from{0};              // pixels, origin bottom-left
  float travel = 0;               // sideways pixels, + is to the right
  std::vector<std::string> taps;  // object paths tapped, one tap each in this order, before the wait
  int screenWidth = 1080;         // pixels
  int screenHeight = 1920;        // pixels

  /// The pixel where the finger lets go.
  glm::vec2 to() const { return from + glm::vec2(travel, kRise); }

  /// The launch settings and the steps up to the stage's Game screen, with no drag: what a probe of the
  /// stage runs.
  nlohmann::ordered_json LaunchScenario() const;
  /// The whole scenario: launch, wait, drag, and the expectation that this one kick clears the stage.
  nlohmann::ordered_json Scenario() const;
  /// "3 taps, wait 1.5 s, drag +120 px" for messages.
  std::string Describe() const;
};

}  // namespace ck
