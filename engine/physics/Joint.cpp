/*
 * Adds the joint to the physics scene on enable and removes it on disable or destruction, guarded
 * by scene_.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/Physics.h"
#include "engine/physics/detail/PhysicsScene.h"

namespace ck {

Joint::~Joint() {
  if (scene_) scene_->RemoveJoint(*this);
}

void Joint::OnEnable() {
  if (!scene_) Physics::World().scene().AddJoint(*this);
}

void Joint::OnDisable() {
  if (scene_) scene_->RemoveJoint(*this);
}

}  // namespace ck
