// Drawing poses: bodies between their last two steps while the frame draws, stepped poses otherwise.
#include "engine/core/Transform.h"
#include "engine/physics/detail/PhysicsScene.h"

namespace ck::detail {

void PhysicsScene::RecordStepFrom() {
  for (Actor* a : bodies_) {
    a->stepFromPosition = a->transform->position();
    a->stepFromRotation = a->transform->rotation();
  }
}

void PhysicsScene::RecordStepTo() {
  for (Actor* a : bodies_) {
    a->stepToPosition = a->transform->position();
    a->stepToRotation = a->transform->rotation();
    a->stepPosesValid = true;
  }
}

void PhysicsScene::ApplyRenderPoses(float fraction) {
  renderPoses_.clear();
  versionsBeforeRender_.clear();
  // Decide before moving anything: moving a parent moves its children's world poses.
  for (Actor* a : bodies_) {
    if (!a->stepPosesValid) continue;
    const Transform& t = *a->transform;
    const glm::vec3 p = t.position();
    const glm::quat q = t.rotation();
    // Placed by game code since the step (a new ball, a reset): drawn where it was put.
    if (p != a->stepToPosition || q != a->stepToRotation) continue;
    if (a->stepFromPosition == a->stepToPosition && a->stepFromRotation == a->stepToRotation) continue;
    renderPoses_.push_back({a, t.localPosition(), t.localRotation(),
                            glm::mix(a->stepFromPosition, a->stepToPosition, fraction),
                            glm::slerp(a->stepFromRotation, a->stepToRotation, fraction)});
  }
  if (renderPoses_.empty()) return;
  for (const auto& actor : actors_) versionsBeforeRender_.push_back(actor->transform->version());
  for (const RenderPose& r : renderPoses_) {
    r.actor->transform->SetPosition(r.position);
    r.actor->transform->SetRotation(r.rotation);
  }
}

void PhysicsScene::RestoreStepPoses() {
  if (renderPoses_.empty()) return;
  for (auto r = renderPoses_.rbegin(); r != renderPoses_.rend(); ++r) {
    r->actor->transform->SetLocalPosition(r->localPosition);
    r->actor->transform->SetLocalRotation(r->localRotation);
  }
  // The transforms are as they were: the next step must not take the round trip for a placement.
  for (std::size_t i = 0; i < actors_.size() && i < versionsBeforeRender_.size(); ++i) {
    Actor& a = *actors_[i];
    const unsigned long long now = a.transform->version();
    if (a.seenVersion == versionsBeforeRender_[i]) a.seenVersion = now;
    if (a.moveVersion == versionsBeforeRender_[i]) a.moveVersion = now;
  }
  renderPoses_.clear();
  versionsBeforeRender_.clear();
}

}  // namespace ck::detail
