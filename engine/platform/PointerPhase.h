#pragma once

#include <functional>

#include <glm/vec2.hpp>

namespace ck {

/// One finger's pointer input as the platform sees it, before the UI turns it into events.
enum class PointerPhase { Down, Move, Up };

/// Receives pointer input: a phase and a position in pixels, origin at the bottom-left, y up.
using PointerSink = std::function<void(PointerPhase phase, glm::vec2 pixel)>;

}  // namespace ck
