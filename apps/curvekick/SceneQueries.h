#pragma once

#include <functional>
#include <optional>
#include <string>

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include "engine/platform/PointerPhase.h"

namespace ck {

class GameObject;

/// What the scenario runner needs of the modules, as plain functions, so it can be driven in tests with
/// stand-ins and in the game with the real UI, render and scene modules (wired by HeadlessRun).
struct SceneQueries {
  /// Feeds one pointer event to the next frame's input phase.
  PointerSink pointer;
  /// The on-screen centre of a UI element or a 3D object (pixels, origin bottom-left); nullopt if none.
  std::function<std::optional<glm::vec2>(GameObject&)> screenPointOf;
  /// The string a text element shows; nullopt when the object shows no text.
  std::function<std::optional<std::string>(GameObject&)> textOf;
  /// The `objects` list of a snapshot event.
  std::function<nlohmann::ordered_json()> snapshot;
};

}  // namespace ck
