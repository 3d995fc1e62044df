#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>

#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/detail/Actor.h"
#include "engine/render/Bounds.h"

namespace ck {
class Collider;
class Joint;
class Rigidbody;
}  // namespace ck

namespace ck::detail {

/// A Joint's Bullet constraint and the two actors it was made for.
struct JointState {
  Joint* joint = nullptr;
  std::unique_ptr<btTypedConstraint> constraint;
  Actor* a = nullptr;
  Actor* b = nullptr;  // nullptr: joined to the world
  bool dirty = true;   // make again before the next step
};

/// Everything Bullet: the world, the actors of the registered components, the step and its events.
/// Registration only records what changed; Bullet is brought up to date before each step and query.
class PhysicsScene {
 public:
  explicit PhysicsScene(const glm::vec3& gravity);
  ~PhysicsScene();
  PhysicsScene(const PhysicsScene&) = delete;
  PhysicsScene& operator=(const PhysicsScene&) = delete;

  glm::vec3 gravity() const { return gravity_; }
  void SetGravity(const glm::vec3& g);

  void AddCollider(Collider& c);
  void RemoveCollider(Collider& c);
  void AddBody(Rigidbody& b);
  void RemoveBody(Rigidbody& b);
  void AddJoint(Joint& j);
  void RemoveJoint(Joint& j);

  /// Brings a body's actor up to date (membership, shape, settings) for an immediate call.
  Actor& Prepare(Rigidbody& b);
  /// The body a collider moves with (resolving pending membership).
  Rigidbody* OwnerOf(const Collider& c) const;

  /// Two colliders that never meet, kept until one of them leaves the world (ordered by address).
  using IgnoredPair = std::pair<const Collider*, const Collider*>;
  /// Whether `ignored` holds the pair of a and b.
  static bool Ignores(const std::vector<IgnoredPair>& ignored, const Collider& a, const Collider& b);
  /// Makes the two colliders pass through each other (or meet again).
  void IgnoreCollision(const Collider& a, const Collider& b, bool ignore);

  void Step(float dt, PhysicsWorld::Stats& stats);
  /// Puts every body the last step moved, and that nothing has moved since, at the pose `fraction` of the
  /// way from its pose before that step to its pose after it, parents before children.
  void ApplyRenderPoses(float fraction);
  /// Undoes ApplyRenderPoses exactly, so the step reads the transforms as if it had not run.
  void RestoreStepPoses();
  std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                    bool hitTriggers);

 private:
  struct PairKey {
    std::uint64_t sa, sb;  // the colliders' serials, kept here so sorting and merging touch no collider
    Collider* a;
    Collider* b;
    bool trigger;
  };
  // Consecutive points of one manifold between the same two colliders, oriented so that a comes first.
  struct RawRun {
    std::uint64_t sa, sb;
    Collider* a;
    Collider* b;
    std::uint32_t first, count;  // in rawPoints_, Bullet's order (which keeps sorting deterministic)
    bool trigger;
    bool swapped;                // a is the manifold's second body
    bool awake;                  // either side a dynamic body that is awake
    glm::vec3 relativeVelocity;  // b's velocity minus a's
  };
  struct Event {
    enum class Type { Enter, Stay, Trigger };
    Type type;
    Collider* a;
    Collider* b;
    std::size_t first, count;    // in eventContacts_ (seen from a)
    glm::vec3 relativeVelocity;  // b's velocity minus a's
  };

  Actor& NewActor(Actor::Kind kind, Transform& follow, Rigidbody* body);
  void DestroyActor(Actor& a);
  void AddToWorld(Actor& a);
  void RemoveFromWorld(Actor& a);
  void Detach(Collider& c);
  void ResolvePending();
  void Refresh(Actor& a);
  bool ShapeChanged(const Actor& a) const;
  void RebuildShape(Actor& a);
  void ApplyBodySettings(Actor& a, bool shapeRebuilt);
  void UpdateChildPoses(Actor& a);
  void SyncIn(float dt, bool forStep);
  void SyncOut();
  void BuildJoints();
  void DropJointsOf(Actor& a);
  void BuildJoint(JointState& s);
  void CollectEvents();
  void Dispatch();
  void PurgePairs(const Collider& c);
  Collider* ColliderAt(const Actor& a, int index) const;
  /// Whether a component on the collider's object or its body's overrides `hook`.
  static bool Listens(const Collider& c, std::uint8_t hook);
  Rigidbody* FindOwner(const Collider& c, const Rigidbody* excluding) const;
  void SortBodies();
  void RecordStepFrom();
  void RecordStepTo();

  glm::vec3 gravity_;
  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btCollisionAlgorithmCreateFunc> sphereBox_, boxSphere_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btOverlapFilterCallback> filter_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;

  std::vector<std::unique_ptr<Actor>> actors_;
  std::vector<Actor*> bodies_;  // body actors, parents before children
  bool bodiesUnsorted_ = false;
  std::vector<Collider*> colliders_;  // registered
  std::vector<IgnoredPair> ignored_;  // few: a linear search is enough
  std::vector<Collider*> pending_;    // registered, waiting for an actor
  std::vector<Rigidbody*> rigidbodies_;
  std::vector<std::unique_ptr<JointState>> joints_;
  std::uint64_t nextSerial_ = 0;
  float lastDt_ = 0.02f;

  std::vector<RawRun> runs_;
  std::vector<const btManifoldPoint*> rawPoints_;
  std::vector<PairKey> pairs_, previousPairs_;
  std::vector<Event> events_, dispatchEvents_;
  std::vector<ContactPoint> eventContacts_, dispatchContacts_;
  Collision scratch_;
  bool dispatching_ = false;
  long long enterCount_ = 0, stayCount_ = 0, triggerCount_ = 0;

  struct RenderPose {
    Actor* actor;
    glm::vec3 localPosition;  // as game logic left it, put back by RestoreStepPoses
    glm::quat localRotation;
    glm::vec3 position;  // where it is drawn, world
    glm::quat rotation;
  };
  std::vector<RenderPose> renderPoses_;
  std::vector<unsigned long long> versionsBeforeRender_;  // per actor, parallel to actors_

 public:
  long long enterCount() const { return enterCount_; }
  long long stayCount() const { return stayCount_; }
  long long triggerCount() const { return triggerCount_; }
};

}  // namespace ck::detail
