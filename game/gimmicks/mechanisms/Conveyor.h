#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace ck {
class ComponentRegistry;
class Material;
}  // namespace ck

namespace curvekick {

class WindManager;

/// A belt carrying whatever body lies on it along its own x axis, its texture scrolling the same way
/// and its wind turned to match. Objects it brings near the camera's x are put back at its restart
/// point, so the same objects pass again and again. It stops carrying for good once the stage ends.
class Conveyor : public ck::Component {
 public:
  float ScrollSpeed = 1.0f;  // world units per second carried; also texture repeats per second
  float EndDitance = 0.0f;   // an object whose next x is closer than this to CenterPositionX is restarted
  glm::vec3 StartPosition{0.0f};           // restart point; only x and y are used
  float RandomRange = 0.1f;                // half-width of the scatter added to the restart's x and y
  ck::Ref<WindManager> windManager;        // required
  std::shared_ptr<ck::Material> material;  // the belt renderer's own instance
  bool isActive = true;
  bool isRight = true;  // true: along the belt's +x; the scene's value is the direction at stage start
  ck::Tween tween;      // the texture scroll
  float CenterPositionX = 0.0f;  // the main camera's world x at creation

  /// Sets the direction, restarts the texture scroll from where it stands and relaunches the wind.
  void StartConveyor(bool _isRight);

  void Awake() override;
  void Start() override;
  void OnCollisionEnter(const ck::Collision& collision) override { Carry(collision); }
  void OnCollisionStay(const ck::Collision& collision) override { Carry(collision); }

  static void Register(ck::ComponentRegistry& registry);

 private:
  void Carry(const ck::Collision& collision);
  void RestartObject(ck::Transform& _transform);
};

}  // namespace curvekick
