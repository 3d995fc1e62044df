#pragma once

namespace ck {

class ComponentRegistry;

/// Registers Rigidbody, BoxCollider, SphereCollider, CapsuleCollider and Joint with their scene fields
/// (and the PhysicMaterial record, the ForceMode, MaterialCombine and JointKind enums).
void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace ck
