/*
 * Builds transform tweens in two ways: plain values go through Value, which pairs a getter and a
 * setter lambda, while the other motions go through Make, which hands the transform's address to a
 * dedicated body. Both create the tween in the current manager and set the transform as its
 * target. The target matters because lambdas and bodies work on a raw pointer: the manager checks
 * it before advancing a tween. World and local variants built by Make share one body and differ in
 * its last argument, true for local.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/detail/PathBody.h"
#include "engine/tween/detail/ShakeBody.h"
#include "engine/tween/detail/TransformBodies.h"
#include "engine/tween/detail/ValueBody.h"

namespace ck::Tweens {

namespace {

// T is deduced from `to`, so a float gives a single-number tween and a glm::vec3 a whole-vector
// one; the getter must return and the setter accept that same type.
template <class T, class G, class S>
Tween Value(Transform& t, float duration, G get, S set, T to) {
  return TweenManager::Current().Create<detail::ValueBody<T, G, S>>(duration, get, set, to).SetTarget(t);
}

// The remaining arguments are forwarded, so a waypoint vector passed with std::move reaches Create
// as an rvalue instead of being copied on the way.
template <class B, class... A>
Tween Make(Transform& t, float duration, A&&... args) {
  return TweenManager::Current().Create<B>(duration, &t, std::forward<A>(args)...).SetTarget(t);
}

}  // namespace

Tween Move(Transform& transform, const glm::vec3& to, float duration) {
  // The lambdas capture a pointer because capturing the reference by value would ask for a copy of
  // the Transform, and the tween would then move the copy.
  Transform* t = &transform;
  return Value(
      transform, duration, [t] { return t->position(); }, [t](glm::vec3 v) { t->SetPosition(v); }, to);
}

// The setter reads the whole vector afresh at each update and replaces one component, so MoveX and
// MoveY can run together on one transform. Reusing a vector read once would write stale values
// back to the other two axes. `read` and `write` must name a getter and setter of the same space.
#define CK_AXIS_MOVE(Name, read, write, axis)                     \
  Tween Name(Transform& transform, float value, float duration) { \
    Transform* t = &transform;                                    \
    return Value(                                                 \
        transform, duration, [t] { return t->read().axis; },      \
        [t](float v) {                                            \
          glm::vec3 p = t->read();                                \
          p.axis = v;                                             \
          t->write(p);                                            \
        },                                                        \
        value);                                                   \
  }
CK_AXIS_MOVE(MoveX, position, SetPosition, x)
CK_AXIS_MOVE(MoveY, position, SetPosition, y)
CK_AXIS_MOVE(MoveZ, position, SetPosition, z)
CK_AXIS_MOVE(LocalMoveX, localPosition, SetLocalPosition, x)
CK_AXIS_MOVE(LocalMoveY, localPosition, SetLocalPosition, y)
CK_AXIS_MOVE(LocalMoveZ, localPosition, SetLocalPosition, z)
CK_AXIS_MOVE(ScaleX, localScale, SetLocalScale, x)
#undef CK_AXIS_MOVE

Tween LocalMove(Transform& transform, const glm::vec3& to, float duration) {
  Transform* t = &transform;
  return Value(
      transform, duration, [t] { return t->localPosition(); }, [t](glm::vec3 v) { t->SetLocalPosition(v); },
      to);
}

// Move with SetRelative still writes absolute positions through SetPosition, so two of them
// override each other; use this one where motions must add up.
Tween MoveBy(Transform& transform, const glm::vec3& by, float duration) {
  return Make<detail::MoveByBody>(transform, duration, by, false);
}

Tween LocalMoveBy(Transform& transform, const glm::vec3& by, float duration) {
  return Make<detail::MoveByBody>(transform, duration, by, true);
}

Tween Rotate(Transform& transform, const glm::vec3& euler, float duration, RotateMode mode) {
  return Make<detail::RotateBody>(transform, duration, euler, mode, false);
}

Tween LocalRotate(Transform& transform, const glm::vec3& euler, float duration, RotateMode mode) {
  return Make<detail::RotateBody>(transform, duration, euler, mode, true);
}

Tween LookAt(Transform& transform, const glm::vec3& point, float duration, const glm::vec3& up) {
  return Make<detail::LookAtBody>(transform, duration, point, up);
}

Tween Scale(Transform& transform, const glm::vec3& to, float duration) {
  Transform* t = &transform;
  return Value(
      transform, duration, [t] { return t->localScale(); }, [t](glm::vec3 v) { t->SetLocalScale(v); }, to);
}

// Relative, the same amount is added per axis: 0.5 from a scale of (1, 2, 1) ends at (1.5, 2.5,
// 1.5), not at a uniform scale.
Tween Scale(Transform& transform, float to, float duration) {
  return Scale(transform, glm::vec3(to), duration);
}

Tween Jump(Transform& transform, const glm::vec3& end, float power, int numJumps, float duration) {
  return Make<detail::JumpBody>(transform, duration, end, power, numJumps, false);
}

Tween LocalJump(Transform& transform, const glm::vec3& end, float power, int numJumps, float duration) {
  return Make<detail::JumpBody>(transform, duration, end, power, numJumps, true);
}

Tween Path(Transform& transform, std::vector<glm::vec3> waypoints, float duration, const PathDesc& desc) {
  return Make<detail::PathBody>(transform, duration, std::move(waypoints), desc, false);
}

Tween LocalPath(Transform& transform, std::vector<glm::vec3> waypoints, float duration,
                const PathDesc& desc) {
  return Make<detail::PathBody>(transform, duration, std::move(waypoints), desc, true);
}

Tween ShakePosition(Transform& transform, float duration, const ShakeDesc& desc) {
  TweenManager& m = TweenManager::Current();
  // Make takes the first `duration` as the tween's length; the second goes on to ShakeBody, as the
  // number of offsets depends on it (vibrato 10 over 0.5 seconds gives 5). NextSeed advances on
  // each call, so the order in which shakes are created decides the offsets each one gets.
  return Make<detail::ShakeBody>(transform, duration, duration, desc, m.NextSeed()).SetEase(Ease::Linear);
}

Tween ShakePosition(Transform& transform, float duration, float strength, int vibrato, float randomness,
                    bool snapping, bool fadeOut) {
  return ShakePosition(transform, duration,
                       ShakeDesc{.strength = glm::vec3(strength),
                                 .vibrato = vibrato,
                                 .randomness = randomness,
                                 .snapping = snapping,
                                 .fadeOut = fadeOut});
}

}  // namespace ck::Tweens
