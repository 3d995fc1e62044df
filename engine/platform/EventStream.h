#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace ck {

/// The run's event stream: one JSON object a line, `{"type":...,"t":...,"frame":...,<fields>}`, in the
/// order things happened. `t` is game seconds since launch with 3 decimals, `frame` the frame count.
/// Game code and services report what happened through Emit:
///
///   EventStream::Emit("scene_loaded", {{"build_index", 1}});
///   EventStream::Emit("goal");
///
/// With no stream open (windowed play, most unit tests) Emit does nothing.
class EventStream {
 public:
  /// Extra fields of one event, written in insertion order after type, t and frame.
  using Fields = nlohmann::ordered_json;
  /// Receives one finished line (no trailing newline).
  using Writer = std::function<void(const std::string& line)>;

  /// Reports one event; `fields` must be a JSON object (or null for none).
  static void Emit(std::string_view type, const Fields& fields = Fields::object());
  /// Sends every following event to `writer`, replacing the previous one.
  static void Open(Writer writer);
  /// Stops the stream; Emit is a no-op again.
  static void Close();
  /// True while a writer receives the events.
  static bool IsOpen();
  /// The line Emit would write for this event at time `t` and frame `frame` (exposed for tests).
  static std::string Format(std::string_view type, double t, long long frame, const Fields& fields);
};

}  // namespace ck
