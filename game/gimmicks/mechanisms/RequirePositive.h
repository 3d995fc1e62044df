#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace curvekick {

/// Throws std::invalid_argument naming the type, its object and the field when `value` is not above
/// zero: for the tuning values a duration is divided by. Thrown from Awake, the frame logs it with the
/// object's name and the mechanism stays still instead of running on an infinite or negative time.
inline void RequirePositive(const ck::Component& component, const char* type, const char* field,
                            float value) {
  if (value > 0.0f) return;
  throw std::invalid_argument(std::string(type) + " on " + component.gameObject().name() + ": " + field +
                              " must be greater than zero (is " + std::to_string(value) + ")");
}

}  // namespace curvekick
