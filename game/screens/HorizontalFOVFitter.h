#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ck {
class Camera;
class ComponentRegistry;
}  // namespace ck

namespace curvekick {

/// Shows at least the reference screen's view, whatever the screen's shape: every frame it sets the
/// camera's vertical field of view from the screen's current size so that a screen narrower than the
/// reference (a taller phone) sees the reference width, and one wider than it (a tablet, a landscape
/// window) the reference height, with more width at the sides. Switched off (`_isDisable`), it holds the
/// reference vertical field of view instead.
class HorizontalFOVFitter : public ck::Component {
 public:
  /// width / height.
  static float CalcAspect(float width, float height);
  /// The horizontal field of view (degrees) of a vertical one at `aspect`.
  static float CalcHorizontalFOV(float verticalFOV, float aspect);
  /// The vertical field of view (degrees) that gives `horizontalFOV` at `aspect`.
  static float CalcVerticalFOV(float horizontalFOV, float aspect);

  void Awake() override;
  void Update() override;

  static void Register(ck::ComponentRegistry& registry);

 private:
  ck::Ref<ck::Camera> _camera;              // on the same object, fetched at creation
  bool isDisable_ = false;                  // hold baseFieldOfView_ instead of fitting; scene-set
  glm::vec2 baseAspect_{1242.0f, 2208.0f};  // the reference screen (only its ratio counts); scene-set
  float baseFieldOfView_ = 60.0f;           // vertical, degrees, on the reference screen; scene-set
};

}  // namespace curvekick
