#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"

namespace ck {
class Transform;
}

/// Transform shortcuts. Each returns a tween whose target is the transform (so Tweens::Kill(transform)
/// stops it and destroying the object kills it quietly), with the default ease unless one is set.
/// "World" values are Transform::position()/rotation(); "local" ones are relative to the parent. With
/// SetRelative(), the end value given is a change added to the value at the tween's start.
namespace ck::Tweens {

/// World position to `to`.
Tween Move(Transform& transform, const glm::vec3& to, float duration);
/// World x to `x`; y and z are left as they are at each update (so other tweens may move them).
Tween MoveX(Transform& transform, float x, float duration);
/// World y to `y`; x and z untouched.
Tween MoveY(Transform& transform, float y, float duration);
/// World z to `z`; x and y untouched.
Tween MoveZ(Transform& transform, float z, float duration);
/// Local position to `to`.
Tween LocalMove(Transform& transform, const glm::vec3& to, float duration);
/// Local x to `x`; y and z untouched.
Tween LocalMoveX(Transform& transform, float x, float duration);
/// Local y to `y`; x and z untouched.
Tween LocalMoveY(Transform& transform, float y, float duration);
/// Local z to `z`; x and y untouched.
Tween LocalMoveZ(Transform& transform, float z, float duration);
/// Adds `by` to the world position over the tween, applying only the change since its last update, so
/// several of these (and other moves) on one transform add up instead of overriding each other.
Tween MoveBy(Transform& transform, const glm::vec3& by, float duration);
/// MoveBy on the local position.
Tween LocalMoveBy(Transform& transform, const glm::vec3& by, float duration);

/// World rotation to the Euler angles `euler` (degrees, Transform's z-x-y order). Fast turns the
/// shortest way to that orientation; FastBeyond360 blends each angle from the start's Euler angles
/// (each in [0, 360)) to `euler` as given, so 0 to -2385 about z makes more than six full turns and ends
/// at 135. Relative: the end angles are the start's angles plus `euler`.
Tween Rotate(Transform& transform, const glm::vec3& euler, float duration,
             RotateMode mode = RotateMode::Fast);
/// Rotate on the local rotation.
Tween LocalRotate(Transform& transform, const glm::vec3& euler, float duration,
                  RotateMode mode = RotateMode::Fast);
/// Turns the shortest way until +z looks at the world point `point` (seen from the position at the
/// tween's start), with `up` as the up hint.
Tween LookAt(Transform& transform, const glm::vec3& point, float duration, const glm::vec3& up = {0, 1, 0});

/// Local scale to `to`.
Tween Scale(Transform& transform, const glm::vec3& to, float duration);
/// Local scale to (to, to, to); relative: adds `to` to every axis.
Tween Scale(Transform& transform, float to, float duration);
/// Local scale x to `x`; y and z untouched.
Tween ScaleX(Transform& transform, float x, float duration);

/// Jumps to the world point `end`: the position moves from its start to `end` along the eased progress
/// while `numJumps` hops (world up) rise and fall on top; each hop's height follows a parabola that peaks
/// at `power` above the straight line halfway through the hop. Relative: `end` is an offset from the
/// start, so (0, 0, 0) hops in place.
Tween Jump(Transform& transform, const glm::vec3& end, float power, int numJumps, float duration);
/// Jump on the local position; hops go along the parent's up (local +y).
Tween LocalJump(Transform& transform, const glm::vec3& end, float power, int numJumps, float duration);

/// Moves the world position along a path that begins at the position at the tween's start and passes
/// through `waypoints` in order (closed: then back to the beginning), at constant speed along the path
/// over `duration` seconds (ease applied to the distance travelled). With desc.lookAhead > 0 the
/// object turns each update so that +z looks at the point that fraction of the path ahead (wrapping on
/// a closed path, the path's end on an open one).
Tween Path(Transform& transform, std::vector<glm::vec3> waypoints, float duration, const PathDesc& desc = {});
/// Path on the local position (the look-ahead turns the local rotation).
Tween LocalPath(Transform& transform, std::vector<glm::vec3> waypoints, float duration,
                const PathDesc& desc = {});

/// Shakes the world position around where it stands at the tween's start and returns it there at the
/// end: vibrato × duration random offsets (at least 2), each turned from the opposite of the previous
/// one by up to `randomness` degrees, within `strength` on each axis, shrinking to nothing toward the
/// end when `fadeOut`. The offsets come from the manager's own seeded source, so runs repeat.
/// The ease applies to time; Linear unless set.
Tween ShakePosition(Transform& transform, float duration, const ShakeDesc& desc = {});
/// ShakePosition with the same strength on every axis.
Tween ShakePosition(Transform& transform, float duration, float strength, int vibrato = 10,
                    float randomness = 90.0f, bool snapping = false, bool fadeOut = true);

}  // namespace ck::Tweens
