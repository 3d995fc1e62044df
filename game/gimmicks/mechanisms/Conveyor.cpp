/*
 * Moves bodies touching a belt by a small step per collision callback, while a looping tween
 * scrolls the belt's texture. Awake takes the material and the camera's x that the later calls
 * rely on; Start then launches the scene's direction, and StartConveyor may be called again to
 * turn the belt. Killing the guard tween clears isActive, after which contacts carry nothing.
 */
#include "game/gimmicks/mechanisms/Conveyor.h"

#include <cmath>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/Tweens.h"
#include "game/gimmicks/mechanisms/RequirePositive.h"
#include "game/gimmicks/mechanisms/WindManager.h"

namespace curvekick {

void Conveyor::Awake() {
  // Checked first because StartConveyor divides by this speed.
  RequirePositive(*this, "Conveyor", "ScrollSpeed", ScrollSpeed);
  auto* renderer = GetComponent<ck::MeshRenderer>();
  if (!renderer)
    throw ck::MissingReferenceError("Conveyor on " + gameObject().name() + " needs a MeshRenderer");
  material = ck::detail::OwnMaterialOf(*renderer);
  ck::Camera* camera = ck::Camera::main();
  if (!camera) throw ck::MissingReferenceError("Conveyor on " + gameObject().name() + " needs a main camera");
  // Read once, so the restart zone stays put if the camera moves later.
  CenterPositionX = camera->transform().position().x;
  // The guard: nothing else refers to it, so only a kill of every tween (the stage's end) ends it.
  ck::Tweens::NewSequence()
      .AppendInterval(10000.0f)
      .SetLoops(-1)
      .OnKill([this] { isActive = false; })
      .SetTarget(*this);
}

void Conveyor::Start() { StartConveyor(isRight); }

void Conveyor::StartConveyor(bool _isRight) {
  isRight = _isRight;
  if (!windManager)
    throw ck::MissingReferenceError("Conveyor on " + gameObject().name() + " has no windManager");
  if (!material)  // creation failed (and said why): nothing to scroll
    throw ck::MissingReferenceError("Conveyor on " + gameObject().name() + " has no material to scroll");
  windManager->isinverse(!_isRight);
  // Ends the previous scroll first; otherwise two endless tweens would drive the same texture
  // offset after a change of direction.
  tween.Kill();
  const float d = _isRight ? 1.0f : -1.0f;
  // Each loop shifts the texture by one whole repeat on both axes, so the jump back is invisible
  // on a wrapping texture. At a speed of 2 a loop lasts 0.5 seconds.
  tween = ck::Tweens::TextureOffset(material, {d, d}, 1.0f / ScrollSpeed)
              .SetRelative()
              .SetEase(ck::Ease::Linear)
              .SetLoops(-1, ck::LoopType::Restart)
              .SetTarget(*this);
}

void Conveyor::Carry(const ck::Collision& collision) {
  if (!isActive || !collision.rigidbody) return;
  ck::Rigidbody& body = *collision.rigidbody;
  // At a speed of 2 and a fixed step of 0.02 seconds this is 0.04 units along the belt's right
  // axis, reversed when isRight is false.
  const glm::vec3 step =
      (isRight ? 1.0f : -1.0f) * ScrollSpeed * ck::Time::FixedDeltaTime() * transform().right();
  const glm::vec3 p = body.transform().position() + step;
  // The zone reaches to both sides of the camera's x: with the camera at 0 and a limit of 0.5, a
  // next x of 0.4 or -0.4 restarts and 0.6 does not. A limit of 0 never restarts.
  if (std::abs(CenterPositionX - p.x) < EndDitance) {
    // The restart decides where the object stands: this step's move starts from there.
    RestartObject(body.transform());
    body.MovePosition(body.transform().position() + step);
    return;
  }
  body.MovePosition(p);
}

void Conveyor::RestartObject(ck::Transform& _transform) {
  const float rx = ck::Random::Range(-RandomRange, RandomRange);
  const float ry = ck::Random::Range(-RandomRange, RandomRange);
  // Keeps the object's own z, so it stays in its lane across the belt.
  _transform.SetPosition({StartPosition.x + rx, StartPosition.y + ry, _transform.position().z});
}

void Conveyor::Register(ck::ComponentRegistry& registry) {
  registry.Register<Conveyor>("Conveyor")
      .Field("ScrollSpeed", &Conveyor::ScrollSpeed)
      .Field("EndDitance", &Conveyor::EndDitance)
      .Field("StartPosition", &Conveyor::StartPosition)
      .Field("RandomRange", &Conveyor::RandomRange)
      .Field("windManager", &Conveyor::windManager)
      .Field("isRight", &Conveyor::isRight);
}

}  // namespace curvekick
