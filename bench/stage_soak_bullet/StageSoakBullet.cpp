// The stage-soak workload of shared/benchmarks.md on Bullet alone, set up as the engine sets Bullet up
// (same broadphase, solver iterations, pair algorithms, pools, material averaging, sleep threshold and
// the same "touching" distance for a contact begin), so stage_soak's time over this one is the engine's
// own overhead. Prints the same check: and result lines as stage_soak (with "stage-soak-bullet:").
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include "bench/stage_soak/StageSoakWorkload.h"

namespace {

using ck::bench::MoverX;
constexpr int kFrames = ck::bench::kSoakFrames;
constexpr int kSteps = ck::bench::kSoakSteps;
constexpr int kSpheres = ck::bench::kSoakSpheres;
constexpr int kKickStep = ck::bench::kSoakKickStep;
constexpr float kDt = 0.02f;
constexpr float kTouching = 0.01f;  // the engine's contact offset
// Filter bits: Bullet keeps a pair only when each side's mask contains the other's group. Boxes
// and movers carry the mask kDynamic, so mover against wall (2 & 1 = 0) is dropped, while spheres
// and the ball, with mask -1, meet everything.
constexpr int kDynamic = 1, kKinematic = 2, kStatic = 4;

// The engine's default material rule: friction and bounce are averaged.
bool Average(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
             const btCollisionObjectWrapper* w1, int, int) {
  // Replaces Bullet's own rule, which multiplies the two values. A sphere on the ground gets
  // friction (0.5 + 1) / 2 = 0.75 and restitution (0.3 + 0) / 2 = 0.15, where the product would
  // give 0.5 and 0.
  cp.m_combinedFriction =
      0.5f * (w0->getCollisionObject()->getFriction() + w1->getCollisionObject()->getFriction());
  cp.m_combinedRestitution =
      0.5f * (w0->getCollisionObject()->getRestitution() + w1->getCollisionObject()->getRestitution());
  return true;
}

// Owns the Bullet world and plays the workload through Frame, which runs the due steps and then
// sets mover targets and spawns. Each Step applies forces, moves the movers, simulates and ends in
// Contacts, whose findings steer the ball in the next Step.
class Soak {
 public:
  Soak() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 1024;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
    config_ = std::make_unique<btDefaultCollisionConfiguration>(info);
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    for (auto [a, b, swapped] : {std::tuple{SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, false},
                                 std::tuple{BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, true}}) {
      auto& f = sphereBox_.emplace_back(std::make_unique<btSphereBoxCollisionAlgorithm::CreateFunc>());
      // With the box as first body, the algorithm must take the second one as the sphere, so each
      // order needs its own create function.
      f->m_swapped = swapped;
      // The dispatcher keeps only the raw pointer; sphereBox_ holds the object for as long as the
      // world runs.
      dispatcher_->registerCollisionCreateFunc(a, b, f.get());
    }
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       config_.get());
    // A global hook, called only for contacts where a body has CF_CUSTOM_MATERIAL_CALLBACK, which
    // Add sets on every body.
    gContactAddedCallback = &Average;
    world_->setGravity({0, -9.81f, 0});
    // Bodies that are not active keep their old bounds during a step, which spares the static
    // boxes a refresh each time.
    world_->setForceUpdateAllAabbs(false);
    world_->getSolverInfo().m_numIterations = kSolverIterations;

    Box({0, -0.5f, 0}, {40, 1, 40});
    Box({10.5f, 1.5f, 0}, {1, 3, 22});
    Box({-10.5f, 1.5f, 0}, {1, 3, 22});
    Box({0, 1.5f, 10.5f}, {20, 3, 1});
    Box({0, 1.5f, -10.5f}, {20, 3, 1});
    moverShape_ = std::make_unique<btBoxShape>(btVector3(1, 0.5f, 0.25f));
    for (int k = 0; k < 8; ++k) {
      btRigidBody& m = Add(0, moverShape_.get(), {MoverX(k, 0), 0.5f, 0}, 1, 0, kKinematic, kDynamic);
      m.setCollisionFlags(m.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
      movers_.push_back(&m);
    }
    sphereShape_ = std::make_unique<btSphereShape>(0.25f);
    ballShape_ = std::make_unique<btSphereShape>(0.11f);
    ball_ = &Add(0.45f, ballShape_.get(), {0, 0.11f, -8}, 1, 0, kDynamic, -1);
    ball_->setSleepingThresholds(0, 0);
  }
  ~Soak() {
    // Bodies must leave the world while both still exist: bodies_ is declared after world_ and so
    // is destroyed first.
    for (auto& b : bodies_) world_->removeRigidBody(b.get());
  }

