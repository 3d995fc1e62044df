/*
 * Binds the text names of the physics enums, records and components to their C++ values and
 * members. Enums are registered first, then the records, then the components whose fields use
 * those types. The shared collider fields are registered once on the base class, and each concrete
 * collider refers to it and adds its own dimensions.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Resources.h"

namespace ck {

void RegisterPhysicsComponents(ComponentRegistry& registry) {
  // No field registered below has this type; the other two enums are used by PhysicMaterial and
  // Joint.
  RegisterEnum<ForceMode>({{"Force", ForceMode::Force},
                           {"Acceleration", ForceMode::Acceleration},
                           {"Impulse", ForceMode::Impulse},
                           {"VelocityChange", ForceMode::VelocityChange}});
  RegisterEnum<MaterialCombine>({{"Average", MaterialCombine::Average},
                                 {"Minimum", MaterialCombine::Minimum},
                                 {"Multiply", MaterialCombine::Multiply},
                                 {"Maximum", MaterialCombine::Maximum}});
  RegisterEnum<JointKind>(
      {{"Ball", JointKind::Ball}, {"Hinge", JointKind::Hinge}, {"Fixed", JointKind::Fixed}});
  registry.RegisterRecord<PhysicsSettings>("PhysicsSettings").Field("gravity", &PhysicsSettings::gravity);
  // ProjectGravity loads with this same type and path constant, so the declaration and the load
  // stay in step.
  Resources::Declare<PhysicsSettings>(PhysicsSettings::kResourcePath);
  registry.RegisterRecord<PhysicMaterial>("PhysicMaterial")
      .Field("friction", &PhysicMaterial::friction)
      .Field("bounciness", &PhysicMaterial::bounciness)
      .Field("frictionCombine", &PhysicMaterial::frictionCombine)
      .Field("bounceCombine", &PhysicMaterial::bounceCombine);

  // Each string is separate from its member pointer: renaming a member must be followed here to
  // compile, while the string can stay unchanged.
  registry.Register<Rigidbody>("Rigidbody")
      .Field("mass", &Rigidbody::mass)
      .Field("drag", &Rigidbody::drag)
      .Field("angularDrag", &Rigidbody::angularDrag)
      .Field("useGravity", &Rigidbody::useGravity)
      .Field("isKinematic", &Rigidbody::isKinematic)
      .Field("continuous", &Rigidbody::continuous)
      .Field("freezeRotation", &Rigidbody::freezeRotation)
      .Field("sleepThreshold", &Rigidbody::sleepThreshold);

  // Collider is abstract, so no object can be made of it; the entry carries the fields its
  // subclasses share.
  registry.Register<Collider>("Collider")
      .Field("isTrigger", &Collider::isTrigger)
      .Field("center", &Collider::center)
      .Field("material", &Collider::material);
  registry.Register<BoxCollider>("BoxCollider").Base<Collider>().Field("size", &BoxCollider::size);
  registry.Register<SphereCollider>("SphereCollider")
      .Base<Collider>()
      .Field("radius", &SphereCollider::radius);
  // The direction is a plain int, not an enum; Describe clamps it to 0..2, so 5 acts as 2, the z
  // axis.
  registry.Register<CapsuleCollider>("CapsuleCollider")
      .Base<Collider>()
      .Field("radius", &CapsuleCollider::radius)
      .Field("height", &CapsuleCollider::height)
      .Field("direction", &CapsuleCollider::direction);

  // Only the authored settings are listed; the scene and state pointers are runtime data and stay
  // out.
  registry.Register<Joint>("Joint")
      .Field("kind", &Joint::kind)
      .Field("connectedBody", &Joint::connectedBody)
      .Field("anchor", &Joint::anchor)
      .Field("axis", &Joint::axis)
      .Field("useLimits", &Joint::useLimits)
      .Field("lowLimit", &Joint::lowLimit)
      .Field("highLimit", &Joint::highLimit)
      .Field("swingLimit", &Joint::swingLimit)
      .Field("enableCollision", &Joint::enableCollision);
}

}  // namespace ck
