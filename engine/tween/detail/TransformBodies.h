#pragma once

#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/tween/TweenTypes.h"
#include "engine/tween/detail/TweenBody.h"

// Bodies of the transform shortcuts. Each holds a raw Transform*: the tween's target is that transform,
// and the manager kills the tween before any update once the target is gone.
namespace ck::detail {

/// Rotation that makes +z point along `dir` with `up` as the up hint; `fallback` when degenerate.
inline glm::quat LookRotation(const glm::vec3& dir, const glm::vec3& up, const glm::quat& fallback) {
  const float len = glm::length(dir);
  if (len < 1e-6f) return fallback;
  const glm::vec3 z = dir / len;
  glm::vec3 x = glm::cross(up, z);
  if (glm::length(x) < 1e-6f) x = glm::cross(glm::vec3(0, 0, 1), z);  // looking straight along up
  if (glm::length(x) < 1e-6f) x = glm::vec3(1, 0, 0);
  x = glm::normalize(x);
  const glm::vec3 y = glm::cross(z, x);
  return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

/// Adds a change to a position bit by bit, so that several of them (and other moves) add up.
class MoveByBody final : public TweenBody {
 public:
  MoveByBody(Transform* t, glm::vec3 by, bool local) : t_(t), by_(by), local_(local) {}
  void Capture(bool) override { applied_ = glm::vec3(0); }
  void Apply(float eased, float) override {
    const glm::vec3 now = by_ * eased;
    const glm::vec3 step = now - applied_;
    applied_ = now;
    if (local_) {
      t_->SetLocalPosition(t_->localPosition() + step);
    } else {
      t_->SetPosition(t_->position() + step);
    }
  }

 private:
  Transform* t_;
  glm::vec3 by_;
  glm::vec3 applied_{0};
  bool local_;
};

/// Turns to Euler angles, the shortest way or through every angle between.
class RotateBody final : public TweenBody {
 public:
  RotateBody(Transform* t, glm::vec3 euler, RotateMode mode, bool local)
      : t_(t), euler_(euler), mode_(mode), local_(local) {}
  void Capture(bool relative) override {
    startQ_ = local_ ? t_->localRotation() : t_->rotation();
    startEuler_ = Transform::ToEuler(startQ_);
    endEuler_ = relative ? startEuler_ + euler_ : euler_;
    endQ_ = Transform::FromEuler(endEuler_);
    if (glm::dot(startQ_, endQ_) < 0) endQ_ = -endQ_;
  }
  void Apply(float eased, float) override {
    const glm::quat q = mode_ == RotateMode::FastBeyond360
                            ? Transform::FromEuler(startEuler_ + (endEuler_ - startEuler_) * eased)
                            : glm::normalize(glm::slerp(startQ_, endQ_, eased));
    if (local_) {
      t_->SetLocalRotation(q);
    } else {
      t_->SetRotation(q);
    }
  }

 private:
  Transform* t_;
  glm::vec3 euler_, startEuler_{0}, endEuler_{0};
  glm::quat startQ_{1, 0, 0, 0}, endQ_{1, 0, 0, 0};
  RotateMode mode_;
  bool local_;
};

/// Turns the shortest way to look at a world point.
class LookAtBody final : public TweenBody {
 public:
  LookAtBody(Transform* t, glm::vec3 point, glm::vec3 up) : t_(t), point_(point), up_(up) {}
  void Capture(bool) override {
    startQ_ = t_->rotation();
    endQ_ = LookRotation(point_ - t_->position(), up_, startQ_);
    if (glm::dot(startQ_, endQ_) < 0) endQ_ = -endQ_;
  }
  void Apply(float eased, float) override {
    t_->SetRotation(glm::normalize(glm::slerp(startQ_, endQ_, eased)));
  }

 private:
  Transform* t_;
  glm::vec3 point_, up_;
  glm::quat startQ_{1, 0, 0, 0}, endQ_{1, 0, 0, 0};
};

/// Moves to an end point while hopping: each hop is a parabola peaking at `power` halfway through it.
class JumpBody final : public TweenBody {
 public:
  JumpBody(Transform* t, glm::vec3 end, float power, int jumps, bool local)
      : t_(t), target_(end), power_(power), jumps_(jumps < 1 ? 1 : jumps), local_(local) {}
  void Capture(bool relative) override {
    start_ = local_ ? t_->localPosition() : t_->position();
    end_ = relative ? start_ + target_ : target_;
  }
  void Apply(float eased, float) override {
    glm::vec3 p = start_ + (end_ - start_) * eased;
    if (eased > 0 && eased < 1) {
      const float phase = eased * static_cast<float>(jumps_);
      const float u = phase - std::floor(phase);
      p.y += power_ * 4 * u * (1 - u);
    }
    if (local_) {
      t_->SetLocalPosition(p);
    } else {
      t_->SetPosition(p);
    }
  }

 private:
  Transform* t_;
  glm::vec3 target_, start_{0}, end_{0};
  float power_;
  int jumps_;
  bool local_;
};

}  // namespace ck::detail