  static constexpr int kSolverIterations = 10;

  // Call with f = 1, 2, 3 and so on. Fifty steps against sixty frames a second means five steps
  // per six frames: f = 6 brings the total to 5, f = 7 runs none (35 / 6 = 5), and f = 1200 ends
  // at 1000. Steps run before the targets change, so they use the previous frame's placement.
  void Frame(int f) {
    // Steps due after frame f: floor(5f / 6).
    while (step_ + 1 < 5 * f / 6) Step(++step_);
    // Frame update: movers to t = f / 60, a sphere every third frame.
    for (int k = 0; k < 8; ++k) target_[k] = MoverX(k, f / 60.0);
    if (f % 3 == 0 && spawned < kSpheres) {
      // Separate declarators are evaluated in order, so x takes the first draw and z the second;
      // the sequence depends on it.
      const float x = lcg_.Coordinate(), z = lcg_.Coordinate();
      if (spawned == 0) firstSpawn = {x, z};
      lastSpawn = {x, z};
      ++spawned;
      btRigidBody& s = Add(1, sphereShape_.get(), {x, 6, z}, 0.5f, 0.3f, kDynamic, -1);
      s.setSleepingThresholds(0.05f, 0.05f);
    }
  }

  int spawned = 0;
  long long contacts = 0;
  // Stays -1 until the curving ball lands.
  int landingStep = -1;
  std::pair<float, float> firstSpawn{}, lastSpawn{};
  btVector3 landing{0, 0, 0};
  int steps() const { return step_ + 1; }

 private:
  void Box(btVector3 centre, btVector3 size) {
    // Bullet boxes take half extents, hence half of the full size.
    statics_.push_back(std::make_unique<btBoxShape>(size * 0.5f));
    Add(0, statics_.back().get(), centre, 1, 0, kStatic, kDynamic);
  }
  // Mass 0 makes a body that forces do not move, and its inertia stays zero. The shape is borrowed
  // and must outlive the body. Bodies are held by pointer, so the returned reference, ball_ and
  // movers_ stay valid as bodies_ grows.
  btRigidBody& Add(float mass, btCollisionShape* shape, btVector3 at, float friction, float bounce, int group,
                   int mask) {
    btVector3 inertia(0, 0, 0);
    if (mass > 0) shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    info.m_startWorldTransform.setOrigin(at);
    info.m_friction = friction;
    info.m_restitution = bounce;
    info.m_linearSleepingThreshold = info.m_angularSleepingThreshold = 0.05f;
    auto& b = bodies_.emplace_back(std::make_unique<btRigidBody>(info));
    b->setCollisionFlags(b->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    world_->addRigidBody(b.get(), group, mask);
    return *b;
  }

  void Step(int n) {
    // Step callback: kick, then curve until the first contact after the ball left the ground.
    if (n == kKickStep) {
      curving_ = true;
      // An impulse is mass times velocity change, so the factor 0.45 cancels the ball's mass and
      // leaves a kick of (2, 6, 14) m/s.
      ball_->applyCentralImpulse(0.45f * btVector3(2, 6, 14));
    } else if (n > kKickStep && !ballTouched_) {
      // ballTouched_ still describes the previous step here, so the earliest this can be set is
      // step 51, after a step without contact.
      airborne_ = true;
    }
    // Adds -6 * 0.02 = -0.12 m/s along x per step, beginning with the kick step itself.
    if (curving_) ball_->applyCentralImpulse(0.45f * btVector3(-6, 0, 0) * kDt);
    ball_->activate(true);
    // Movers: to the last frame's placement, with the velocity of that move.
    for (int k = 0; k < 8; ++k) {
      btRigidBody& m = *movers_[k];
      btTransform from = m.getWorldTransform(), to = from;
      to.setOrigin({target_[k], 0.5f, 0});
      // Bullet derives a kinematic body's velocity from the move between its interpolation and
      // world transforms, so the start must be set before the new placement.
      m.setInterpolationWorldTransform(from);
      m.setWorldTransform(to);
      // Usually one frame's move (1/60 s) is spread over 0.02 s, giving about 5/6 of the mover's
      // speed; after a frame without a step, two frames' moves fall into one step, giving about
      // 5/3.
      const btVector3 v = (to.getOrigin() - from.getOrigin()) / kDt;
      m.setLinearVelocity(v);
      m.setInterpolationLinearVelocity(v);
      m.forceActivationState(v.isZero() ? ISLAND_SLEEPING : ACTIVE_TAG);
      world_->updateSingleAabb(&m);
    }
    // Elapsed time equals the fixed step, so exactly one substep runs without interpolation.
    world_->stepSimulation(kDt, 1, kDt);
    Contacts(n);
  }

  // Begins of touching pairs; each dynamic side of a new pair counts one, the last step's are left out.
  void Contacts(int n) {
    pairs_.clear();
    ballTouched_ = false;
    const int manifolds = dispatcher_->getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
      const btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(m);
      // A manifold can exist for bodies that are merely close, so a pair counts only if some point
      // is nearer than kTouching.
      bool touching = false;
      for (int p = 0; p < manifold->getNumContacts() && !touching; ++p)
        touching = manifold->getContactPoint(p).getDistance() < kTouching;
      if (!touching) continue;
      auto a = manifold->getBody0(), b = manifold->getBody1();
      // Ordering the two pointers gives a pair the same key in every step, whichever body Bullet
      // lists first.
      if (a > b) std::swap(a, b);
      pairs_.emplace_back(a, b);
    }
    // The list becomes previous_ below, and the next step's binary search needs it sorted.
    std::sort(pairs_.begin(), pairs_.end());
    for (const auto& pair : pairs_) {
      const bool ballPair = pair.first == ball_ || pair.second == ball_;
      // Set before the skip below, so a lasting contact also keeps the ball from counting as
      // airborne.
      ballTouched_ = ballTouched_ || ballPair;
      if (std::binary_search(previous_.begin(), previous_.end(), pair)) continue;
      if (n < kSteps - 1)
        for (const btCollisionObject* o : {pair.first, pair.second})
          if (!o->isStaticOrKinematicObject()) ++contacts;
      if (ballPair && curving_ && airborne_) {
        curving_ = false;
        landingStep = n;
        landing = ball_->getWorldTransform().getOrigin();
      }
    }
    std::swap(pairs_, previous_);
  }

