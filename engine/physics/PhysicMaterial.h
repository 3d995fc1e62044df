#pragma once

namespace ck {

/// How two touching materials' values are combined; when the two sides differ, the later entry wins
/// (Maximum over Multiply over Minimum over Average).
enum class MaterialCombine { Average, Minimum, Multiply, Maximum };

/// Surface of a collider: friction and bounciness.
struct PhysicMaterial {
  float friction = 0.6f;    // Coulomb friction coefficient, 0 = ice
  float bounciness = 0.0f;  // restitution, 0 = no bounce, 1 = keeps its speed
  MaterialCombine frictionCombine = MaterialCombine::Average;
  MaterialCombine bounceCombine = MaterialCombine::Average;

  friend bool operator==(const PhysicMaterial&, const PhysicMaterial&) = default;
};

}  // namespace ck
