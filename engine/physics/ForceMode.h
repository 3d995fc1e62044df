#pragma once

namespace ck {

/// How Rigidbody::AddForce and AddTorque read their vector.
///  - Force: newtons, spread over the next step (mass matters).
///  - Acceleration: metres per second², spread over the next step (mass does not matter).
///  - Impulse: newton-seconds, applied at once (mass matters).
///  - VelocityChange: metres per second, applied at once (mass does not matter).
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

}  // namespace ck