  // Declaration order matters: members are destroyed in reverse, so bodies go before their shapes,
  // and the world before the solver, broadphase and dispatcher it points to.
  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::vector<std::unique_ptr<btSphereBoxCollisionAlgorithm::CreateFunc>> sphereBox_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  std::vector<std::unique_ptr<btCollisionShape>> statics_;
  std::unique_ptr<btCollisionShape> moverShape_, sphereShape_, ballShape_;
  std::vector<std::unique_ptr<btRigidBody>> bodies_;
  std::vector<btRigidBody*> movers_;
  btRigidBody* ball_ = nullptr;
  float target_[8]{};
  ck::bench::SoakGenerator lcg_;
  int step_ = -1;
  bool curving_ = false, airborne_ = false, ballTouched_ = false;
  std::vector<std::pair<const btCollisionObject*, const btCollisionObject*>> pairs_, previous_;
};

}  // namespace

int main() {
  Soak soak;
  const auto start = std::chrono::steady_clock::now();
  for (int f = 1; f <= kFrames; ++f) soak.Frame(f);
  const double wallMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  // Counts the step after the one that found the contact, as stage_soak does. Without a landing
  // this is 0, which fails the range test.
  const int delivered = soak.landingStep + 1;
  const bool ok = soak.steps() == kSteps && soak.spawned == kSpheres && delivered >= 111 && delivered <= 114;
  std::printf(
      "check: steps=%d frames=%d spheres=%d spawn1=(%.6f, %.6f) spawn200=(%.6f, %.6f) delivered_step=%d "
      "landing=(%.2f, %.2f) flight_s=%.2f (expected steps=1000 frames=1200 spheres=200 "
      "delivered_step=112..113 "
      "landing=(-2.2, 9.2) flight_s=1.22) %s\n",
      soak.steps(), kFrames, soak.spawned, soak.firstSpawn.first, soak.firstSpawn.second,
      soak.lastSpawn.first, soak.lastSpawn.second, delivered, soak.landing.x(), soak.landing.z(),
      (delivered - kKickStep) * kDt, ok ? "ok" : "DIFFERS (not comparable)");
  std::printf("stage-soak-bullet: steps=%d frames=%d wall_ms=%.1f contacts=%lld steps_per_s=%.0f\n",
              soak.steps(), kFrames, wallMs, soak.contacts, soak.steps() / (wallMs / 1000.0));
  return ok ? 0 : 1;
}
