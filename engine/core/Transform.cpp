/*
 * Keeps a local pose and the parent and child links, and works out world values by walking up the
 * parents on each call, with nothing cached. World setters convert their input into the parent's
 * space and go through the local setters, which also raise the version counter. SetParent changes
 * both ends of a link together, so a transform is in its parent's child list exactly once.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/GameObject.h"

namespace ck {

namespace {
float Wrap360(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  // fmod keeps the sign, so -90 becomes 270. A tiny negative such as -1e-6 rounds to exactly 360
  // when 360 is added, which the next check turns into 0.
  if (d < 0) d += 360.0f;
  if (d >= 360.0f) d -= 360.0f;
  return d;
}
}  // namespace

glm::quat Transform::FromEuler(const glm::vec3& degrees) {
  const glm::vec3 r = glm::radians(degrees);
  const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  return qy * qx * qz;
}

glm::vec3 Transform::ToEuler(const glm::quat& q) {
  // R = Ry * Rx * Rz; m(row, col) = m[col][row] in glm's column-major storage.
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  auto at = [&](int row, int col) { return m[col][row]; };
  // In this order of turns, element (1, 2) is -sin x. The clamp keeps a rounding error just past 1
  // from making asin return NaN.
  const float sx = std::clamp(-at(1, 2), -1.0f, 1.0f);
  float x = std::asin(sx), y, z;
  if (std::abs(sx) < 0.99999f) {
    y = std::atan2(at(0, 2), at(2, 2));
    z = std::atan2(at(1, 0), at(1, 1));
  } else {  // gimbal lock: fold z into y
    // Within about a quarter degree of x = 90 or -90, y and z turn about the same axis and only
    // their combination can be read. Angles (90, 30, 10) come back as (90, 20, 0), which is the
    // same rotation.
    y = std::atan2(-at(2, 0), at(0, 0));
    z = 0.0f;
  }
  return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

Transform& Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount())
    throw IndexOutOfRangeError("child index " + std::to_string(index) + " out of range");
  return *children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  // Roots share no child list, so a root reads 0 and SetSiblingIndex leaves it alone.
  if (!parent_) return 0;
  const auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::find(s.begin(), s.end(), this));
  // Clamped after the erase, so the index is a position among the remaining siblings: with three
  // children, 5 becomes 2, the last place.
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

// Takes the first child with a matching name at each step and does not go back: if the first of
// two "Arm" children has no "Hand", "Arm/Hand" gives nullptr. An empty path returns this
// transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* t = this;
  while (!path.empty() && t) {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    const Transform* next = nullptr;
    for (Transform* c : t->children_)
      if (c->gameObject().name() == head) {
        next = c;
        break;
      }
    t = next;
  }
  return const_cast<Transform*>(t);
}

// A transform counts as a child of itself, which is how SetParent also refuses to make an object
// its own parent.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && parent->IsChildOf(*this))
    throw std::invalid_argument("SetParent: \"" + gameObject().name() +
                                "\" cannot become a child of its own descendant");
  // Read before the links change, because these getters go through parent_.
  const glm::vec3 worldPos = position();
  const glm::quat worldRot = rotation();
  const glm::vec3 worldScale = lossyScale();
  if (parent_) {
    auto& s = parent_->children_;
    s.erase(std::find(s.begin(), s.end(), this));
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    // Divides the scale per axis: a world scale of 6 under a parent scale of 2 gives 3. A flat
    // parent axis gives 0 instead of a division by zero.
    const glm::vec3 ps = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
    localScale_ = glm::vec3(ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                            ps.z != 0 ? worldScale.z / ps.z : 0);
  }
  Changed();
  // Done once the links are final, since the new parent may switch the object on or off; a root
  // has no parent to hold it inactive.
  gameObject().RefreshActive(parent_ ? parent_->gameObject().activeInHierarchy() : true);
}

void Transform::SetLocalPosition(const glm::vec3& p) {
  localPosition_ = p;
  Changed();
}
void Transform::SetLocalRotation(const glm::quat& q) {
  // Normalized on each store, so repeated Rotate calls do not build up rounding error.
  localRotation_ = glm::normalize(q);
  Changed();
}
void Transform::SetLocalScale(const glm::vec3& s) {
  localScale_ = s;
  Changed();
}
glm::vec3 Transform::localEulerAngles() const { return ToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }

glm::vec3 Transform::position() const {
  return parent_ ? glm::vec3(parent_->localToWorldMatrix() * glm::vec4(localPosition_, 1.0f))
                 : localPosition_;
}
void Transform::SetPosition(const glm::vec3& p) {
  SetLocalPosition(parent_ ? glm::vec3(parent_->worldToLocalMatrix() * glm::vec4(p, 1.0f)) : p);
}
glm::quat Transform::rotation() const {
  return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}
void Transform::SetRotation(const glm::quat& q) {
  // World rotation is parent times local, so the parent's inverse goes on the left: under a parent
  // turned 90 about y, a world turn of 120 is stored as 30.
  SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}
glm::vec3 Transform::eulerAngles() const { return ToEuler(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(FromEuler(degrees)); }
glm::vec3 Transform::lossyScale() const {
  return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

glm::mat4 Transform::localToWorldMatrix() const {
  // The rightmost factor applies first: scale, then rotation, then translation. With scale 2, no
  // rotation and position (5, 0, 0), the point (1, 0, 0) maps to (7, 0, 0).
  glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                    glm::scale(glm::mat4(1.0f), localScale_);
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}
glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}
// Uses the rotation alone, so position and scale do not affect the result and its length is kept.
glm::vec3 Transform::TransformDirection(const glm::vec3& local) const { return rotation() * local; }

void Transform::Rotate(const glm::vec3& degrees) { SetLocalRotation(localRotation_ * FromEuler(degrees)); }

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
  const glm::vec3 dir = target - position();
  // Too close to the target there is no direction to normalize, so the rotation stays as it is.
  if (glm::length(dir) < 1e-6f) return;
  // glm::quatLookAt looks down -z; our forward is +z.
  SetRotation(glm::quatLookAtLH(glm::normalize(dir), worldUp));
}

// Sums the counters up the chain, so changing a parent needs no visit to its descendants: 3 here
// under a root at 5 reads 8.
unsigned long long Transform::version() const { return parent_ ? version_ + parent_->version() : version_; }

void Transform::Changed() { ++version_; }

}  // namespace ck
